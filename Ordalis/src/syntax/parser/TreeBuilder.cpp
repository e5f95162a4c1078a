/*
 * Rebuilds a tree-sitter tree as a SyntaxTree held in flat vectors of nodes, child indices and
 * tokens. build drives it: run takes planned items off a task stack, shape writes the plan of one
 * node into m_items, and expand turns that plan into child records and a new task. Later passes
 * over the finished vectors fill in token ranges, trivia and line starts. m_current tells the
 * shaping methods which node they fill, so it is set before each call of shape.
 */
#include "syntax/parser/TreeBuilder.h"

#include "syntax/parser/TreeBuilderKids.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

namespace ordalis::syntax {

namespace {

// Marks a node for which no token has been found yet; finishRanges replaces it with a real
// position.
constexpr std::uint32_t unset = std::numeric_limits<std::uint32_t>::max();
/// Work buffers above this many elements are released after use.
constexpr std::size_t retainedCapacity = 4096;

// Tested on the first byte only: an unnamed token such as `func` or `#selector` counts as a
// keyword, `(` or `->` as punctuation.
bool isWordByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '#' || c == '@';
}

// Unnamed grammar nodes are judged by their text, named ones by their grammar symbol or type name.
// The tests run in order and the first match wins, so a type name containing both "literal" and
// "keyword" would give Literal.
TokenKind tokenKindOf(TSNode ts, Grammar grammar, std::string_view text) {
    if (!ts_node_is_named(ts))
        return !text.empty() && isWordByte(text.front()) ? TokenKind::Keyword
                                                         : TokenKind::Punctuation;
    if (grammar == Grammar::SimpleIdentifier || grammar == Grammar::TypeIdentifier)
        return TokenKind::Identifier;
    std::string_view type = ts_node_type(ts);
    if (type.find("literal") != std::string_view::npos ||
        type.find("str_") != std::string_view::npos)
        return TokenKind::Literal;
    if (type == "custom_operator" || type == "bang")
        return TokenKind::Operator;
    if (type == "throws" || type.find("keyword") != std::string_view::npos)
        return TokenKind::Keyword;
    return TokenKind::Other;
}

} // namespace

TreeBuilder::TreeBuilder(const GrammarSymbols& symbols)
    : m_symbols(symbols) {
    // Starts on a null node just to have a cursor that can be reset; shapeDefault points it at a
    // real node before reading from it.
    m_cursor = ts_tree_cursor_new(TSNode{});
}

TreeBuilder::~TreeBuilder() {
    ts_tree_cursor_delete(&m_cursor);
}

SyntaxTree TreeBuilder::build(TSNode root, std::string source,
                              const std::vector<SourcePreparer::Span>& blanked) {
    m_storage = SyntaxTree::Storage();
    m_storage.source = std::move(source);
    m_items.clear();
    m_tasks.clear();
    m_specializedBases.clear();
    // Our nodes are about as many as tree-sitter's (a few more), and real Swift has about one
    // token per two nodes: reserving that much keeps the vectors from doubling past it (and the
    // old and the new block from being held at once).
    const std::size_t treeSitterNodes = ts_node_descendant_count(root);
    m_storage.nodes.reserve(treeSitterNodes + treeSitterNodes / 8 + 16);
    m_storage.children.reserve(treeSitterNodes + treeSitterNodes / 8 + 16);
    m_storage.tokens.reserve(treeSitterNodes / 2 + 16);
    // The root is node 0, and it must exist before run, which shapes into it.
    m_storage.nodes.emplace_back();
    m_storage.hasSyntaxErrors = ts_node_has_error(root);
    // Items leave out the tree pointer to stay small; run puts this one back when it turns an item
    // into a TSNode again.
    m_tree = root.tree;
    run(root);
    finishRanges();
    computeTrivia(blanked);
    computeLines();
    // A wide node leaves large buffers behind; the next file should not pay for them.
    if (m_items.capacity() > retainedCapacity)
        std::vector<Item>().swap(m_items);
    if (m_tasks.capacity() > retainedCapacity)
        std::vector<Task>().swap(m_tasks);
    return SyntaxTree(std::move(m_storage));
}

