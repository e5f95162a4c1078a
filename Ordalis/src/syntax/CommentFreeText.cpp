/*
 * Rebuilds a node's text without comments by copying its tokens as written and reducing the gaps
 * between them. Only gaps between two tokens are visited, so trivia before the first and after the
 * last token stays out.
 */
#include "syntax/CommentFreeText.h"

#include "syntax/SyntaxTree.h"

#include <string_view>

namespace ordalis::syntax {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isBreak(char c) {
    return c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// A gap between two tokens holds only trivia; keep its white space, and where something else
// was left out, one blank at most between line breaks.
void appendGap(std::string_view gap, std::string& text) {
    bool clean = true;
    for (char c : gap)
        clean = clean && (isBlank(c) || isBreak(c));
    // A gap of white space alone keeps its indentation and repeated blanks exactly.
    if (clean) {
        text.append(gap);
        return;
    }
    bool pendingBlank = false;
    for (char c : gap) {
        if (isBreak(c)) {
            text.push_back(c);
            // Blanks and comment text before a break are dropped. A gap of one blank, "// note", a
            // break and four blanks becomes the break and one blank.
            pendingBlank = false;
        } else {
            pendingBlank = true;
        }
    }
    if (pendingBlank)
        text.push_back(' ');
}

} // namespace

std::string commentFreeText(const SyntaxNode& node) {
    if (node.isNull())
        return {};
    const SyntaxTree& tree = *node.tree();
    const SyntaxTree::NodeRecord& record = tree.nodeRecord(node.index());
    const std::string_view source = tree.source();
    std::string text;
    for (std::uint32_t token = record.firstToken; token < record.endToken; ++token) {
        const SyntaxTree::TokenRecord& current = tree.tokenRecord(token);
        if (token > record.firstToken) {
            const std::uint32_t gapStart = tree.tokenRecord(token - 1).end;
            // Touching tokens have no gap, and the test keeps the unsigned length from wrapping.
            if (current.start > gapStart)
                appendGap(source.substr(gapStart, current.start - gapStart), text);
        }
        text.append(source.substr(current.start, current.end - current.start));
    }
    return text;
}

} // namespace ordalis::syntax
