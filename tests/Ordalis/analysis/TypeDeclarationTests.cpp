/*
 * Runs the visitor over short Swift sources and compares the dump of its raw entities, which are
 * not yet merged or sorted. Each table row goes through expectDumps(), which also demands a run
 * without errors. The dump lists an entity with its kind and file, followed by its dependencies
 * (->) and generic parameters (<>). A declaration comes after the types named inside it, so the
 * order of lines in the expected texts is part of what is tested. The last two tests look at the
 * published locations and at a run without a file name.
 */
#include "Ordalis/analysis/VisitorTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace ordalis;
using namespace ordalis::testing;

namespace {

// One row of a table: a title for the failure message, the Swift source and the dump it must give.
// Sources count as A.swift unless a test says otherwise.
struct Case {
    const char* name;
    std::string source;
    std::string expected;
};

// Takes a pointer range because the tables differ in length. The rows are independent, as each
// gets a visitor run of its own, and a failing one does not stop those after it.
void expectDumps(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        const VisitorRun run = runVisitor(c->source);
        EXPECT_EQ(dump(run.entities), c->expected);
        EXPECT_TRUE(run.errors.empty());
        // The end of the walk has to be signalled exactly once, not once per declaration.
        EXPECT_EQ(run.completions, 1);
    }
}

} // namespace

TEST(TypeDeclarations, CreateEntitiesWithGenericParametersAndInheritance) {
    // Some rows fix rules that are easy to break. All names of a generic clause are recorded under
    // the first parameter: S<K: Hashable, V: P & Q> gives five lines, each with \"K\". An
    // inherited type has the line on which it is written, not that of the declaration. Nested
    // types of the same name stay apart through their path, as A.X and B.X. A specialised base
    // such as Base<Foo> counts as Base, and Foo is not recorded.
    const Case cases[] = {
        {"generic class with superclass and protocol", R"(class A<T>: B, P {})",
         "B unknown A.swift\n"
         "P unknown A.swift\n"
         "A class A.swift\n"
         "  -> B inheritance @A.swift:1\n"
         "  -> P inheritance @A.swift:1\n"
         "  <> T use(genericParameter, \"T\") @A.swift:1\n"},
        {"each inherited type at its own line", "struct S:\n    B,\n    P {}",
         "B unknown A.swift\nP unknown A.swift\nS struct A.swift\n"
         "  -> B inheritance @A.swift:2\n  -> P inheritance @A.swift:3\n"},
        {"raw value type of an enum", R"(enum E: String { case a, b })",
         "String unknown A.swift\nE enum A.swift\n  -> String inheritance @A.swift:1\n"},
        {"protocol and associated type", "protocol P {\n    associatedtype Item: Equatable\n}",
         "Equatable unknown A.swift\nP protocol A.swift\n  -> Equatable inheritance @A.swift:2\n"},
        {"first name of a specialised base", R"(class A: Base<Foo> {})",
         "Base unknown A.swift\nA class A.swift\n  -> Base inheritance @A.swift:1\n"},
        {"member type base", R"(class A: Outer.Base {})",
         "Outer.Base unknown A.swift\nA class A.swift\n  -> Outer.Base inheritance @A.swift:1\n"},
        {"class restriction and composition give nothing",
         "protocol P: class {}\nprotocol Q: A & B {}", "P protocol A.swift\nQ protocol A.swift\n"},
        {"no clause, no generic parameters; an enum's clause is not recorded",
         "struct S {}\nenum E<T> {}", "S struct A.swift\nE enum A.swift\n"},
        {"each generic parameter and constraint its own name",
         R"(struct S<K: Hashable, V: P & Q> {})",
         "S struct A.swift\n"
         "  <> K use(genericParameter, \"K\") @A.swift:1\n"
         "  <> Hashable use(genericParameter, \"K\") @A.swift:1\n"
         "  <> V use(genericParameter, \"K\") @A.swift:1\n"
         "  <> P use(genericParameter, \"K\") @A.swift:1\n"
         "  <> Q use(genericParameter, \"K\") @A.swift:1\n"},
        {"two declarations of one name", "struct A { class X {} }\nstruct B { class X {} }",
         "A struct A.swift\nA.X class A.swift\nB struct A.swift\nB.X class A.swift\n"},
        {"an actor is a class", "class A {}\nactor B: P {}",
         "A class A.swift\nP unknown A.swift\nB class A.swift\n  -> P inheritance @A.swift:2\n"},
        {"comments are not part of names", "class A: B /* base */, P // note\n{}",
         "B unknown A.swift\nP unknown A.swift\nA class A.swift\n"
         "  -> B inheritance @A.swift:1\n  -> P inheritance @A.swift:1\n"},
    };
    expectDumps(std::begin(cases), std::end(cases));
}

