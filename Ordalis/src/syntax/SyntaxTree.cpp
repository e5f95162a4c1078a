/*
 * Answers questions about a finished tree: its root, whether it holds errors, the line and column
 * of a byte offset, and a text dump. The constructor moves the storage in, and the const methods
 * then only read it. Node 0 is the root, so an empty node list gives a null root, no errors and an
 * empty dump. The dump reads nodes through handles and keeps a stack of its own in place of
 * recursion.
 */
#include "syntax/SyntaxTree.h"

#include <algorithm>
#include <utility>

namespace ordalis::syntax {

SyntaxTree::SyntaxTree(Storage storage)
    : m_source(std::move(storage.source))
    , m_nodes(std::move(storage.nodes))
    , m_children(std::move(storage.children))
    , m_tokens(std::move(storage.tokens))
    , m_lineStarts(std::move(storage.lineStarts)) {}

SyntaxTree::~SyntaxTree() = default;

SourceFile SyntaxTree::root() const {
    return m_nodes.empty() ? SourceFile() : SourceFile(node(0));
}

bool SyntaxTree::hasSyntaxErrors() const {
    // Only the root's flag is read, so the answer relies on the builder having carried
    // `containsError` up from the descendants.
    return !m_nodes.empty() && m_nodes[0].containsError;
}

unsigned SyntaxTree::lineOfOffset(std::uint32_t offset) const {
    // The number of line starts at or before `offset` is the 1-based line: with starts 0, 10 and
    // 25, offset 10 gives 2. The lower bound of 1 covers an empty table.
    auto after = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), offset);
    return unsigned(std::max<std::ptrdiff_t>(after - m_lineStarts.begin(), 1));
}

unsigned SyntaxTree::columnOfOffset(std::uint32_t offset) const {
    unsigned line = lineOfOffset(offset);
    std::uint32_t start = m_lineStarts.empty() ? 0 : m_lineStarts[line - 1];
    // `min` keeps the unsigned subtraction from wrapping. With a line start of 10, offset 12 gives
    // column 3.
    return unsigned(offset - std::min(offset, start)) + 1;
}

std::string SyntaxTree::dump(bool multiline) const {
    return dump(root(), multiline);
}

namespace {

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    out += '"';
}

void appendOpening(std::string& out, const SyntaxNode& node, bool withRole) {
    if (withRole && node.role() != ChildRole::None)
        out.append(childRoleName(node.role())).append(":");
    if (node.isToken()) {
        if (node.isMissing())
            out += "MISSING";
        appendQuoted(out, node.text());
        // A token opens no parenthesis, which is why `dump` pushes no closing entry for it.
        return;
    }
    out += '(';
    out += syntaxKindName(node.kind());
    if (node.kind() == SyntaxKind::Unknown || node.kind() == SyntaxKind::Error) {
        out += " <";
        out += node.grammarType();
        out += '>';
    }
}

} // namespace

std::string SyntaxTree::dump(const SyntaxNode& node, bool multiline) {
    std::string out;
    if (node.isNull())
        return out;
    // Each entry is a node to open, or (child index == npos) a node to close.
    struct Entry {
        SyntaxNode node;
        bool close;
        std::size_t depth;
    };
    std::vector<Entry> pending{{node, false, 0}};
    bool first = true;
    while (!pending.empty()) {
        Entry entry = pending.back();
        pending.pop_back();
        if (entry.close) {
            out += ')';
            continue;
        }
        if (!first) {
            if (multiline)
                out.append("\n").append(entry.depth * 2, ' ');
            else
                out += ' ';
        }
        first = false;
        appendOpening(out, entry.node, entry.depth > 0);
        if (entry.node.isToken())
            continue;
        // Pushed before the children, the closing entry is popped after their whole subtrees. The
        // children go on in reverse so that they come off in source order.
        pending.push_back({entry.node, true, entry.depth});
        for (std::size_t i = entry.node.childCount(); i > 0; --i)
            pending.push_back({entry.node.child(i - 1), false, entry.depth + 1});
    }
    return out;
}

} // namespace ordalis::syntax
