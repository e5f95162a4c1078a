/*
 * Checks how type names are resolved once whole files, and then whole projects, have been put
 * together. Each case gives one or more sources, which analysed visits, finalizes and condenses
 * one by one before it joins the lists and condenses them again; expectAnalyses compares the dump
 * of that result. The tests cover generic parameters, nested types, module prefixes, types
 * inherited from parents, actors and syntax that the grammar cannot read. In the expected texts
 * the entities stand in order of name, not of declaration.
 */
#include "Ordalis/analysis/VisitorTestSupport.h"

#include <ordalis/model/CodeEntityListOperations.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ordalis;
using namespace ordalis::testing;

namespace {

// A source held in memory under a made-up path. The path supplies the file name in the dump, so
// files of one case need different names for their records to be told apart.
struct SourceFile {
    const char* path;
    std::string source;
};

// Each file analysed as the analyzer does (visit, finalize, condense), then all merged as the
// application merges a project.
CodeEntityList analysed(const std::vector<SourceFile>& files) {
    CodeEntityList all;
    for (const SourceFile& file : files) {
        const VisitorRun run = runVisitor(file.source, std::filesystem::path(file.path));
        // A visit error fails the test and prints the source, but the remaining files are still
        // analysed, so the dump comparison reports its difference as well.
        EXPECT_TRUE(run.errors.empty()) << file.source;
        // After these steps the dump differs from that of a bare visit. The `<>` line that
        // `Box<T>` gets from the visit is gone, plain calls such as `make()` leave no `()` line,
        // and a call on a type, such as `Error.log()` inside `fail()`, appears as a methodCall
        // use.
        const CodeEntityList entities = condensed(finalize(run.entities));
        all.insert(all.end(), entities.begin(), entities.end());
    }
    // Here the entities of all files are together for the first time, so a name declared in
    // another file can be settled no earlier. Duplicates across files are joined here too: a type
    // used in one file and declared in another ends as one declared entity.
    return condensed(all);
}

struct Case {
    const char* name;
    // The order of the files is the order in which their entities are merged.
    std::vector<SourceFile> files;
    std::string expected;
};

void expectAnalyses(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dump(analysed(c.files)), c.expected);
    }
}

} // namespace

