#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/WorkBudget.h"
#include "syntax/views/decls/SourceFileSyntax.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ordalis::syntax {

/// The owned syntax tree of one Swift source file: the source text, the nodes and the tokens
/// with their trivia. Built by `SwiftParser`; move-only. Handles (`SyntaxNode` and the typed
/// views) borrow the tree and must not outlive it. Read-only after construction, so it may be
/// read from several threads at once.
class SyntaxTree {
public:
    SyntaxTree(SyntaxTree&&) noexcept = default;
    SyntaxTree& operator=(SyntaxTree&&) noexcept = default;
    SyntaxTree(const SyntaxTree&) = delete;
    SyntaxTree& operator=(const SyntaxTree&) = delete;
    ~SyntaxTree();

    /// The `SourceFile` root node.
    SourceFile root() const;
    /// The source text exactly as given (compiler directives included).
    std::string_view source() const { return m_source; }

    /// Whether the parser had to recover anywhere (an `Error` node or a missing token).
    bool hasSyntaxErrors() const;
    /// The work the walks of this tree may still take (`SyntaxVisitor::walk` stops when it is
    /// spent); the parser gives it in proportion to the tree. Unlimited by default. Shared by
    /// every walk of the tree, which is why a const tree hands it out.
    WorkBudget& walkBudget() const { return m_walkBudget; }
    void setWalkBudget(WorkBudget budget) { m_walkBudget = budget; }
    /// 1-based line of a byte offset, counting LF, CRLF and CR line ends; offsets past the end
    /// give the last line.
    unsigned lineOfOffset(std::uint32_t offset) const;
    /// 1-based column, in bytes, of a byte offset.
    unsigned columnOfOffset(std::uint32_t offset) const;
    std::size_t nodeCount() const { return m_nodes.size(); }
    std::size_t tokenCount() const { return m_tokens.size(); }

    /// A text dump as an S-expression, for tests: `(Kind child ...)` per node, `"text"` per
    /// token, `role:` before children with a role, `<grammar_type>` for unknown constructs,
    /// `MISSING` for missing tokens. One node per line, indented by depth, when `multiline`.
    std::string dump(bool multiline = false) const;
    /// The same for one subtree.
    static std::string dump(const SyntaxNode& node, bool multiline = false);

    /// Storage, for `SwiftParser`'s builder and `SyntaxNode`; not for other users.
    struct NodeRecord {
        SyntaxKind kind = SyntaxKind::Unknown;
        ChildRole role = ChildRole::None;
        TokenKind tokenKind = TokenKind::None;
        bool containsError = false;
        std::uint32_t parent = 0;     ///< the root is its own parent
        std::uint32_t childBegin = 0; ///< into `children`
        std::uint32_t childCount = 0;
        std::uint32_t firstToken = 0; ///< token range [firstToken, endToken)
        std::uint32_t endToken = 0;
        const char* grammarType = nullptr; ///< static strings of the grammar
    };
    struct TokenRecord {
        std::uint32_t start = 0; ///< token text [start, end)
        std::uint32_t end = 0;
        std::uint32_t leadingStart = 0; ///< full text [leadingStart, trailingEnd)
        std::uint32_t trailingEnd = 0;
        std::uint32_t node = 0; ///< the token's node
        bool missing = false;
    };
    struct Storage {
        std::string source;
        std::vector<NodeRecord> nodes;
        std::vector<std::uint32_t> children;
        std::vector<TokenRecord> tokens;
        std::vector<std::uint32_t> lineStarts; ///< byte offset of each line's first byte
        bool hasSyntaxErrors = false;
    };
    explicit SyntaxTree(Storage storage);

    const NodeRecord& nodeRecord(std::uint32_t index) const { return m_nodes[index]; }
    const TokenRecord& tokenRecord(std::uint32_t index) const { return m_tokens[index]; }
    std::uint32_t childIndex(std::uint32_t position) const { return m_children[position]; }
    SyntaxNode node(std::uint32_t index) const { return SyntaxNode(this, index); }

private:
    std::string m_source;
    std::vector<NodeRecord> m_nodes;
    std::vector<std::uint32_t> m_children;
    std::vector<TokenRecord> m_tokens;
    std::vector<std::uint32_t> m_lineStarts;
    bool m_hasSyntaxErrors = false;
    mutable WorkBudget m_walkBudget;
};

} // namespace ordalis::syntax
