/*
 * Fixes what a visit records for functions, initializers and typealiases: which entity gets the
 * dependency, its kind, its name and its line. Most tests are tables of a case name, a Swift
 * source and the exact dump, which expectVisits works through. The dump shows the list in order
 * and with repeats, so a change in when an entity is appended shows up here even if the
 * dependencies stay the same.
 */
#include "Ordalis/analysis/VisitCases.h"

#include <gtest/gtest.h>

using namespace ordalis;
using namespace ordalis::testing;

TEST(FunctionVisit, SignatureTypesAreMethodParameterUsesNamedBySignature) {
    // In the worked example `[Key: Item]` yields Key and Item but nothing for the dictionary
    // itself. `Result<Response, Error>` yields an arrow line and an entity for Result, and only
    // `<>` lines for Response and Error. Names that refer to no other type leave no
    // methodParameter use: T of `Box<T>`, the T that `find` declares, Self, and Point inside its
    // own operator. An opaque `some View` records nothing either. The owning type comes after the
    // types its members use.
    const VisitCase cases[] = {
        {"worked example: return type arguments are generic parameters",
         "class Loader {\n    func load(from url: URL, into cache: [Key: Item])"
         " -> Result<Response, Error> {}\n}",
         "URL unknown A.swift\nKey unknown A.swift\nItem unknown A.swift\n"
         "Result unknown A.swift\nLoader class A.swift\n"
         "  -> URL use(methodParameter, \"load(from url: URL, into cache: [Key: Item]) -> "
         "Result<Response, Error>\") @A.swift:2\n"
         "  -> Key use(methodParameter, \"load(from url: URL, into cache: [Key: Item]) -> "
         "Result<Response, Error>\") @A.swift:2\n"
         "  -> Item use(methodParameter, \"load(from url: URL, into cache: [Key: Item]) -> "
         "Result<Response, Error>\") @A.swift:2\n"
         "  -> Result use(methodParameter, \"load(from url: URL, into cache: [Key: Item]) -> "
         "Result<Response, Error>\") @A.swift:2\n"
         "  <> Response use(genericParameter, \"load(from url: URL, into cache: [Key: Item]) -> "
         "Result<Response, Error>\") @A.swift:2\n"
         "  <> Error use(genericParameter, \"load(from url: URL, into cache: [Key: Item]) -> "
         "Result<Response, Error>\") @A.swift:2\n"},
        {"generic parameters of the type are excluded",
         "class Box<T> {\n    func put(_ item: T) -> Bool {}\n}",
         "Bool unknown A.swift\nBox class A.swift\n"
         "  -> Bool use(methodParameter, \"put(_ item: T) -> Bool\") @A.swift:2\n"
         "  <> T use(genericParameter, \"T\") @A.swift:1\n"},
        {"own generic parameters and constraints",
         "struct S {\n    func find<T: Codable>(in list: [T]) -> T? {}\n}",
         "S struct A.swift\n"
         "  <> T use(genericParameter, \"find<T: Codable>(in list: [T]) -> T?\") @A.swift:2\n"
         "  <> Codable use(genericParameter, \"find<T: Codable>(in list: [T]) -> T?\") "
         "@A.swift:2\n"},
        {"typed throws, which the grammar does not know, reads as throws and keeps the return type",
         "struct S {\n    func g() async throws(MyError) -> Int {}\n}",
         "Int unknown A.swift\nS struct A.swift\n"
         "  -> Int use(methodParameter, \"g() async throws -> Int\") @A.swift:2\n"},
        {"opaque return type", "struct S {\n    func render() -> some View {}\n}",
         "S struct A.swift\n"},
        {"Self names the type itself",
         "struct S {\n    func copy(from other: Self) -> [Self]? {}\n}", "S struct A.swift\n"},
        {"operator on its own type",
         "struct Point {\n    static func + (a: Point, b: Point) -> Point {}\n}",
         "Point struct A.swift\n"},
        {"protocol requirement", "protocol Store {\n    func save(_ item: Item)\n}",
         "Item unknown A.swift\nStore protocol A.swift\n"
         "  -> Item use(methodParameter, \"save(_ item: Item)\") @A.swift:2\n"},
        {"extension of an undeclared type",
         "extension Array where Element == Item {\n    func total(of key: Key) -> Int {}\n}",
         "Key unknown A.swift\nInt unknown A.swift\nArray unknown A.swift\n"
         "  -> Key use(methodParameter, \"total(of key: Key) -> Int\") @A.swift:2\n"
         "  -> Int use(methodParameter, \"total(of key: Key) -> Int\") @A.swift:2\n"},
        {"enum member records on the enum",
         "enum Screen {\n    func title(for user: User) -> String {}\n}",
         "User unknown A.swift\nString unknown A.swift\nScreen enum A.swift\n"
         "  -> User use(methodParameter, \"title(for user: User) -> String\") @A.swift:2\n"
         "  -> String use(methodParameter, \"title(for user: User) -> String\") @A.swift:2\n"},
        {"signature over lines, without its comment",
         "class A {\n    func update(\n        id: Int, // the key\n        name: String\n"
         "    ) -> Bool {}\n}",
         "Int unknown A.swift\nString unknown A.swift\nBool unknown A.swift\nA class A.swift\n"
         "  -> Int use(methodParameter, \"update(id: Int, name: String) -> Bool\") @A.swift:2\n"
         "  -> String use(methodParameter, \"update(id: Int, name: String) -> Bool\") "
         "@A.swift:2\n"
         "  -> Bool use(methodParameter, \"update(id: Int, name: String) -> Bool\") "
         "@A.swift:2\n"},
    };
    expectVisits(cases);
}