// A generic parameter or associated type must not turn into an entity or a dependency wherever it
// is in scope: signatures, bodies, closures, casts, enum payloads, properties and alias targets.
// The same holds for its members, so `O.Element` and `C.Item` vanish with O and C.
TEST(Scopes, GenericParametersInScopeAreNoTypes) {
    // In `case value(T), pair(T.Element, Int)` only Int is left, though the name of the use keeps
    // the full text `pair(T.Element, Int)`. An extension of Box sees T without spelling it, and
    // extensions of Array and Dictionary know Element and Key although no source here declares
    // them. Scope ends with the type: Box's T in A.swift does not hide the T that Other uses in
    // B.swift, which becomes an unknown entity.
    expectAnalyses({
        {"closure parameter of a generic class's parameter type",
         {{"A.swift", "final class Sink<E> { func bind() { run { (e: E) in } } }"}},
         "Sink class A.swift\n"},
        {"function parameter and a member of it as return type",
         {{"A.swift", "class X {}\nfunc bind<O: ObserverType>(to o: O) -> O.Element {}"}},
         "Global unknown -\n"
         "X class A.swift\n"},
        {"cast and metatype in a generic type's method",
         {{"A.swift", "class C<T> {\n    func f(x: Any) -> Bool {\n        print(T.self)\n"
                      "        return x as? T != nil\n    }\n}"}},
         "Any unknown A.swift\n"
         "Bool unknown A.swift\n"
         "C class A.swift\n"
         "  -> Any use(methodParameter, \"f(x: Any) -> Bool\") @A.swift:2\n"
         "  -> Bool use(methodParameter, \"f(x: Any) -> Bool\") @A.swift:2\n"},
        {"enum payload",
         {{"A.swift", "enum Box<T> { case value(T), pair(T.Element, Int) }"}},
         "Box enum A.swift\n"
         "  -> Int use(methodParameter, \"pair(T.Element, Int)\") @A.swift:1\n"
         "Int unknown A.swift\n"},
        {"typealias target and property type",
         {{"A.swift", "struct S<T> {\n    typealias Item = T\n    var items: [T]\n    "
                      "var first: T.Element?\n}"}},
         "S struct A.swift\n"
         "S.Item typealias A.swift\n"},
        {"extension of a generic type of the file",
         {{"A.swift", "struct Box<T> {}\nextension Box {\n    func get() -> T {}\n}"}},
         "Box struct A.swift\n"},
        {"initializer and subscript",
         {{"A.swift", "struct S {\n    init<V>(v: V, w: W) {}\n    subscript<K>(key: K) -> K? "
                      "{ let k: K? = nil; return k }\n}"}},
         "S struct A.swift\n"
         "  -> W use(methodParameter, \"init(v: V, w: W)\") @A.swift:2\n"
         "W unknown A.swift\n"},
        {"associated types of the enclosing protocol",
         {{"A.swift", "protocol P {\n    associatedtype Item\n    func put(_ i: Item)\n    "
                      "var last: Item.Index? { get }\n}"}},
         "P protocol A.swift\n"},
        {"constrained extension of a standard type",
         {{"A.swift", "extension Array where Element: Codable {\n    func f(e: Element) {}\n}\n"
                      "extension Dictionary {\n    var k: Key? { nil }\n}"}},
         "Array unknown A.swift\n"
         "Dictionary unknown A.swift\n"},
        {"where clause of a function",
         {{"A.swift", "struct S {\n    func f<C>(c: C) where "
                      "C.Item == Int { let i: C.Item = 0 }\n}"}},
         "S struct A.swift\n"},
        {"out of scope the name is a type again",
         {{"A.swift", "struct Box<T> {}"}, {"B.swift", "struct Other { var t: T }"}},
         "Box struct A.swift\n"
         "Other struct B.swift\n"
         "  -> T aggregation(\"t\") @B.swift:1\n"
         "T unknown B.swift\n"},
    });
}

