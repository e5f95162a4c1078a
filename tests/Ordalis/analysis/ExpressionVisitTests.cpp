/*
 * Pins what the visitor records for expressions: names used, casts, cast patterns and typed
 * closure parameters. Most tests are tables of a title, a Swift source and the expected dump,
 * handed to expectVisits; the last two run a single source and look at its errors or published
 * locations. In a dump, a line with an arrow is a dependency and a line with parentheses is a
 * method call, each under the entity that owns it, with dependencies printed before calls whatever
 * their order in the source. Entities stand in list order, so an owner follows the placeholders
 * its dependencies created.
 */
#include "Ordalis/analysis/VisitCases.h"

#include <gtest/gtest.h>

using namespace ordalis;
using namespace ordalis::testing;

// A method call here is any plain name used within a function, also an argument such as x, not
// just what is called. Calls create no placeholder: Foo has a call line but no entity of its own.
TEST(ExpressionVisit, NamesUsedInFunctionsAreMethodCalls) {
    // The function named in a record is the nearest enclosing func. A closure does not replace it,
    // so done() inside run's closure belongs to load(), whereas a nested func does. Initialisers,
    // deinitialisers, subscripts, accessors, property values and top-level code do not count as
    // functions: a() to f() all go unrecorded, and the only dependency left in that case is the
    // declared type of p.
    const VisitCase cases[] = {
        {"a member name after a dot is none",
         "class A {\n    func run(a: Int) {\n        Foo.bar(x)\n    }\n}",
         "Int unknown A.swift\nA class A.swift\n"
         "  -> Int use(methodParameter, \"run(a: Int)\") @A.swift:2\n"
         "  () Foo in run(a: Int) @A.swift:3\n  () x in run(a: Int) @A.swift:3\n"},
        {"in-out arguments", "class A {\n    func f() {\n        swap(&a, &b)\n    }\n}",
         "A class A.swift\n  () swap in f() @A.swift:3\n  () a in f() @A.swift:3\n"
         "  () b in f() @A.swift:3\n"},
        {"comments are not part of a name",
         "class A {\n    func f() {\n        // make one\n        Foo()\n"
         "        let v = y // note\n    }\n}",
         "A class A.swift\n  () Foo in f() @A.swift:4\n  () y in f() @A.swift:5\n"},
        {"inside a closure, the enclosing function",
         "class A {\n    func load() {\n        run { done() }\n    }\n}",
         "A class A.swift\n  () run in load() @A.swift:3\n  () done in load() @A.swift:3\n"},
        {"inside a nested function, the nested one",
         "class A {\n    func outer() {\n        func inner() { done() }\n    }\n}",
         "A class A.swift\n  () done in inner() @A.swift:3\n"},
        {"outside functions nothing",
         "class A {\n    init() { a() }\n    deinit { b() }\n    subscript(i: Int) -> Int { c() }\n"
         "    var p: Int { d() }\n    var q = e()\n}\nf()",
         "Int unknown A.swift\nA class A.swift\n  -> Int aggregation(\"p\") @A.swift:5\n"},
    };
    expectVisits(cases);
}

// For a member called directly on a specialised type, the type and its arguments are recorded
// first, then the type's name once more as an ordinary name: Foo, Bar, Foo. Where this rule does
// not apply, as in Array<Foo>(), only the single ordinary record remains.
TEST(ExpressionVisit, CallsOnSpecialisedTypesRecordTheTypeAndItsArguments) {
    // In the last case the called member is clear, whose base is Cache<Key>.shared and not the
    // specialised type itself, so Key is left out. Self leaves no record, neither as a name nor as
    // the target of the cast beside it.
    const VisitCase cases[] = {
        {"member of a specialised type",
         "class A {\n    func f() {\n        let v = Foo<Bar>.make()\n    }\n}",
         "A class A.swift\n  () Foo in f() @A.swift:3\n  () Bar in f() @A.swift:3\n"
         "  () Foo in f() @A.swift:3\n"},
        {"each argument its own names",
         "class A {\n    func f() {\n        Pair<Key, [Value]>.empty()\n    }\n}",
         "A class A.swift\n  () Pair in f() @A.swift:3\n  () Key in f() @A.swift:3\n"
         "  () Value in f() @A.swift:3\n  () Pair in f() @A.swift:3\n"},
        {"construction of a specialised type: the type only",
         "class A {\n    func f() {\n        let v = Array<Foo>()\n    }\n}",
         "A class A.swift\n  () Array in f() @A.swift:3\n"},
        {"Self used as an expression names the type itself",
         "class A {\n    func f() {\n        Self.make(x as? Self)\n    }\n}",
         "A class A.swift\n  () x in f() @A.swift:3\n"},
        {"not a direct child of the called expression",
         "class A {\n    func f() {\n        Cache<Key>.shared.clear()\n    }\n}",
         "A class A.swift\n  () Cache in f() @A.swift:3\n"},
    };
    expectVisits(cases);
}