// Top-level functions record on the file's one top-level entity, appended for each of them.
TEST(FunctionVisit, TopLevelFunctionsRecordOnGlobal) {
    // In the second case g names no types, yet its visit appends Global again. Both entries are
    // the same entity, so both show the Int and the helper call that came from f. The call has its
    // own line, 2, while the parameter use has the line of f, 1. Global belongs to no file and
    // shows a dash, although its dependencies name A.swift.
    const VisitCase cases[] = {
        {"after a type", "class A {}\nfunc main(args: [String]) {}",
         "A class A.swift\nString unknown A.swift\nGlobal unknown -\n"
         "  -> String use(methodParameter, \"main(args: [String])\") @A.swift:2\n"},
        {"a file that begins with functions",
         "func f(a: Int) {\n    helper()\n}\nfunc g() {}\nclass A {}",
         "Int unknown A.swift\nGlobal unknown -\n"
         "  -> Int use(methodParameter, \"f(a: Int)\") @A.swift:1\n"
         "  () helper in f(a: Int) @A.swift:2\n"
         "Global unknown -\n"
         "  -> Int use(methodParameter, \"f(a: Int)\") @A.swift:1\n"
         "  () helper in f(a: Int) @A.swift:2\n"
         "A class A.swift\n"},
        {"generic parameters go to Global too", "class A {}\nfunc first<T>(of items: [T]) -> T? {}",
         "A class A.swift\nGlobal unknown -\n"
         "  <> T use(genericParameter, \"first<T>(of items: [T]) -> T?\") @A.swift:2\n"},
    };
    expectVisits(cases);
}