// A nested type is stored under its full path, and a simple name is looked up from the innermost
// enclosing type outward. This keeps JSON.Error apart from the standard Error: `last` inside JSON
// means the nested one, `failure` in Net the standard one, and `Swift.Error` in the enum's own
// inheritance clause the standard one as well.
TEST(Scopes, NestedTypesAreNamedByTheirPath) {
    // In the case that goes outward, `e: E` occurs three times. Inside B it finds A.B.E, directly
    // in A it finds A.E, and C has no E of its own, so it falls back to A.E. Extensions take part
    // in the lookup: `make() -> Error` in an extension of JSON.Error refers to its own type and
    // records nothing. A dotted reference counts for both parts, so `i: Outer.Inner` gives one
    // dependency on Outer.Inner and one on Outer.
    expectAnalyses({
        {"a nested type apart from the standard type of its name",
         {{"A.swift", "struct JSON {\n    enum Error: Swift.Error {}\n    var last: Error?\n}"},
          {"B.swift", "class Net { var failure: Error? }"}},
         "Error unknown A.swift\n"
         "JSON struct A.swift\n"
         "  -> JSON.Error aggregation(\"last\") @A.swift:3\n"
         "JSON.Error enum A.swift\n"
         "  -> Error inheritance @A.swift:2\n"
         "Net class B.swift\n"
         "  -> Error aggregation(\"failure\") @B.swift:1\n"},
        {"an extension of a nested type records on its path",
         {{"A.swift", "struct JSON { enum Error {} }\nextension JSON.Error {\n    var code: Int "
                      "{ 0 }\n    func make() -> Error {}\n}"}},
         "Int unknown A.swift\n"
         "JSON struct A.swift\n"
         "JSON.Error enum A.swift\n"
         "  -> Int aggregation(\"code\") @A.swift:3\n"},
        {"an extension in another file resolves too",
         {{"A.swift", "struct JSON { enum Error {} }"},
          {"B.swift", "extension JSON {\n    var failure: Error? { nil }\n    func fail() { "
                      "Error.log() }\n}"}},
         "JSON struct A.swift\n"
         "  -> JSON.Error aggregation(\"failure\") @B.swift:2\n"
         "  -> JSON.Error use(methodCall, \"fail()\") @B.swift:3\n"
         "JSON.Error enum A.swift\n"},
        {"innermost first, then outward",
         {{"A.swift", "struct A {\n    struct E {}\n    struct B {\n        struct E {}\n        "
                      "var e: E\n    }\n    var e: E\n    struct C { var e: E }\n}"}},
         "A struct A.swift\n"
         "  -> A.E aggregation(\"e\") @A.swift:7\n"
         "A.B struct A.swift\n"
         "  -> A.B.E aggregation(\"e\") @A.swift:5\n"
         "A.B.E struct A.swift\n"
         "A.C struct A.swift\n"
         "  -> A.E aggregation(\"e\") @A.swift:8\n"
         "A.E struct A.swift\n"},
        {"a nested type declared after its use, and a call on it",
         {{"A.swift", "class Loader {\n    func run() { let s: State = State.idle }\n    "
                      "enum State { case idle }\n}"}},
         "Loader class A.swift\n"
         "  -> Loader.State use(localVariable, \"s\") @A.swift:2\n"
         "  -> Loader.State use(methodCall, \"run()\") @A.swift:2\n"
         "Loader.State enum A.swift\n"},
        {"a dotted reference stays as written; top-level types keep simple names",
         {{"A.swift", "struct Outer { struct Inner {} }\nstruct User { var i: Outer.Inner; var "
                      "o: Outer }"}},
         "Outer struct A.swift\n"
         "Outer.Inner struct A.swift\n"
         "User struct A.swift\n"
         "  -> Outer.Inner aggregation(\"i\") @A.swift:2\n"
         "  -> Outer aggregation(\"i\") @A.swift:2\n"
         "  -> Outer aggregation(\"o\") @A.swift:2\n"},
    });
}

// A leading module name is cut off, and the rest is treated as the type. `Swift` needs no import;
// other modules are known from the file's import lines, including those with an attribute such as
// `@testable`.
TEST(Scopes, ModuleNamesAreNoTypes) {
    // Nothing imports Other, so `Other.Thing` stays dotted and also counts as a use of Other. A
    // call to a function of a module, `Swift.max(1, 2)` or `Swift.print(e)`, records nothing,
    // while `Swift.Int(3)` is a use of Int. In the second case URL and Int are known only from
    // expressions and carry the mark `unsure`; the same names taken from type annotations in the
    // first case do not.
    expectAnalyses({
        {"the standard library and imported modules",
         {{"A.swift",
           "import Foundation\n@testable import Kit\nclass C {\n    var e: Swift.Error?\n"
           "    var u: Foundation.URL\n    var k: Kit.Thing\n    var o: Other.Thing\n"
           "    func f() -> Int { Swift.max(1, 2) }\n}"}},
         "C class A.swift\n"
         "  -> Error aggregation(\"e\") @A.swift:4\n"
         "  -> URL aggregation(\"u\") @A.swift:5\n"
         "  -> Thing aggregation(\"k\") @A.swift:6\n"
         "  -> Other.Thing aggregation(\"o\") @A.swift:7\n"
         "  -> Other aggregation(\"o\") @A.swift:7\n"
         "  -> Int use(methodParameter, \"f() -> Int\") @A.swift:8\n"
         "Error unknown A.swift\n"
         "Int unknown A.swift\n"
         "Other unknown A.swift\n"
         "Other.Thing unknown A.swift\n"
         "Thing unknown A.swift\n"
         "URL unknown A.swift\n"},
        {"a module-qualified type in an expression is the type",
         {{"A.swift", "import Foundation\nclass C {\n    func f() {\n        let u = "
                      "Foundation.URL.init(string: s)\n        let e = Swift.Int(3)\n"
                      "        Swift.print(e)\n    }\n}"}},
         "C class A.swift\n"
         "  -> URL use(methodCall, \"f()\") @A.swift:4\n"
         "  -> Int use(methodCall, \"f()\") @A.swift:5\n"
         "Int unknown A.swift unsure\n"
         "URL unknown A.swift unsure\n"},
        {"an extension of a module-qualified type",
         {{"A.swift", "extension Swift.Array { func f() -> Element? { nil } }"}},
         "Array unknown A.swift\n"},
    });
}

