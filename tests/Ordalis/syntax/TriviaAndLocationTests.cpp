/*
 * Pins down where comments, blanks and line breaks go in the tree, and which lines and columns
 * nodes report. A line break and the comment lines after it lead the next token, while a comment
 * that follows a token on the same line trails that token. The tests see this through the text
 * methods: text() leaves out the outer trivia, fullText() includes it, and trimmedText() keeps
 * comments but drops the outer whitespace. Identifiers come from a collecting visitor,
 * declarations mostly from firstOfKind.
 */
#include "Ordalis/syntax/SyntaxTestSupport.h"

#include "syntax/Syntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ordalis::syntax {
namespace {

// Every identifier expression of a snippet, in walk order.
class IdentifierCollector final : public SyntaxVisitor {
public:
    std::vector<IdentifierExpr> found;

protected:
    VisitAction visitIdentifierExpr(const IdentifierExpr& node) override {
        found.push_back(node);
        return VisitAction::VisitChildren;
    }
};

// Returns the nodes in walk order, so tests can pick them by index. The callers keep the tree in
// scope for as long as they read them.
std::vector<IdentifierExpr> identifiers(const SyntaxTree& tree) {
    IdentifierCollector collector;
    collector.walk(tree.root());
    return collector.found;
}

TEST(TriviaAndLocationTests, CommentOnThePreviousLineLeadsTheNextToken) {
    SwiftParser parser;
    auto tree = parser.parse("func f() {\n    // make one\n    Foo()\n}\n");
    ASSERT_TRUE(tree.ok());
    auto found = identifiers(*tree);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].leadingTrivia(), "\n    // make one\n    ");
    EXPECT_EQ(found[0].fullText(), "\n    // make one\n    Foo");
    EXPECT_EQ(found[0].trimmedText(), "// make one\n    Foo");
    EXPECT_EQ(found[0].text(), "Foo");
    EXPECT_EQ(found[0].line(), 3u);
}

TEST(TriviaAndLocationTests, CommentAfterATokenOnItsLineTrailsIt) {
    SwiftParser parser;
    auto tree = parser.parse("func f() {\n    x = y // note\n    z\n}");
    ASSERT_TRUE(tree.ok());
    auto found = identifiers(*tree);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].trimmedText(), "x");
    EXPECT_EQ(found[1].trailingTrivia(), " // note");
    EXPECT_EQ(found[1].trimmedText(), "y // note");
    // The line break after the comment starts the next token's leading trivia.
    EXPECT_EQ(found[2].leadingTrivia(), "\n    ");
}

TEST(TriviaAndLocationTests, BlockCommentOnTheLineTrailsAndTheFullTextCoversIt) {
    SwiftParser parser;
    auto tree = parser.parse("struct S {\n  var a = 1 /* one */\n}");
    ASSERT_TRUE(tree.ok());
    auto decl = firstOfKind(tree->root(), SyntaxKind::VariableDecl);
    // The line break before `}` isn't included, as it leads the brace.
    EXPECT_EQ(decl.fullText(), "\n  var a = 1 /* one */");
    EXPECT_EQ(decl.trimmedText(), "var a = 1 /* one */");
}

TEST(TriviaAndLocationTests, LinesCountLfCrlfAndCrLineEnds) {
    struct Case {
        const char* name;
        std::string source;
    };
    const Case cases[] = {
        {"LF", "let a = 1\n\n  func f() {}\n"},
        {"CRLF", "let a = 1\r\n\r\n  func f() {}\r\n"},
        {"CR", "let a = 1\r\r  func f() {}\r"},
    };
    SwiftParser parser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tree = parser.parse(c.source);
        ASSERT_TRUE(tree.ok());
        EXPECT_FALSE(tree->hasSyntaxErrors());
        auto statements = tree->root().statements();
        ASSERT_EQ(statements.size(), 2u);
        EXPECT_EQ(statements[0].line(), 1u);
        EXPECT_EQ(statements[1].as<FunctionDecl>().name().text(), "f");
        EXPECT_EQ(statements[1].line(), 3u);
        // Columns start at 1, so two spaces put `func` at 3.
        EXPECT_EQ(statements[1].column(), 3u);
    }
}

TEST(TriviaAndLocationTests, DeclarationStartsAtItsFirstAttributeOrModifier) {
    SwiftParser parser;
    auto tree =
        parser.parse("// header\n\n@objc\npublic\nfinal class A {\n  private\n  func f() {}\n}");
    ASSERT_TRUE(tree.ok());
    EXPECT_EQ(firstOfKind(tree->root(), SyntaxKind::ClassDecl).line(), 3u);
    EXPECT_EQ(firstOfKind(tree->root(), SyntaxKind::FunctionDecl).line(), 6u);
}

TEST(TriviaAndLocationTests, DirectiveLinesAreNeitherTokensNorTrivia) {
    SwiftParser parser;
    auto tree = parser.parse("class C {\n#if DEBUG // debug only\n  var a = 1\n#else\n  var b = 2\n"
                             "#endif\n}\n");
    ASSERT_TRUE(tree.ok());
    EXPECT_FALSE(tree->hasSyntaxErrors());
    auto members = firstOfKind(tree->root(), SyntaxKind::MemberBlock).as<MemberBlock>().members();
    ASSERT_EQ(members.size(), 2u);
    // The `#if` line and its comment are left out of the trivia, though line numbers still count
    // that line.
    EXPECT_EQ(members[0].leadingTrivia(), "\n  ");
    EXPECT_EQ(members[0].line(), 3u);
    EXPECT_EQ(members[0].trailingTrivia(), "");
    EXPECT_EQ(members[1].trimmedText(), "var b = 2");
    EXPECT_EQ(members[1].line(), 5u);
    // The enclosing declaration's text is the source as written, directives included.
    EXPECT_NE(firstOfKind(tree->root(), SyntaxKind::ClassDecl).text().find("#if DEBUG"),
              std::string_view::npos);
}

TEST(TriviaAndLocationTests, NullNodesAnswerEmpty) {
    SyntaxNode none;
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(none.text(), "");
    EXPECT_EQ(none.fullText(), "");
    EXPECT_EQ(none.childCount(), 0u);
    EXPECT_TRUE(none.parent().isNull());
    EXPECT_TRUE(none.as<ClassDecl>().name().isNull());
    // Real lines start at 1, so 0 can't be mistaken for a position.
    EXPECT_EQ(none.line(), 0u);
}

} // namespace
} // namespace ordalis::syntax