void TreeBuilder::run(TSNode root) {
    m_current = 0;
    shape(root, Context::Default);
    expand(0, 0, std::uint32_t(m_items.size()));
    while (!m_tasks.empty()) {
        const Task task = m_tasks.back();
        m_tasks.pop_back();
        // Tasks run last in, first out: the tasks made after this one have finished, and the
        // items they planned are needed no more. So the plan stays as large as the tree is deep.
        m_items.resize(task.itemsInUse);
        // Copied, because shaping appends to m_items and may move its storage.
        const Item item = m_items[task.itemBegin];
        // A group's members directly follow it: a group at index 4 with size 3 owns items 5 to 7,
        // so its next sibling is item 8.
        const std::uint32_t next = task.itemBegin + 1 + (item.group ? item.size : 0);
        // The remaining siblings are pushed before this item is expanded, so its whole subtree is
        // finished first. That depth-first order is what numbers the tokens in source order.
        if (next < task.itemEnd)
            m_tasks.push_back({task.firstChild + 1, next, task.itemEnd, task.itemsInUse});
        if (item.group) {
            // A group has no tree-sitter node to shape; its members are already planned and become
            // its children directly.
            expand(task.firstChild, task.itemBegin + 1, next);
            continue;
        }
        auto begin = std::uint32_t(m_items.size());
        m_current = task.firstChild;
        shape(
            TSNode{{item.ts.context[0], item.ts.context[1], item.ts.context[2], item.ts.context[3]},
                   item.ts.id,
                   m_tree},
            item.context);
        assert(m_openGroups.empty());
        expand(task.firstChild, begin, std::uint32_t(m_items.size()));
    }
}

// Makes records for the direct children of one plan and leaves their contents to a task. For the
// items A, G (a group of size 2), x, y, B it steps over x and y and makes three children: A, G and
// B.
void TreeBuilder::expand(std::uint32_t node, std::uint32_t begin, std::uint32_t end) {
    std::uint32_t count = 0;
    for (std::uint32_t i = begin; i < end; i += 1 + (m_items[i].group ? m_items[i].size : 0))
        ++count;
    auto& nodes = m_storage.nodes;
    // Written by index before any record is appended, since push_back may move the nodes.
    nodes[node].childBegin = std::uint32_t(m_storage.children.size());
    nodes[node].childCount = count;
    // The new records get consecutive indices, all above that of their parent. Task relies on the
    // first property and finishRanges on the second.
    const auto firstChild = std::uint32_t(nodes.size());
    for (std::uint32_t i = begin; i < end; i += 1 + (m_items[i].group ? m_items[i].size : 0)) {
        const Item& item = m_items[i];
        m_storage.children.push_back(std::uint32_t(nodes.size()));
        SyntaxTree::NodeRecord record;
        record.parent = node;
        record.role = item.role;
        record.kind = item.kind;
        nodes.push_back(record);
    }
    if (count > 0)
        m_tasks.push_back({firstChild, begin, end, std::uint32_t(m_items.size())});
}

void TreeBuilder::add(TSNode ts, ChildRole role, Context context) {
    // An absent optional child adds nothing, so callers can pass it without a check.
    if (ts_node_is_null(ts))
        return;
    assert(ts.tree == m_tree);
    m_items.push_back({{{ts.context[0], ts.context[1], ts.context[2], ts.context[3]}, ts.id},
                       0,
                       SyntaxKind::Unknown,
                       role,
                       context,
                       false});
}

void TreeBuilder::open(SyntaxKind kind, ChildRole role) {
    // Remembers the place of the group, whose size is unknown until close. The stack lets groups
    // nest, and each open needs its close before shape returns.
    m_openGroups.push_back(std::uint32_t(m_items.size()));
    m_items.push_back({{{0, 0, 0, 0}, nullptr}, 0, kind, role, Context::Default, true});
}

void TreeBuilder::close() {
    std::uint32_t group = m_openGroups.back();
    m_openGroups.pop_back();
    // Counts everything added since open, nested groups with their members included: a group at
    // index 3 in a plan of 7 items gets size 3.
    m_items[group].size = std::uint32_t(m_items.size()) - group - 1;
}

void TreeBuilder::addAll(const Kids& kids, std::size_t from, std::size_t to, Context context) {
    for (std::size_t i = from; i < to && i < kids.size(); ++i)
        add(kids[i], ChildRole::None, context);
}