// When an import and a type share a name, `Account.` can be a module prefix or an enclosing type.
// Which one it is depends on whether some file of the project declares the type, so one file alone
// cannot decide it.
TEST(Scopes, AModuleNamedLikeAProjectTypeLeavesTheType) {
    // Declares UserInfoKey and Style but no Other, so that Panel can refer both to a nested type
    // that exists and to one that does not.
    const SourceFile account{"Account.swift", "final class Account {\n    struct UserInfoKey {}\n"
                                              "    struct Style {}\n}"};
    // Uses Account as a property type, a parameter type, a prefix and the receiver of a call,
    // since each of these has to survive the decision about the import.
    const SourceFile panel{
        "Panel.swift",
        "import Account\nfinal class Panel { let account: Account; var k: Account.UserInfoKey?\n"
        "  var s: Account.Other\n  init(account: Account) {}; func show(_ o: Account) -> Bool { "
        "Account.isValid(o) } }"};
    // `Account.Other` names Account too, as `Outer.Inner` names Outer.
    const std::string declared =
        "Account class Account.swift\n"
        "Account.Style struct Account.swift\n"
        "Account.UserInfoKey struct Account.swift\n"
        "Bool unknown Panel.swift\n"
        "Other unknown Panel.swift\n"
        "Panel class Panel.swift\n"
        "  -> Account.UserInfoKey aggregation(\"k\") @Panel.swift:2\n"
        "  -> Other aggregation(\"s\") @Panel.swift:3\n"
        "  -> Bool use(methodParameter, \"show(_ o: Account) -> Bool\") @Panel.swift:4\n"
        "  -> Account aggregation(\"account\") @Panel.swift:2\n"
        "  -> Account aggregation(\"s\") @Panel.swift:3\n"
        "  -> Account use(methodParameter, \"init(account: Account)\") @Panel.swift:4\n"
        "  -> Account use(methodParameter, \"show(_ o: Account) -> Bool\") @Panel.swift:4\n"
        "  -> Account use(methodCall, \"show(_ o: Account) -> Bool\") @Panel.swift:4\n";
    // The first two cases swap the files and expect the same text, so the result may not depend on
    // merge order. For that, what Panel says about Account must outlast its own condensing,
    // because the declaration may arrive only with the merge. With Account declared,
    // `Account.UserInfoKey` keeps its path and `Account.Other` becomes Other. With Panel alone,
    // both lose the prefix and the bare references to Account disappear.
    expectAnalyses({
        {"the project declares the type: it and its nested type stay, a name it does not nest "
         "loses the module",
         {account, panel},
         declared},
        {"the declaring file merged last", {panel, account}, declared},
        {"no such type: the module is dropped",
         {panel},
         "Bool unknown Panel.swift\n"
         "Other unknown Panel.swift\n"
         "Panel class Panel.swift\n"
         "  -> UserInfoKey aggregation(\"k\") @Panel.swift:2\n"
         "  -> Other aggregation(\"s\") @Panel.swift:3\n"
         "  -> Bool use(methodParameter, \"show(_ o: Account) -> Bool\") @Panel.swift:4\n"
         "UserInfoKey unknown Panel.swift\n"},
    });
}