// A cast makes a real dependency, with a placeholder for the target, and carries the text of the
// enclosing function, return type included. Containers are taken apart, so [Foo: Bar] gives two
// uses, while the member type Foo.Bar stays one dotted name.
TEST(ExpressionVisit, CastsInFunctionsAreUsesOfTheTargetTypes) {
    // A cast to the type itself adds no dependency, but the operand is still recorded as a name.
    // Outside a function both are dropped, the cast and the x it applies to.
    const VisitCase cases[] = {
        {"optional cast to an array",
         "struct S {\n    func f() -> Int {\n        let v = x as? [Foo]\n    }\n}",
         "Int unknown A.swift\nFoo unknown A.swift\nS struct A.swift\n"
         "  -> Int use(methodParameter, \"f() -> Int\") @A.swift:2\n"
         "  -> Foo use(cast, \"f() -> Int\") @A.swift:3\n  () x in f() -> Int @A.swift:3\n"},
        {"dictionary and member types",
         "struct S {\n    func f() {\n        let a = x as? [Foo: Bar]\n        let b = x as! "
         "Foo.Bar\n    }\n}",
         "Foo unknown A.swift\nBar unknown A.swift\nFoo.Bar unknown A.swift\nS struct A.swift\n"
         "  -> Foo use(cast, \"f()\") @A.swift:3\n  -> Bar use(cast, \"f()\") @A.swift:3\n"
         "  -> Foo.Bar use(cast, \"f()\") @A.swift:4\n"
         "  () x in f() @A.swift:3\n  () x in f() @A.swift:4\n"},
        {"to the type itself", "struct S {\n    func f() {\n        let s = self as? S\n    }\n}",
         "S struct A.swift\n  () self in f() @A.swift:3\n"},
        {"outside a function", "class A {\n    var v = x as? Foo\n}", "A class A.swift\n"},
    };
    expectVisits(cases);
}

// Within a pattern both "as" and "is" count as casts, also when nested as in .some(let v as
// Value). A plain "x is Foo" condition records only x.
TEST(ExpressionVisit, CastPatternsAreUsesOfTheirTypes) {
    // The dumps also fix which bound names appear among the calls: s and e do, n and v do not. A
    // change to the way patterns are walked will show here first.
    const VisitCase cases[] = {
        {"switch cases, bound and tested",
         "struct S {\n    func f() {\n        switch x {\n        case let n as NSNumber: "
         "break\n        case is Foo.Bar: break\n        default: break\n        }\n    }\n}",
         "NSNumber unknown A.swift\nFoo.Bar unknown A.swift\nS struct A.swift\n"
         "  -> NSNumber use(cast, \"f()\") @A.swift:4\n"
         "  -> Foo.Bar use(cast, \"f()\") @A.swift:5\n  () x in f() @A.swift:3\n"},
        {"if case, guard case and a nested pattern",
         "struct S {\n    func f() {\n        if case let s as Text = x {}\n        guard case "
         ".some(let v as Value) = y else { return }\n    }\n}",
         "Text unknown A.swift\nValue unknown A.swift\nS struct A.swift\n"
         "  -> Text use(cast, \"f()\") @A.swift:3\n"
         "  -> Value use(cast, \"f()\") @A.swift:4\n"
         "  () s in f() @A.swift:3\n  () x in f() @A.swift:3\n"
         "  () some in f() @A.swift:4\n  () y in f() @A.swift:4\n"},
        {"catch clauses",
         "struct S {\n    func f() {\n        do { try g() } catch let e as Failure {} catch is "
         "Other {}\n    }\n}",
         "Failure unknown A.swift\nOther unknown A.swift\nS struct A.swift\n"
         "  -> Failure use(cast, \"f()\") @A.swift:3\n"
         "  -> Other use(cast, \"f()\") @A.swift:3\n"
         "  () g in f() @A.swift:3\n  () e in f() @A.swift:3\n"},
        {"a type check outside a pattern is no cast",
         "struct S {\n    func f() {\n        if x is Foo {}\n    }\n}",
         "S struct A.swift\n  () x in f() @A.swift:3\n"},
    };
    expectVisits(cases);
}

