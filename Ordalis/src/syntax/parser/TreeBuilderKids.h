#pragma once

#include "syntax/parser/TreeBuilder.h"

namespace ordalis::syntax {

/// The non-extra children of one tree-sitter node, read once with the builder's cursor into a
/// vector borrowed from the builder's pool (so shaping allocates nothing per node).
class TreeBuilder::Kids {
public:
    Kids(TreeBuilder& builder, TSNode node)
        : m_builder(builder) {
        if (m_builder.m_kidPoolUsed == m_builder.m_kidPool.size())
            m_builder.m_kidPool.emplace_back();
        m_kids = &m_builder.m_kidPool[m_builder.m_kidPoolUsed++];
        m_kids->clear();
        TSTreeCursor& cursor = m_builder.m_cursor;
        ts_tree_cursor_reset(&cursor, node);
        if (!ts_tree_cursor_goto_first_child(&cursor))
            return;
        do {
            TSNode child = ts_tree_cursor_current_node(&cursor);
            Grammar grammar = m_builder.grammarOf(child);
            if (grammar == Grammar::Comment)
                continue;
            Field field = m_builder.m_symbols.field(ts_tree_cursor_current_field_id(&cursor));
            m_kids->push_back({child, field, grammar});
        } while (ts_tree_cursor_goto_next_sibling(&cursor));
    }
    ~Kids() {
        // The children of a very wide node are not kept for the next node.
        if (m_kids->capacity() > 4096)
            std::vector<Kid>().swap(*m_kids);
        --m_builder.m_kidPoolUsed;
    }
    Kids(const Kids&) = delete;
    Kids& operator=(const Kids&) = delete;

    std::size_t size() const { return m_kids->size(); }
    bool empty() const { return m_kids->empty(); }
    const Kid& operator[](std::size_t index) const { return (*m_kids)[index]; }
    /// Index of the first kid at or after `from` with this grammar or field; `size()` if none.
    std::size_t find(Grammar grammar, std::size_t from = 0) const {
        while (from < size() && (*m_kids)[from].grammar != grammar)
            ++from;
        return from;
    }
    std::size_t findField(Field field, std::size_t from = 0) const {
        while (from < size() && (*m_kids)[from].field != field)
            ++from;
        return from;
    }

private:
    TreeBuilder& m_builder;
    std::vector<Kid>* m_kids;
};

} // namespace ordalis::syntax