// Member types declared by a parent are visible by simple name in its children, across files and
// over several levels. What is recorded depends on the member: an associated type leaves nothing,
// while a typealias or nested type is recorded under the path of the parent that declares it.
TEST(Scopes, MemberTypesOfParentsAreNoTypesOfTheirOwn) {
    // Leaf finds Token by going through Mid to Root, so `t: Token` becomes a dependency on
    // Root.Token. For Derived the use points at Base.Key, while its name keeps the text as
    // written, `drop(_ k: Key)`. If Base is declared nowhere, its members are unknown and Key
    // stays an ordinary type with an entity of its own.
    expectAnalyses({
        {"an associated type of a parent protocol, in the child and in an extension",
         {{"A.swift", "protocol Source { associatedtype Item }"},
          {"B.swift", "protocol Pipe: Source { func push(_ x: Item) }"},
          {"C.swift", "extension Pipe { func pull() -> Item.Part? { nil } }\n"
                      "extension Source { func peek(_ x: Item) {} }"}},
         "Pipe protocol B.swift\n"
         "  -> Source inheritance @B.swift:1\n"
         "Source protocol A.swift\n"},
        {"a typealias of the superclass, declared in another file",
         {{"A.swift", "class Base { typealias Key = Int }"},
          {"B.swift", "final class Derived: Base { func drop(_ k: Key) {} }"}},
         "Base class A.swift\n"
         "Base.Key typealias A.swift\n"
         "  -> Int inheritance @A.swift:1\n"
         "Derived class B.swift\n"
         "  -> Base inheritance @B.swift:1\n"
         "  -> Base.Key use(methodParameter, \"drop(_ k: Key)\") @B.swift:1\n"
         "Int unknown A.swift\n"},
        {"a nested type two superclasses up, in the same file",
         {{"A.swift", "class Root { struct Token {} }\nclass Mid: Root {}\n"
                      "class Leaf: Mid { var t: Token }"}},
         "Leaf class A.swift\n"
         "  -> Mid inheritance @A.swift:3\n"
         "  -> Root.Token aggregation(\"t\") @A.swift:3\n"
         "Mid class A.swift\n"
         "  -> Root inheritance @A.swift:2\n"
         "Root class A.swift\n"
         "Root.Token struct A.swift\n"},
        {"an unknown parent changes nothing",
         {{"A.swift", "final class Derived: Base { func drop(_ k: Key) {} }"}},
         "Base unknown A.swift\n"
         "Derived class A.swift\n"
         "  -> Base inheritance @A.swift:1\n"
         "  -> Key use(methodParameter, \"drop(_ k: Key)\") @A.swift:1\n"
         "Key unknown A.swift\n"},
    });
}

TEST(Scopes, ActorsAreClasses) {
    // The dump gives the actor the kind class, and both the property and the method parameter must
    // land on Store.
    expectAnalyses({
        {"an actor's members record on it",
         {{"A.swift", "actor Store {\n    let db: Database\n    func run(q: Query) {}\n}"}},
         "Database unknown A.swift\n"
         "Query unknown A.swift\n"
         "Store class A.swift\n"
         "  -> Database aggregation(\"db\") @A.swift:2\n"
         "  -> Query use(methodParameter, \"run(q: Query)\") @A.swift:3\n"},
    });
}

