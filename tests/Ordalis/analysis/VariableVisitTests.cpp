/*
 * Checks what the visitor records for variable declarations: which type owns the record, whether
 * it is an aggregation or a use, and which names an annotation yields. Most tests are tables of
 * Swift snippets that expectVisits parses, walks and compares as one dump string, so the order of
 * entities and records counts as much as their content. The annotation test calls runVisitor
 * directly and reduces the result to names through namesOfS, which keeps its rows short. Every row
 * gets its own parse and visitor, so rows share no state.
 */
#include "Ordalis/analysis/VisitCases.h"

#include <gtest/gtest.h>

#include <string>

using namespace ordalis;
using namespace ordalis::testing;

namespace {

// The dependency names (then, after " | ", the generic parameter names) of the one type S
// that the snippet declares, comma-separated in the order recorded.
std::string namesOfS(const CodeEntityList& entities) {
    // Names are appended as recorded, without removing duplicates, so a type recorded twice reads
    // "Item,Item".
    std::string dependencies;
    std::string parameters;
    for (const auto& entity : entities) {
        // The raw list also holds unknown entities for the names used in the annotation; only the
        // records held by S matter here.
        if (entity->name() != "S")
            continue;
        for (const auto& dependency : entity->dependencies())
            dependencies += (dependencies.empty() ? "" : ",") + dependency.dependency;
        for (const auto& parameter : entity->genericParameters())
            parameters += (parameters.empty() ? "" : ",") + parameter.name;
    }
    // The separator appears only when there are generic parameters: `Array<Item>` gives "Array |
    // Item", while `Engine` gives just "Engine".
    return parameters.empty() ? dependencies : dependencies + " | " + parameters;
}

} // namespace

// A variable in an ordinary function is a use, but one in an initializer or getter counts as an
// aggregation of the type, like a stored property. Calls differ in the same way: make() inside
// run() is listed, while make() in init and load() in the getter leave no call line.
TEST(VariableVisit, PropertiesAggregateAndLocalVariablesInFunctionsAreUses) {
    // Expected lines follow the raw list, in which the types named by a declaration come before
    // the type that holds it. The tuple row expects four records, since Foo and Bar come once from
    // the whole tuple type and once more from its parts; the unknown entities double as well
    // because nothing has merged the list yet.
    const VisitCase cases[] = {
        {"stored property", "class Car { let service: Service }",
         "Service unknown A.swift\nCar class A.swift\n"
         "  -> Service aggregation(\"service\") @A.swift:1\n"},
        {"local variable of a function",
         "class Tool {\n    func run() {\n        let parser: Parser = make()\n    }\n}",
         "Parser unknown A.swift\nTool class A.swift\n"
         "  -> Parser use(localVariable, \"parser\") @A.swift:3\n"
         "  () make in run() @A.swift:3\n"},
        {"local variables of an initializer and a getter are held by the type",
         "class Tool {\n    init() { let parser: Parser = make() }\n"
         "    var size: Int { let cache: Cache = load(); return 0 }\n}",
         "Parser unknown A.swift\nInt unknown A.swift\nCache unknown A.swift\n"
         "Tool class A.swift\n"
         "  -> Parser aggregation(\"parser\") @A.swift:2\n"
         "  -> Int aggregation(\"size\") @A.swift:3\n"
         "  -> Cache aggregation(\"cache\") @A.swift:3\n"},
        {"one dependency per binding, each under its own name",
         "struct S {\n    var a: Foo, b: Bar\n}",
         "Foo unknown A.swift\nBar unknown A.swift\nS struct A.swift\n"
         "  -> Foo aggregation(\"a\") @A.swift:2\n  -> Bar aggregation(\"b\") @A.swift:2\n"},
        {"a binding without annotation records nothing", "struct S {\n    var a, b: Foo\n}",
         "Foo unknown A.swift\nS struct A.swift\n  -> Foo aggregation(\"b\") @A.swift:2\n"},
        {"a tuple pattern first has the empty name", "struct S {\n    let (x, y): (Foo, Bar)\n}",
         "Foo unknown A.swift\nBar unknown A.swift\nFoo unknown A.swift\nBar unknown A.swift\n"
         "S struct A.swift\n"
         "  -> Foo aggregation(\"\") @A.swift:2\n  -> Bar aggregation(\"\") @A.swift:2\n"
         "  -> Foo aggregation(\"\") @A.swift:2\n  -> Bar aggregation(\"\") @A.swift:2\n"},
        {"no annotation, nothing; the initial value is still visited",
         "class C {\n    func f() {\n        var count = start()\n    }\n}",
         "C class A.swift\n  () start in f() @A.swift:3\n"},
        {"the type itself is skipped", "class Node { var next: Node? }", "Node class A.swift\n"},
        {"built-in attributes give nothing", "class C {\n    @objc dynamic var x: Int\n}",
         "Int unknown A.swift\nC class A.swift\n  -> Int aggregation(\"x\") @A.swift:2\n"},
    };
    expectVisits(cases);
}

