#pragma once

#include "syntax/ChildRole.h"
#include "syntax/SyntaxKind.h"
#include "syntax/TokenKind.h"

#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

namespace ordalis::syntax {

class SyntaxTree;

/// A handle on one node of a `SyntaxTree`: two words, copied freely. It borrows the tree, which
/// must outlive every handle into it. A default-constructed handle is null: every accessor of a
/// null handle answers null, empty text or 0, so chains such as `decl.name().text()` need no
/// checks in between. Not thread-safe beyond what the tree is (read-only use from any thread).
///
/// Texts are views into the tree's source text. The *full text* of a node runs from the leading
/// trivia of its first token to the trailing trivia of its last token; a token's trailing trivia
/// is the white space and comments after it on its own line (up to, not including, the line
/// break), its leading trivia is the rest of the gap before it.
class SyntaxNode {
public:
    SyntaxNode() = default;

    /// Whether this handle refers to a node.
    explicit operator bool() const { return m_tree != nullptr; }
    bool isNull() const { return m_tree == nullptr; }

    SyntaxKind kind() const;
    /// The part this node plays in its parent (`ChildRole::None` for most).
    ChildRole role() const;
    /// For `Unknown` and `Error` nodes and tokens: the grammar's name of the construct
    /// ("if_statement", "ERROR", "simple_identifier"); empty otherwise.
    std::string_view grammarType() const;

    bool isToken() const { return kind() == SyntaxKind::Token; }
    /// `TokenKind::None` for nodes that are not tokens.
    TokenKind tokenKind() const;
    /// A token the parser inserted to recover from an error; its text is empty.
    bool isMissing() const;
    /// Whether this node or a descendant is an `Error` node or a missing token.
    bool containsError() const;

    /// The parent; null at the root.
    SyntaxNode parent() const;
    std::size_t childCount() const;
    /// The direct child at `index` (0-based, source order); null when out of range.
    SyntaxNode child(std::size_t index) const;
    /// The first direct child with this role or kind; null when there is none.
    SyntaxNode childWithRole(ChildRole role) const;
    SyntaxNode firstChild(SyntaxKind kind) const;
    /// The first token of this node; null for a node without tokens (an empty list).
    SyntaxNode firstToken() const;
    SyntaxNode lastToken() const;

    class ChildIterator;
    class ChildRange;
    /// The direct children in source order, tokens included.
    ChildRange children() const;
    /// The direct children that are of view type `T` (`T::matches(kind)`), in order.
    template <typename T> std::vector<T> childrenAs() const;
    /// The direct children that are not tokens, in order.
    std::vector<SyntaxNode> nodeChildren() const;

    /// Source text without the node's outer trivia: from its first token's start to its last
    /// token's end. For a token, the token's own text.
    std::string_view text() const;
    /// Source text with the leading trivia of the first and the trailing trivia of the last token.
    std::string_view fullText() const;
    /// `fullText()` with white space and line breaks removed at both ends (comments stay).
    std::string_view trimmedText() const;
    std::string_view leadingTrivia() const;
    std::string_view trailingTrivia() const;

    /// 1-based line of the node's first token (a declaration begins at its first attribute or
    /// modifier), counting LF, CRLF and CR line ends. For a node without tokens, the line of the
    /// next token (or of the end of the file).
    unsigned line() const;
    /// 1-based column, in bytes, of the node's first token.
    unsigned column() const;
    /// Byte offsets into the source: first token's start, full-text start, last token's end.
    std::uint32_t startOffset() const;
    std::uint32_t fullStartOffset() const;
    std::uint32_t endOffset() const;

    /// View as `T`; null when the kind does not match.
    template <typename T> T as() const { return T(*this); }
    template <typename T> bool is() const { return !isNull() && T::matches(kind()); }

    const SyntaxTree* tree() const { return m_tree; }
    /// Index of the node in its tree; stable for the tree's lifetime.
    std::uint32_t index() const { return m_index; }

    friend bool operator==(const SyntaxNode& a, const SyntaxNode& b) {
        return a.m_tree == b.m_tree && a.m_index == b.m_index;
    }

protected:
    /// For typed views: keeps `node` when `keep`, null otherwise.
    SyntaxNode(const SyntaxNode& node, bool keep)
        : m_tree(keep ? node.m_tree : nullptr)
        , m_index(keep ? node.m_index : 0) {}

    /// The child with this role as view `T` (null when absent or of another kind).
    template <typename T> T roleAs(ChildRole role) const { return T(childWithRole(role)); }

private:
    friend class SyntaxTree;
    SyntaxNode(const SyntaxTree* tree, std::uint32_t index)
        : m_tree(tree)
        , m_index(index) {}

    const SyntaxTree* m_tree = nullptr;
    std::uint32_t m_index = 0;
};

/// Iterates the direct children of a node.
class SyntaxNode::ChildIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = SyntaxNode;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = SyntaxNode;

    ChildIterator() = default;
    ChildIterator(SyntaxNode parent, std::size_t position)
        : m_parent(parent)
        , m_position(position) {}
    SyntaxNode operator*() const { return m_parent.child(m_position); }
    ChildIterator& operator++() {
        ++m_position;
        return *this;
    }
    ChildIterator operator++(int) {
        ChildIterator old = *this;
        ++m_position;
        return old;
    }
    friend bool operator==(const ChildIterator& a, const ChildIterator& b) {
        return a.m_position == b.m_position;
    }

private:
    SyntaxNode m_parent;
    std::size_t m_position = 0;
};

class SyntaxNode::ChildRange {
public:
    explicit ChildRange(SyntaxNode parent)
        : m_parent(parent) {}
    ChildIterator begin() const { return ChildIterator(m_parent, 0); }
    ChildIterator end() const { return ChildIterator(m_parent, m_parent.childCount()); }
    std::size_t size() const { return m_parent.childCount(); }

private:
    SyntaxNode m_parent;
};

inline SyntaxNode::ChildRange SyntaxNode::children() const {
    return ChildRange(*this);
}

template <typename T> std::vector<T> SyntaxNode::childrenAs() const {
    std::vector<T> result;
    for (SyntaxNode child : children()) {
        if (T::matches(child.kind()))
            result.push_back(T(child));
    }
    return result;
}

/// Base of the typed views (`ClassDecl`, `IdentifierType`, ...): a `SyntaxNode` that is null
/// unless the node's kind matches `Derived::matches`.
template <typename Derived> class TypedSyntax : public SyntaxNode {
public:
    TypedSyntax() = default;
    explicit TypedSyntax(const SyntaxNode& node)
        : SyntaxNode(node, !node.isNull() && Derived::matches(node.kind())) {}
};

} // namespace ordalis::syntax
