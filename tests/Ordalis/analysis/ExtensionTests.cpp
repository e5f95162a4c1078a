/*
 * Checks which entity an extension's records land on, and where the dependencies of a generic type
 * go. The first two tests run Swift source through runVisitor and compare the dump with exact
 * text, so the order of the entities counts as much as their content. The last one walks no tree:
 * it takes syntax nodes from a Snippet and calls DependencyVisitor directly with an owner of its
 * choice.
 */
#include "Ordalis/analysis/VisitorTestSupport.h"

#include "analysis/DependencyVisitor.h"
#include "syntax/views/clauses/TypeInitializerClause.h"
#include "syntax/views/decls/TypealiasDecl.h"
#include "syntax/views/types/IdentifierType.h"

#include <gtest/gtest.h>

#include <string>

using namespace ordalis;
using namespace ordalis::testing;

// An extension reuses an entity that already exists for its type and otherwise adds one of kind
// unknown. A class declared after its extension does not replace that entry, so `extension Foo {}`
// followed by `class Foo {}` leaves two entries named Foo. Inherited types come before the type
// that names them.
TEST(Extensions, MakeTheExtendedTypeAnEntityWhenItHasNone) {
    const struct {
        const char* name;
        std::string source;
        std::string expected;
    } cases[] = {
        {"undeclared type with a conformance", "extension Foo: Codable { func f() { Bar() } }",
         "Codable unknown A.swift\nFoo unknown A.swift\n  -> Codable inheritance @A.swift:1\n"
         "  () Bar in f() @A.swift:1\n"},
        {"undeclared type without members", "extension Qux: Bar {}",
         "Bar unknown A.swift\nQux unknown A.swift\n  -> Bar inheritance @A.swift:1\n"},
        {"type declared before", "class Foo {}\nextension Foo {}", "Foo class A.swift\n"},
        {"type declared after", "extension Foo {}\nclass Foo {}",
         "Foo unknown A.swift\nFoo class A.swift\n"},
        {"two extensions of one type", "extension Foo {}\nextension Foo {}",
         "Foo unknown A.swift\n"},
        {"member and constrained extensions",
         "extension Outer.Inner {}\nextension Array where Element: Foo {}",
         "Outer.Inner unknown A.swift\nArray unknown A.swift\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VisitorRun run = runVisitor(c.source);
        EXPECT_EQ(dump(run.entities), c.expected);
        EXPECT_TRUE(run.errors.empty());
    }
    // With no file URL the entity is still made, and the dump shows a dash in place of the file
    // name.
    EXPECT_EQ(dump(runVisitor("extension Foo {}", std::nullopt).entities), "Foo unknown -\n");
}

// The extension moves Foo behind Baz, so the list ends with Foo although it was declared first.
// The nested enum's conformance to P stays with Foo.E, while Q from the second extension reaches
// Foo.
TEST(Extensions, MembersRecordOnTheExtendedTypeEvenWhenItIsNotLast) {
    const VisitorRun run = runVisitor("class Foo {}\nclass Baz {}\nextension Foo { enum E: P {} }\n"
                                      "extension Foo: Q {}");
    EXPECT_EQ(dump(run.entities),
              "Baz class A.swift\n"
              "P unknown A.swift\nFoo.E enum A.swift\n  -> P inheritance @A.swift:3\n"
              "Q unknown A.swift\n"
              "Foo class A.swift\n  -> Q inheritance @A.swift:4\n");
}

TEST(Extensions, GenericTypeDependenciesGoToTheOwner) {
    const Snippet snippet("typealias Registry = Dictionary<String, Foo>");
    const auto type = snippet.find<syntax::TypealiasDecl>().initializer().value();
    const auto identifier = type.as<syntax::IdentifierType>();
    ASSERT_FALSE(identifier.isNull());
    const auto kind =
        StructuralDependencyType::use(StructuralDependencyUseCase::genericParameter, "typealias");

    // Nothing has been appended yet, so there is no last entity to own the dependencies. The call
    // has to report failure and leave the result empty.
    DependencyVisitor empty(std::nullopt);
    EXPECT_FALSE(empty
                     .addGenericTypeDependencies(identifier.genericArgumentClause(), identifier,
                                                 kind, empty.lastEntity())
                     .ok());
    EXPECT_TRUE(empty.result().empty());

    DependencyVisitor visitor(std::filesystem::path("R.swift"));
    // No walk takes place here, so the tree that turns positions into line numbers is passed in by
    // hand.
    visitor.setLocationConverter(&snippet.tree());
    const auto owner = visitor.appendEntity("Registry", CodeEntityType::typealias);
    ASSERT_TRUE(
        visitor
            .addGenericTypeDependencies(identifier.genericArgumentClause(), identifier, kind, owner)
            .ok());
    // Dictionary lands before Registry although Registry was appended first, so the owner handle
    // must still point at Registry after that insertion. Dictionary itself gets an arrow line, its
    // arguments String and Foo get `<>` lines and no entities.
    EXPECT_EQ(dump(visitor.result()),
              "Dictionary unknown R.swift\n"
              "Registry typealias R.swift\n"
              "  -> Dictionary use(genericParameter, \"typealias\") @R.swift:1\n"
              "  <> String use(genericParameter, \"typealias\") @R.swift:1\n"
              "  <> Foo use(genericParameter, \"typealias\") @R.swift:1\n");
}