// Constructs the grammar cannot read lose none of the records around them.
TEST(Scopes, ConstructsTheGrammarCannotReadLoseNoRecords) {
    expectAnalyses({
        {"nonisolated(unsafe) on a local variable",
         {{"A.swift", "class A {\n    func f() {\n        nonisolated(unsafe) let x: X = make()\n"
                      "    }\n    var m: M\n}"}},
         "A class A.swift\n"
         "  -> X use(localVariable, \"x\") @A.swift:3\n"
         "  -> M aggregation(\"m\") @A.swift:5\n"
         "M unknown A.swift\n"
         "X unknown A.swift\n"},
        {"associated value with a default",
         {{"A.swift", "enum E {\n    case starred(_: Star? = nil)\n    case plain(P)\n}"}},
         "E enum A.swift\n"
         "  -> Star use(methodParameter, \"starred( Star? = nil)\") @A.swift:2\n"
         "  -> P use(methodParameter, \"plain(P)\") @A.swift:3\n"
         "P unknown A.swift\n"
         "Star unknown A.swift\n"},
        {"consume operator",
         {{"A.swift",
           "class A {\n    func f(v: V) {\n        _ = consume v\n    }\n    var m: M\n}"}},
         "A class A.swift\n"
         "  -> V use(methodParameter, \"f(v: V)\") @A.swift:2\n"
         "  -> M aggregation(\"m\") @A.swift:5\n"
         "M unknown A.swift\n"
         "V unknown A.swift\n"},
        {"nonisolated(unsafe)",
         {{"A.swift", "class A {\n    nonisolated(unsafe) var n: N?\n    var m: M\n}"}},
         "A class A.swift\n"
         "  -> N aggregation(\"n\") @A.swift:2\n"
         "  -> M aggregation(\"m\") @A.swift:3\n"
         "M unknown A.swift\n"
         "N unknown A.swift\n"},
        {"attributed local function after a statement in a case",
         {{"A.swift", "extension A {\n    func f() {\n        switch x {\n        case .a: g(); "
                      "@MainActor func h(b: B) {}\n        default: break\n        }\n    }\n"
                      "    func k(c: C) {}\n}"}},
         "A unknown A.swift\n"
         "  -> B use(methodParameter, \"h(b: B)\") @A.swift:4\n"
         "  -> C use(methodParameter, \"k(c: C)\") @A.swift:8\n"
         "B unknown A.swift\n"
         "C unknown A.swift\n"},
        {"if let with try await",
         {{"A.swift", "class A {\n    func f() async throws {\n        if let v = try await "
                      "load() { use(v) }\n    }\n    func next(d: D) {}\n}"}},
         "A class A.swift\n"
         "  -> D use(methodParameter, \"next(d: D)\") @A.swift:5\n"
         "D unknown A.swift\n"},
        {"#_sourceLocation default argument",
         {{"A.swift", "struct S {\n    func f(at l: Loc = #_sourceLocation) {}\n    func g(e: E) "
                      "{}\n}"}},
         "E unknown A.swift\n"
         "Loc unknown A.swift\n"
         "S struct A.swift\n"
         "  -> Loc use(methodParameter, \"f(at l: Loc = _sourceLocation)\") @A.swift:2\n"
         "  -> E use(methodParameter, \"g(e: E)\") @A.swift:3\n"},
        {"#error and #warning in a type body",
         {{"A.swift", "struct S {\n#if DEBUG\n    #error(\"no\")\n    #warning(\"careful\")\n"
                      "    var a: A\n#endif\n    var b: B\n}"}},
         "A unknown A.swift\n"
         "B unknown A.swift\n"
         "S struct A.swift\n"
         "  -> A aggregation(\"a\") @A.swift:5\n"
         "  -> B aggregation(\"b\") @A.swift:7\n"},
        {"function type as a value",
         {{"A.swift", "class A {\n    func f() {\n        let t = (() throws -> T).self\n    }\n"
                      "    func g(f: F) {}\n}"}},
         "A class A.swift\n"
         "  -> F use(methodParameter, \"g(f: F)\") @A.swift:5\n"
         "F unknown A.swift\n"},
        {"typed throws",
         {{"A.swift", "class A {\n    func load() async throws(LoadError) -> Data {}\n    var n: "
                      "N\n}"}},
         "A class A.swift\n"
         "  -> Data use(methodParameter, \"load() async throws -> Data\") @A.swift:2\n"
         "  -> N aggregation(\"n\") @A.swift:3\n"
         "Data unknown A.swift\n"
         "N unknown A.swift\n"},
        {"unnamed label in a function type",
         {{"A.swift", "class A {\n    typealias H = (_: Node) -> Void\n    var n: N\n}"}},
         "A class A.swift\n"
         "  -> N aggregation(\"n\") @A.swift:3\n"
         "A.H typealias A.swift\n"
         "N unknown A.swift\n"},
    });
}
