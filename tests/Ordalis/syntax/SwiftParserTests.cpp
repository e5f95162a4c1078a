#include "syntax/Syntax.h"

#include <gtest/gtest.h>

namespace ordalis::syntax {
namespace {

TEST(SwiftParserTests, ParsesAClassIntoItsDeclaration) {
    SwiftParser parser;
    auto tree = parser.parse("class A<T>: B, P {}");
    ASSERT_TRUE(tree.ok());
    auto decl = tree->root().statements().at(0).as<ClassDecl>();
    ASSERT_TRUE(decl);
    EXPECT_EQ(decl.name().text(), "A");
    EXPECT_EQ(decl.inheritanceClause().inheritedTypes().size(), 2u);
    EXPECT_FALSE(tree->hasSyntaxErrors());
}

} // namespace
} // namespace ordalis::syntax