TEST(TypeDeclarations, EnumCaseElementsDependOnTheirAssociatedValues) {
    // Associated values are recorded like method parameters, with the text of the whole element as
    // the name. That text includes the comma after an element, so the first row expects
    // \"success(Value),\" with a comma and \"failure(Error)\" without. An element with several
    // types repeats its full text for each: load(url: URL, into: [Key: Item]?) gives three lines.
    // Comments are removed from the text, yet the line number is still that of the element.
    const Case cases[] = {
        {"one dependency per element, named after its text",
         "enum Result {\n    case success(Value), failure(Error)\n}",
         "Value unknown A.swift\nError unknown A.swift\nResult enum A.swift\n"
         "  -> Value use(methodParameter, \"success(Value),\") @A.swift:2\n"
         "  -> Error use(methodParameter, \"failure(Error)\") @A.swift:2\n"},
        {"labels and sugar", "enum E { case load(url: URL, into: [Key: Item]?) }",
         "URL unknown A.swift\nKey unknown A.swift\nItem unknown A.swift\nE enum A.swift\n"
         "  -> URL use(methodParameter, \"load(url: URL, into: [Key: Item]?)\") @A.swift:1\n"
         "  -> Key use(methodParameter, \"load(url: URL, into: [Key: Item]?)\") @A.swift:1\n"
         "  -> Item use(methodParameter, \"load(url: URL, into: [Key: Item]?)\") @A.swift:1\n"},
        {"raw values and plain cases record nothing", "enum E: Int { case a = 1, b }",
         "Int unknown A.swift\nE enum A.swift\n  -> Int inheritance @A.swift:1\n"},
        {"no dependency of an enum on itself", "indirect enum Tree { case node(Tree, Tree) }",
         "Tree enum A.swift\n"},
        {"comments are not part of the element text",
         "enum E {\n    // the two ways\n    case a(Value), // first\n         b(Other)\n}",
         "Value unknown A.swift\nOther unknown A.swift\nE enum A.swift\n"
         "  -> Value use(methodParameter, \"a(Value),\") @A.swift:3\n"
         "  -> Other use(methodParameter, \"b(Other)\") @A.swift:4\n"},
    };
    expectDumps(std::begin(cases), std::end(cases));
}

// Records go to the innermost enclosing declaration, not to whatever entity was made last.
TEST(TypeDeclarations, RecordsGoToTheEnclosingDeclarationNotTheLastEntity) {
    const Case cases[] = {
        {"case after a nested struct", "enum Shape { struct Box {}; case dot(Point) }",
         "Shape.Box struct A.swift\nPoint unknown A.swift\nShape enum A.swift\n"
         "  -> Point use(methodParameter, \"dot(Point)\") @A.swift:1\n"},
        {"case naming the nested type", "enum Shape { struct Point {}; case dot(Point) }",
         "Shape.Point struct A.swift\nShape.Point unknown A.swift\nShape enum A.swift\n"
         "  -> Shape.Point use(methodParameter, \"dot(Point)\") @A.swift:1\n"},
        {"extension of a type declared before another",
         "class Foo {}\nclass Baz {}\nextension Foo: Bar {}",
         "Baz class A.swift\nBar unknown A.swift\nFoo class A.swift\n"
         "  -> Bar inheritance @A.swift:3\n"},
        {"extension after a nested enum",
         "struct S {\n    enum CodingKeys: String, CodingKey { case a }\n}\nextension S: Codable "
         "{}",
         "String unknown A.swift\nCodingKey unknown A.swift\nS.CodingKeys enum A.swift\n"
         "  -> String inheritance @A.swift:2\n  -> CodingKey inheritance @A.swift:2\n"
         "Codable unknown A.swift\nS struct A.swift\n  -> Codable inheritance @A.swift:4\n"},
        {"nested type inside an extension", "extension Foo { struct Bar: P {} }",
         "Foo unknown A.swift\nP unknown A.swift\nFoo.Bar struct A.swift\n"
         "  -> P inheritance @A.swift:1\n"},
    };
    expectDumps(std::begin(cases), std::end(cases));
}

TEST(TypeDeclarations, PublishEveryVisitedDeclarationInWalkOrder) {
    // The enum and its case each start a new line, so the line numbers reveal the order in which
    // the locations arrive.
    const VisitorRun run = runVisitor("class A: B {\n  enum E {\n    case x(Int)\n  }\n}");
    std::string lines;
    // Each text is followed by a space, including the last, hence the space at the end of the
    // expected string.
    for (const auto& location : run.locations)
        lines += locationText(location) + " ";
    // class, its inheritance clause, the enum, its case element
    EXPECT_EQ(lines, "@A.swift:1 @A.swift:1 @A.swift:2 @A.swift:3 ");
}

TEST(TypeDeclarations, WithoutFileUrlNothingCarriesAFileName) {
    // Passing nullopt replaces the default file name. The dump then shows a dash for the file, and
    // the location keeps its line number alone.
    const VisitorRun run = runVisitor("class A: B {}", std::nullopt);
    EXPECT_EQ(dump(run.entities), "B unknown -\nA class -\n  -> B inheritance @:1\n");
    // Stops the test here if nothing was published, since front() on an empty list is undefined.
    ASSERT_FALSE(run.locations.empty());
    EXPECT_FALSE(run.locations.front().filename);
}
