/*
 * Checks the text of a syntax node with its comments removed, as commentFreeText renders it from a
 * parsed statement. Comment marks inside string literals are content and stay.
 */
#include "syntax/CommentFreeText.h"

#include "syntax/parser/SwiftParser.h"
#include "syntax/SyntaxTree.h"

#include <gtest/gtest.h>

#include <string>

using namespace ordalis::syntax;

namespace {

// The comment-free text of the first top-level statement.
std::string firstStatementText(const std::string& source) {
    SwiftParser parser;
    auto tree = parser.parse(source);
    EXPECT_TRUE(tree.ok());
    // The placeholder makes a failed parse show up as a mismatch instead of reading the front of
    // an empty list.
    if (!tree.ok() || tree->root().statements().empty())
        return "<none>";
    return commentFreeText(tree->root().statements().front());
}

} // namespace

TEST(CommentFreeText, LeavesOutCommentsAndOuterTrivia) {
    const struct {
        std::string source;
        // A gap that held a comment shrinks to one space, or to a line break and one space; a gap
        // without a comment keeps its spacing exactly.
        std::string expected;
    } cases[] = {
        {"// before\nlet a = 1 // after", "let a = 1"},
        {"let a = /* one */ 1", "let a = 1"},
        {"let a = [1, // first\n         2]", "let a = [1,\n 2]"},
        {"let a = [1,\n         2]", "let a = [1,\n         2]"},
        {"let s = \"// not a comment\"", "let s = \"// not a comment\""},
        {"let a = /* outer /* nested */ still */ 1", "let a = 1"},
        {"let a = 1\r\n", "let a = 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(firstStatementText(c.source), c.expected);
    }
    EXPECT_EQ(commentFreeText(SyntaxNode()), "");
}