void TreeBuilder::setKind(SyntaxKind kind) {
    m_storage.nodes[m_current].kind = kind;
}

std::string_view TreeBuilder::textOf(TSNode ts) const {
    // The parser's copy of the text may be longer (a final line break), so clamp.
    auto size = std::uint32_t(m_storage.source.size());
    // In a source of 10 bytes, a node at 10 to 11 covers only the added line break and becomes the
    // empty range 10 to 10.
    std::uint32_t start = std::min(ts_node_start_byte(ts), size);
    std::uint32_t end = std::clamp(ts_node_end_byte(ts), start, size);
    return std::string_view(m_storage.source).substr(start, end - start);
}

void TreeBuilder::makeToken(TSNode ts) {
    auto& record = m_storage.nodes[m_current];
    std::string_view text = textOf(ts);
    record.kind = SyntaxKind::Token;
    // The type name belongs to the grammar and not to the parsed tree, so it outlives the deletion
    // of that tree.
    record.grammarType = ts_node_type(ts);
    record.tokenKind = tokenKindOf(ts, grammarOf(ts), text);
    auto index = std::uint32_t(m_storage.tokens.size());
    record.firstToken = index;
    record.endToken = index + 1;
    SyntaxTree::TokenRecord token;
    // textOf returns a view into m_storage.source, so the pointer difference is the clamped byte
    // offset.
    token.start = std::uint32_t(text.data() - m_storage.source.data());
    token.end = token.start + std::uint32_t(text.size());
    token.node = m_current;
    token.missing = ts_node_is_missing(ts);
    // TSSymbol(-1) is the symbol tree-sitter gives its error nodes. Together with missing tokens
    // it seeds the flag that finishRanges carries up to the ancestors.
    record.containsError = token.missing || ts_node_symbol(ts) == TSSymbol(-1);
    m_storage.tokens.push_back(token);
}

void TreeBuilder::shapeDefault(TSNode ts, SyntaxKind kind) {
    setKind(kind);
    m_storage.nodes[m_current].grammarType = ts_node_type(ts);
    // Straight from the cursor: a very wide node (a long array literal) needs no second list of
    // its children beside the plan.
    ts_tree_cursor_reset(&m_cursor, ts);
    if (!ts_tree_cursor_goto_first_child(&m_cursor))
        return;
    do {
        const TSNode child = ts_tree_cursor_current_node(&m_cursor);
        // Comments get no node; their text lies between tokens and is picked up as trivia.
        if (grammarOf(child) != Grammar::Comment)
            add(child);
    } while (ts_tree_cursor_goto_next_sibling(&m_cursor));
}

// Token ranges and error flags bottom-up (children have larger indices than their parents),
// then the position of empty nodes top-down: they sit where the next token begins.
void TreeBuilder::finishRanges() {
    auto& nodes = m_storage.nodes;
    const auto& children = m_storage.children;
    for (std::size_t i = nodes.size(); i > 0; --i) {
        auto& record = nodes[i - 1];
        // Tokens already have their range and error flag from makeToken.
        if (record.kind == SyntaxKind::Token)
            continue;
        record.firstToken = unset;
        record.endToken = unset;
        record.containsError = record.kind == SyntaxKind::Error;
        for (std::uint32_t c = 0; c < record.childCount; ++c) {
            const auto& child = nodes[children[record.childBegin + c]];
            record.containsError = record.containsError || child.containsError;
            if (child.firstToken == unset || child.firstToken == child.endToken)
                continue;
            // The range runs from the first child that has tokens to the end of the last one that
            // does; empty children between them do not matter.
            if (record.firstToken == unset)
                record.firstToken = child.firstToken;
            record.endToken = child.endToken;
        }
    }
    // A tree without any token still needs a position to hand down to its empty nodes.
    if (nodes[0].firstToken == unset)
        nodes[0].firstToken = nodes[0].endToken = 0;
    for (auto& record : nodes) {
        std::uint32_t cursor = record.firstToken;
        for (std::uint32_t c = 0; c < record.childCount; ++c) {
            auto& child = nodes[children[record.childBegin + c]];
            // With siblings covering tokens 3 to 5, nothing, and 5 to 6, the empty one is placed
            // at 5. A leading empty child takes the start of its parent, which is settled already
            // because parents come first.
            if (child.firstToken == unset)
                child.firstToken = child.endToken = cursor;
            else
                cursor = child.endToken;
        }
    }
}

