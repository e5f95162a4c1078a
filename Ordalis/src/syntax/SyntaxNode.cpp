/*
 * Answers questions about a node by looking up its record in the tree through a pointer and an
 * index, so the tree must outlive the handle and the views it returns. A null handle gives neutral
 * answers such as None, 0 or empty text. A node covers the tokens from firstToken up to, but not
 * including, endToken; offsets and texts are worked out from the token records at the two ends of
 * that range.
 */
#include "syntax/SyntaxNode.h"

#include "syntax/SyntaxTree.h"

namespace ordalis::syntax {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

SyntaxKind SyntaxNode::kind() const {
    return m_tree ? m_tree->nodeRecord(m_index).kind : SyntaxKind::Unknown;
}

ChildRole SyntaxNode::role() const {
    return m_tree ? m_tree->nodeRecord(m_index).role : ChildRole::None;
}

std::string_view SyntaxNode::grammarType() const {
    if (!m_tree)
        return {};
    const char* type = m_tree->nodeRecord(m_index).grammarType;
    // A string_view must not be built from a null pointer, so a node without a grammar type gives
    // an empty one.
    return type ? std::string_view(type) : std::string_view();
}

TokenKind SyntaxNode::tokenKind() const {
    return m_tree ? m_tree->nodeRecord(m_index).tokenKind : TokenKind::None;
}

bool SyntaxNode::isMissing() const {
    // This test must also turn away null handles, since m_tree is used unchecked below.
    if (!isToken())
        return false;
    const auto& record = m_tree->nodeRecord(m_index);
    return m_tree->tokenRecord(record.firstToken).missing;
}

bool SyntaxNode::containsError() const {
    return m_tree && m_tree->nodeRecord(m_index).containsError;
}

SyntaxNode SyntaxNode::parent() const {
    if (!m_tree)
        return {};
    std::uint32_t parent = m_tree->nodeRecord(m_index).parent;
    // The root is recorded as its own parent, so equal indexes mean there is none.
    return parent == m_index ? SyntaxNode() : m_tree->node(parent);
}

std::size_t SyntaxNode::childCount() const {
    return m_tree ? m_tree->nodeRecord(m_index).childCount : 0;
}

SyntaxNode SyntaxNode::child(std::size_t index) const {
    if (!m_tree)
        return {};
    const auto& record = m_tree->nodeRecord(m_index);
    if (index >= record.childCount)
        return {};
    // Child indexes sit in a table of the tree, where this node's run starts at childBegin: with
    // childBegin 10, child 2 is entry 12.
    return m_tree->node(m_tree->childIndex(record.childBegin + std::uint32_t(index)));
}

// The first match in child order wins; without one the result is a null handle, which callers can
// go on querying.
SyntaxNode SyntaxNode::childWithRole(ChildRole role) const {
    for (SyntaxNode node : children()) {
        if (node.role() == role)
            return node;
    }
    return {};
}

SyntaxNode SyntaxNode::firstChild(SyntaxKind kind) const {
    for (SyntaxNode node : children()) {
        if (node.kind() == kind)
            return node;
    }
    return {};
}

std::vector<SyntaxNode> SyntaxNode::nodeChildren() const {
    std::vector<SyntaxNode> result;
    for (SyntaxNode node : children()) {
        if (!node.isToken())
            result.push_back(node);
    }
    return result;
}

SyntaxNode SyntaxNode::firstToken() const {
    if (!m_tree)
        return {};
    const auto& record = m_tree->nodeRecord(m_index);
    // Equal bounds mean the node covers no tokens, and firstToken then belongs to whatever follows
    // it.
    if (record.firstToken == record.endToken)
        return {};
    return m_tree->node(m_tree->tokenRecord(record.firstToken).node);
}

SyntaxNode SyntaxNode::lastToken() const {
    if (!m_tree)
        return {};
    const auto& record = m_tree->nodeRecord(m_index);
    // Without this test, endToken - 1 would name a token before the node, or wrap around at 0.
    if (record.firstToken == record.endToken)
        return {};
    return m_tree->node(m_tree->tokenRecord(record.endToken - 1).node);
}

std::uint32_t SyntaxNode::startOffset() const {
    if (!m_tree)
        return 0;
    const auto& record = m_tree->nodeRecord(m_index);
    // A node without tokens is placed at the start of the token that follows it, or at the end of
    // the source when none does.
    if (record.firstToken < m_tree->tokenCount())
        return m_tree->tokenRecord(record.firstToken).start;
    return std::uint32_t(m_tree->source().size());
}

std::uint32_t SyntaxNode::fullStartOffset() const {
    if (!m_tree)
        return 0;
    const auto& record = m_tree->nodeRecord(m_index);
    // The leading trivia found at firstToken would belong to the following token, so an empty node
    // starts at its plain offset.
    if (record.firstToken == record.endToken)
        return startOffset();
    return m_tree->tokenRecord(record.firstToken).leadingStart;
}

std::uint32_t SyntaxNode::endOffset() const {
    if (!m_tree)
        return 0;
    const auto& record = m_tree->nodeRecord(m_index);
    // Start and end coincide for an empty node, which makes text() empty.
    if (record.firstToken == record.endToken)
        return startOffset();
    return m_tree->tokenRecord(record.endToken - 1).end;
}

std::string_view SyntaxNode::text() const {
    if (!m_tree)
        return {};
    std::uint32_t start = startOffset();
    // Runs from the first token's start to the last token's end, so comments between tokens are
    // included but the outer trivia is not.
    return m_tree->source().substr(start, endOffset() - start);
}

std::string_view SyntaxNode::fullText() const {
    if (!m_tree)
        return {};
    const auto& record = m_tree->nodeRecord(m_index);
    if (record.firstToken == record.endToken)
        return {};
    // Widens the range to the outer trivia on both sides, as recorded with the first and last
    // tokens.
    std::uint32_t start = m_tree->tokenRecord(record.firstToken).leadingStart;
    std::uint32_t end = m_tree->tokenRecord(record.endToken - 1).trailingEnd;
    return m_tree->source().substr(start, end - start);
}

// Removes only white space from the ends of fullText(), so a comment in the outer trivia stays,
// unlike in text().
std::string_view SyntaxNode::trimmedText() const {
    std::string_view text = fullText();
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view SyntaxNode::leadingTrivia() const {
    if (!m_tree)
        return {};
    std::uint32_t start = fullStartOffset();
    // For an empty node both offsets are equal, so this gives an empty view.
    return m_tree->source().substr(start, startOffset() - start);
}

std::string_view SyntaxNode::trailingTrivia() const {
    if (!m_tree)
        return {};
    const auto& record = m_tree->nodeRecord(m_index);
    if (record.firstToken == record.endToken)
        return {};
    const auto& last = m_tree->tokenRecord(record.endToken - 1);
    // Measured from the last token alone; trivia between inner tokens is not part of it.
    return m_tree->source().substr(last.end, last.trailingEnd - last.end);
}

unsigned SyntaxNode::line() const {
    // Taken at the first token, not at the leading trivia, so a comment above a declaration does
    // not shift its line. Lines count from 1, so 0 marks a null handle.
    return m_tree ? m_tree->lineOfOffset(startOffset()) : 0;
}

unsigned SyntaxNode::column() const {
    return m_tree ? m_tree->columnOfOffset(startOffset()) : 0;
}

} // namespace ordalis::syntax