// The annotation's record comes before the wrapper's, although the wrapper is written first.
// Around a local variable the two differ in kind: Level is a use, Clamped still an aggregation.
TEST(VariableVisit, PropertyWrappersAreAggregationsAlsoAroundLocalVariables) {
    // In `@Box<Int>` the argument Int becomes a dependency of its own, unlike the argument of an
    // annotation such as `Array<Item>`, which becomes a generic parameter.
    const VisitCase cases[] = {
        {"property", "class Model {\n    @Published var state: State\n}",
         "State unknown A.swift\nPublished unknown A.swift\nModel class A.swift\n"
         "  -> State aggregation(\"state\") @A.swift:2\n"
         "  -> Published aggregation(\"state\") @A.swift:2\n"},
        {"local variable",
         "class Model {\n    func f() {\n        @Clamped var level: Level\n    }\n}",
         "Level unknown A.swift\nClamped unknown A.swift\nModel class A.swift\n"
         "  -> Level use(localVariable, \"level\") @A.swift:3\n"
         "  -> Clamped aggregation(\"level\") @A.swift:3\n"},
        {"wrapper with generic arguments: the wrapper, then each argument's names",
         "struct S {\n    @Box<Int> var value: Value\n}",
         "Value unknown A.swift\nBox unknown A.swift\nInt unknown A.swift\nS struct A.swift\n"
         "  -> Value aggregation(\"value\") @A.swift:2\n"
         "  -> Box aggregation(\"value\") @A.swift:2\n"
         "  -> Int aggregation(\"value\") @A.swift:2\n"},
    };
    expectVisits(cases);
}

// The owner is the innermost type around the declaration (enums included); outside every type
// nothing is recorded.
TEST(VariableVisit, RecordsOnTheInnermostEnclosingType) {
    // In the first row neither Foo nor Bar is recorded, and the Global entity prints "-" because
    // it has no filename; it holds only the call y from inside f. The list order is not simply
    // outer before inner: C precedes C.Mode, but S follows S.CodingKeys.
    const VisitCase cases[] = {
        {"top level and top-level function", "let a: Foo = x\nfunc f() {\n    let b: Bar = y\n}",
         "Global unknown -\n  () y in f() @A.swift:3\n"},
        {"enum at the top level", "enum E {\n    var x: Foo { fatalError() }\n}",
         "Foo unknown A.swift\nE enum A.swift\n  -> Foo aggregation(\"x\") @A.swift:2\n"},
        {"enum nested in a class",
         "class C {\n    enum Mode {\n        var x: Foo { fatalError() }\n"
         "    }\n}",
         "C class A.swift\nFoo unknown A.swift\nC.Mode enum A.swift\n"
         "  -> Foo aggregation(\"x\") @A.swift:3\n"},
        {"after a nested type", "struct S {\n    enum CodingKeys {}\n    let item: Item\n}",
         "S.CodingKeys enum A.swift\nItem unknown A.swift\nS struct A.swift\n"
         "  -> Item aggregation(\"item\") @A.swift:3\n"},
        {"extension of a member type",
         "extension Outer.Inner {\n    var cache: Cache { fatalError() }\n}",
         "Cache unknown A.swift\nOuter.Inner unknown A.swift\n"
         "  -> Cache aggregation(\"cache\") @A.swift:2\n"},
        {"protocol requirement", "protocol P {\n    var delegate: Delegate { get }\n}",
         "Delegate unknown A.swift\nP protocol A.swift\n"
         "  -> Delegate aggregation(\"delegate\") @A.swift:2\n"},
    };
    expectVisits(cases);
}

TEST(VariableVisit, GenericArgumentsOfASimpleAnnotationBecomeGenericParameters) {
    // Both rows also expect no unknown entity for the excluded name. In the second, Item is
    // recorded as a generic parameter under the variable name "items", and the later `first: Item`
    // then adds neither a dependency nor an entity.
    const VisitCase cases[] = {
        {"a generic parameter of the type is no dependency", "struct Box<T> {\n    var item: T\n}",
         "Box struct A.swift\n  <> T use(genericParameter, \"T\") @A.swift:1\n"},
        {"a recorded generic argument excludes later annotations",
         "struct S {\n    let items: Array<Item>\n    let first: Item\n}",
         "Array unknown A.swift\nS struct A.swift\n"
         "  -> Array aggregation(\"items\") @A.swift:2\n"
         "  <> Item use(genericParameter, \"items\") @A.swift:2\n"},
    };
    expectVisits(cases);
}

// Each annotation in `struct S { var v: <annotation> }`: the names come from the whole type
// and again from its direct parts.
TEST(VariableVisit, AnnotationNamesComeFromTheTypeAndItsParts) {
    // The names column has the form that namesOfS returns. `[String: Item]` gives String,Item for
    // the whole type and the same pair again for its two parts, whereas `Engine` has no parts and
    // appears once. For `Outer.Inner` the second pass adds only the base, Outer.
    struct Case {
        const char* annotation;
        const char* names;
    } cases[] = {
        {"Engine", "Engine"},
        {"[Item]", "Item,Item"},
        {"Delegate?", "Delegate,Delegate"},
        {"Delegate!", "Delegate,Delegate"},
        {"[String: Item]", "String,Item,String,Item"},
        {"(Left, Right)", "Left,Right,Left,Right"},
        {"(x: Int, y: Int)", "Int,Int,Int,Int"},
        {"Array<Item>", "Array | Item"},
        {"Dictionary<Key, Value>", "Dictionary | Key,Value"},
        {"Dictionary<String, [Foo]>", "Dictionary | String,Foo"},
        {"[Array<Item>]", "Array,Item,Array,Item"},
        {"Outer.Inner", "Outer.Inner,Outer"},
        {"(Event) -> Void", "Event,Void"},
        {"some Shape", "Shape"},
        {"Shape.Type", "Shape"},
        {"A & B", ""},
        {"Service // main", "Service"},
        {"Service /* main */", "Service"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.annotation);
        // The newline before the closing brace is needed by the row ending in `// main`: on the
        // same line the brace would become part of the comment and the struct would stay open.
        const VisitorRun run =
            runVisitor(std::string("struct S {\n    var v: ") + c.annotation + "\n}");
        EXPECT_EQ(namesOfS(run.entities), c.names);
        // Checked for each row so that an empty name list, as for `A & B`, comes from a walk that
        // reported no error.
        EXPECT_TRUE(run.errors.empty());
    }
}