// Unlike casts, these are recorded outside functions too. The text of the use is the parameter's
// first name, even "_", and not the signature of a function around the closure.
TEST(ExpressionVisit, TypedClosureParametersAreUsesAnywhere) {
    const VisitCase cases[] = {
        {"first names and type names",
         "class A {\n    let handler = { (value: Int, _ name: String) in }\n}",
         "Int unknown A.swift\nString unknown A.swift\nA class A.swift\n"
         "  -> Int use(methodParameter, \"value\") @A.swift:2\n"
         "  -> String use(methodParameter, \"_\") @A.swift:2\n"},
        {"in-out and sugared types give their type names",
         "class A {\n    let f = { (items: inout [Foo],\n              other: Bar? ) in }\n}",
         "Foo unknown A.swift\nBar unknown A.swift\nA class A.swift\n"
         "  -> Foo use(methodParameter, \"items\") @A.swift:2\n"
         "  -> Bar use(methodParameter, \"other\") @A.swift:2\n"},
        {"short form and no parameters",
         "class A {\n    let f = { value, name in }\n    let g = { }\n}", "A class A.swift\n"},
        {"in a function", "class A {\n    func f() {\n        run { (event: Event) in }\n    }\n}",
         "Event unknown A.swift\nA class A.swift\n"
         "  -> Event use(methodParameter, \"event\") @A.swift:3\n"
         "  () run in f() @A.swift:3\n"},
    };
    expectVisits(cases);
}

// What an expression records goes to the type around it, not to a type declared before it;
// inside a top-level function to Global.
TEST(ExpressionVisit, RecordsGoToTheEnclosingTypeOrGlobal) {
    // In the first case CodingKeys is the entity declared last, so choosing the owner by list
    // position would give it the call to load. In the third the extension finds the existing Foo
    // again, and the cast moves it: Foo, Baz becomes Baz, Bar, Foo.
    const VisitCase cases[] = {
        {"after a nested enum",
         "struct S {\n    enum CodingKeys {}\n    func f() {\n        load()\n    }\n}",
         "S struct A.swift\n  () load in f() @A.swift:4\nS.CodingKeys enum A.swift\n"},
        {"top-level function with a local type", "func f() {\n    struct Local {}\n    load()\n}",
         "Global unknown -\n  () load in f() @A.swift:3\nLocal struct A.swift\n"},
        {"extension of a declared type after another type",
         "class Foo {}\nclass Baz {}\nextension Foo {\n    func f() { let b = x as? Bar }\n}",
         "Baz class A.swift\nBar unknown A.swift\nFoo class A.swift\n"
         "  -> Bar use(cast, \"f()\") @A.swift:4\n  () x in f() @A.swift:4\n"},
    };
    expectVisits(cases);
}

// At the top level, before any declaration, there is no owner for the parameter's type. The class
// that follows must not receive it, no placeholder for Int may remain, and the walk goes on to
// visit A.
TEST(ExpressionVisit, AClosureParameterWithNoEntityToRecordOnIsAnError) {
    const VisitorRun run = runVisitor("let h = { (value: Int) in use(value) }\nclass A {}");
    EXPECT_EQ(dump(run.entities), "A class A.swift\n");
    ASSERT_EQ(run.errors.size(), 1u);
    const DependencyAnalyzerError& error = run.errors.front();
    EXPECT_EQ(locationText(error.location), "@A.swift:1");
    // Looking for the text at position 0 only makes this a test of how the source code begins;
    // whatever follows the parameter clause is left open.
    EXPECT_EQ(error.sourceCode.rfind("(value: Int)", 0), 0u) << error.sourceCode;
}

// Every visited declaration and expression of these kinds publishes its line, parents first.
TEST(ExpressionVisit, EveryVisitPublishesItsLocationInWalkOrder) {
    const VisitorRun run = runVisitor("class A {\n"
                                      "    var v: Int\n"
                                      "    typealias T = Int\n"
                                      "    init() {}\n"
                                      "    func f() {\n"
                                      "        swap(\n"
                                      "            &a,\n"
                                      "            b as? C,\n"
                                      "            { (d: D) in })\n"
                                      "    }\n"
                                      "}");
    std::string lines;
    for (const auto& location : run.locations)
        lines += locationText(location) + " ";
    // class, variable, typealias, init, func, call, swap, in-out, a, cast, b, closure signature
    EXPECT_EQ(lines, "@A.swift:1 @A.swift:2 @A.swift:3 @A.swift:4 @A.swift:5 @A.swift:6 "
                     "@A.swift:6 @A.swift:7 @A.swift:7 @A.swift:8 @A.swift:8 @A.swift:9 ");
}