namespace {

// Where the trailing trivia of a token ending at `from` ends: same-line white space and
// comments, up to a line break, a blanked span or other text.
std::uint32_t trailingTriviaEnd(std::string_view source, std::uint32_t from, std::uint32_t limit) {
    std::uint32_t pos = from;
    while (pos < limit) {
        char c = source[pos];
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f') {
            ++pos;
        } else if (c == '/' && pos + 1 < limit && source[pos + 1] == '/') {
            while (pos < limit && source[pos] != '\n' && source[pos] != '\r')
                ++pos;
        } else if (c == '/' && pos + 1 < limit && source[pos + 1] == '*') {
            int depth = 0;
            while (pos < limit) {
                if (source.compare(pos, 2, "/*") == 0) {
                    ++depth;
                    pos += 2;
                } else if (source.compare(pos, 2, "*/") == 0) {
                    pos += 2;
                    if (--depth == 0)
                        break;
                } else {
                    ++pos;
                }
            }
        } else {
            break;
        }
    }
    // A two-byte comment mark that straddles the limit can carry pos one past it.
    return std::min(pos, limit);
}

} // namespace

void TreeBuilder::computeTrivia(const std::vector<SourcePreparer::Span>& blanked) {
    std::string_view source = m_storage.source;
    auto& tokens = m_storage.tokens;
    std::size_t span = 0;
    std::uint32_t gapStart = 0;
    // Runs once more than there are tokens, to give the last token the text up to the end of the
    // source.
    for (std::size_t i = 0; i <= tokens.size(); ++i) {
        std::uint32_t gapEnd = i < tokens.size() ? tokens[i].start : std::uint32_t(source.size());
        assert(gapEnd >= gapStart);
        gapEnd = std::max(gapEnd, gapStart);
        // Blanked text (a directive line) in the gap ends the previous token's trivia; the next
        // token's leading trivia starts at the line break after it.
        std::uint32_t firstBarrier = gapEnd;
        std::uint32_t lastBarrierEnd = gapStart;
        bool barrier = false;
        while (span < blanked.size() && blanked[span].start < gapEnd) {
            // A span that ends before the gap lies within the previous token's text and sets no
            // barrier. Spans and gaps both move forward, so each span is looked at once.
            if (blanked[span].end > gapStart) {
                firstBarrier = std::min(firstBarrier, std::max(blanked[span].start, gapStart));
                lastBarrierEnd = std::min(gapEnd, blanked[span].end);
                barrier = true;
            }
            ++span;
        }
        std::uint32_t trailingEnd = trailingTriviaEnd(source, gapStart, firstBarrier);
        if (i > 0)
            tokens[i - 1].trailingEnd = trailingEnd;
        // Without a barrier the next leading trivia starts where the trailing trivia ends, so no
        // byte of the gap is lost or shared. Text before the first token is all leading.
        std::uint32_t leading = i > 0 ? trailingEnd : 0;
        if (barrier) {
            // In "a\n#if X\nb" with bytes 2 to 8 blanked, b gets leading trivia from byte 8 and
            // the directive belongs to neither token. If no line break follows a blanked span, the
            // leading trivia is empty.
            leading = lastBarrierEnd;
            while (leading < gapEnd && source[leading] != '\n' && source[leading] != '\r')
                ++leading;
        }
        if (i < tokens.size()) {
            tokens[i].leadingStart = leading;
            gapStart = tokens[i].end;
        }
    }
}

void TreeBuilder::computeLines() {
    std::string_view source = m_storage.source;
    auto& lines = m_storage.lineStarts;
    lines.push_back(0);
    for (std::size_t i = 0; i < source.size(); ++i) {
        // CRLF counts once, at its LF, and a lone CR counts as a break: "a\r\nb\rc" gives the
        // starts 0, 3 and 5. A final line break adds a start equal to the source size.
        if (source[i] == '\n' ||
            (source[i] == '\r' && (i + 1 == source.size() || source[i + 1] != '\n')))
            lines.push_back(std::uint32_t(i + 1));
    }
}

} // namespace ordalis::syntax