// An initializer's name is built from `init` and its parameter clause alone. `init?(data: Data)
// throws` becomes `init(data: Data)`, and `init<T>(value: T, count: Int)` loses its `<T>`, where a
// function would keep both throws and the generic clause. Its own generic parameters give no `<>`
// line, unlike those of a function.
TEST(FunctionVisit, InitializersRecordOnTheTypeTheyInitialize) {
    // Repeats are kept: two Double parameters give two Double entities and two dependencies. In
    // the typealias case A.Completion is a newer entity than A when the initializer is reached, so
    // the owner has to be the enclosing type and not the entity added last; Handler goes to A.
    const VisitCase cases[] = {
        {"parameter types", "struct Point {\n    init(x: Double, y: Double) {}\n}",
         "Double unknown A.swift\nDouble unknown A.swift\nPoint struct A.swift\n"
         "  -> Double use(methodParameter, \"init(x: Double, y: Double)\") @A.swift:2\n"
         "  -> Double use(methodParameter, \"init(x: Double, y: Double)\") @A.swift:2\n"},
        {"not to a typealias declared before",
         "class A {\n    typealias Completion = (Result) -> Void\n    init(handler: Handler) {}\n}",
         "A.Completion typealias A.swift\nHandler unknown A.swift\nA class A.swift\n"
         "  -> Handler use(methodParameter, \"init(handler: Handler)\") @A.swift:3\n"},
        {"failable and throwing: only the parameter clause names it",
         "class A {\n    init?(data: Data) throws {}\n}",
         "Data unknown A.swift\nA class A.swift\n"
         "  -> Data use(methodParameter, \"init(data: Data)\") @A.swift:2\n"},
        {"own generic parameters name no type",
         "struct S {\n    init<T>(value: T, count: Int) {}\n}",
         "Int unknown A.swift\nS struct A.swift\n"
         "  -> Int use(methodParameter, \"init(value: T, count: Int)\") @A.swift:2\n"},
        {"an actor is a type like a class", "class A {}\nactor B {\n    init(x: Foo) {}\n}",
         "A class A.swift\nFoo unknown A.swift\nB class A.swift\n"
         "  -> Foo use(methodParameter, \"init(x: Foo)\") @A.swift:3\n"},
        {"generic parameters of the type are excluded",
         "struct Box<T> {\n    init(_ value: T) {}\n}",
         "Box struct A.swift\n  <> T use(genericParameter, \"T\") @A.swift:1\n"},
    };
    expectVisits(cases);
}

// The form of the aliased type decides the record. A plain name counts as inheritance, and a
// specialised type as a genericParameter use named "typealias", with its arguments on `<>` lines.
// Function types, arrays and dotted names leave the alias without dependencies.
TEST(FunctionVisit, TypealiasesAreEntitiesInheritingASimpleAliasedType) {
    // `typealias Same = Same` must stay without a dependency, or the alias would inherit from
    // itself. An alias inside a type carries the path, S.ID, and its target belongs to it and not
    // to S.
    const VisitCase cases[] = {
        {"plain named type", "typealias Identifier = String",
         "String unknown A.swift\nIdentifier typealias A.swift\n"
         "  -> String inheritance @A.swift:1\n"},
        {"specialised type", "typealias Cache = Dictionary<Key, Item>",
         "Dictionary unknown A.swift\nCache typealias A.swift\n"
         "  -> Dictionary use(genericParameter, \"typealias\") @A.swift:1\n"
         "  <> Key use(genericParameter, \"typealias\") @A.swift:1\n"
         "  <> Item use(genericParameter, \"typealias\") @A.swift:1\n"},
        {"other aliased forms record nothing",
         "typealias Handler = (Event) -> Void\ntypealias Items = [Item]\n"
         "typealias Model = Module.Model\ntypealias Same = Same",
         "Handler typealias A.swift\nItems typealias A.swift\nModel typealias A.swift\n"
         "Same typealias A.swift\n"},
        {"inside a type, an entity of its own", "struct S {\n    typealias ID = UUID\n}",
         "S struct A.swift\nUUID unknown A.swift\nS.ID typealias A.swift\n"
         "  -> UUID inheritance @A.swift:2\n"},
    };
    expectVisits(cases);
}

TEST(FunctionVisit, TypealiasInAFileNamedByItsUrl) {
    const VisitorRun run = runVisitor("\ntypealias Identifier = String", "/project/Ids.swift");
    EXPECT_EQ(dump(run.entities), "String unknown Ids.swift\nIdentifier typealias Ids.swift\n"
                                  "  -> String inheritance @Ids.swift:2\n");
}
