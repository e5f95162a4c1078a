/*
 * Checks which type declarations of a package count as visible from outside. The first test parses
 * and walks a source with ExternalFrameworkVisitor and compares the dumped entities, and the
 * second asks isPublic directly about modifier lists.
 */
#include "Ordalis/analysis/VisitorTestSupport.h"

#include "analysis/ExternalFrameworkVisitor.h"
#include "syntax/parser/SwiftParser.h"
#include "syntax/SyntaxTree.h"
#include "syntax/views/clauses/ModifierList.h"
#include "syntax/views/decls/ClassDecl.h"

#include <gtest/gtest.h>

#include <string>

using namespace ordalis;
using namespace ordalis::testing;

namespace {

std::string publicDeclarations(const std::string& source,
                               std::optional<std::filesystem::path> fileURL = "/pkg/A.swift") {
    syntax::SwiftParser parser;
    auto tree = parser.parse(source);
    EXPECT_TRUE(tree.ok());
    // EXPECT_TRUE only notes the failure and carries on, and ASSERT_TRUE cannot be used in a
    // function that returns a value. The explicit return keeps a failed parse from being
    // dereferenced below.
    if (!tree.ok())
        return {};
    ExternalFrameworkVisitor visitor(std::move(fileURL));
    visitor.walk(tree->root());
    return dump(visitor.result());
}

} // namespace

// A type is listed when it is public or open and no enclosing type hides it: `struct C { public
// struct D {} }` gives nothing. A plain extension hides nothing, so a public member type in it
// counts. A public extension lends its access to direct members without a modifier, hence F but
// not the G inside F, and a private or internal modifier overrides it. Functions and variables are
// not listed, nested types keep their simple name, and repeated declarations stay repeated.
TEST(ExternalFrameworkVisitor, RecordsTheTypesAPackageOffers) {
    const struct {
        std::string source;
        std::string expected;
    } cases[] = {
        {"public final class A: Base { var x: Foo }", "A class A.swift\n"},
        {"open class B {}", "B class A.swift\n"},
        {"open class B { public class C {} }", "B class A.swift\nC class A.swift\n"},
        {"struct C { public struct D {} }", ""},
        {"internal class C { public struct D {} }", ""},
        {"extension E { public struct F {} }", "F struct A.swift\n"},
        {"extension E { struct F {} }", ""},
        {"public extension E { struct F { struct G {} } }", "F struct A.swift\n"},
        {"public extension E { typealias F = Int }", "F typealias A.swift\n"},
        {"public extension E { private struct F {}\n internal struct G {} }", ""},
        {"public enum G { public struct H {} }", "G enum A.swift\nH struct A.swift\n"},
        {"public struct I<T> {}", "I struct A.swift\n"},
        {"public protocol P {}\nprotocol Q {}", "P protocol A.swift\n"},
        {"public typealias J = Int", "J typealias A.swift\n"},
        {"public func k() { struct L {} }", ""},
        {"public var l = 1\npublic func k() {}", ""},
        {"public struct M {}\npublic struct M {}", "M struct A.swift\nM struct A.swift\n"},
        {"@available(iOS 13, *) public final class N {}", "N class A.swift\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(publicDeclarations(c.source), c.expected);
    }
    EXPECT_EQ(publicDeclarations("public struct S {}", std::nullopt), "S struct -\n");
}

// One public or open among several modifiers is enough, and a declaration with no modifiers is not
// public.
TEST(ExternalFrameworkVisitor, PublicTestLooksForPublicOrOpen) {
    const struct {
        std::string modifiers;
        bool expected;
    } cases[] = {
        {"public", true},    {"open", true},         {"public final", true}, {"final", false},
        {"internal", false}, {"fileprivate", false}, {"private", false},     {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modifiers);
        const Snippet snippet(c.modifiers + " class A {}");
        const auto declaration = snippet.find<syntax::ClassDecl>();
        // A failed assertion here leaves the whole test, so the cases after it do not run.
        ASSERT_FALSE(declaration.isNull());
        EXPECT_EQ(ExternalFrameworkVisitor::isPublic(declaration.modifiers()), c.expected);
    }
}
