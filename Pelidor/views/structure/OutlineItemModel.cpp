/*
 * Answers a view's questions about the outline straight from its elements, without a copy of the
 * tree. Going down, `index` picks from a list by row; going up, `parent` and `indexOf` need an
 * element's row among its siblings, which `rowOf` searches for and remembers. Indexes and
 * remembered rows hold raw pointers, so both are good only until the next `setOutline`, which must
 * also follow any change to the elements.
 */
#include "views/structure/OutlineItemModel.h"

#include <algorithm>

namespace pelidor {

void OutlineItemModel::setOutline(std::shared_ptr<OutlineViewModel> outline) {
    beginResetModel();
    // The old elements may be freed here, so this must stand inside the reset, which makes views
    // drop their indexes. The rows are cleared before the reset ends, because views ask again from
    // then on.
    m_outline = std::move(outline);
    m_rows.clear();
    endResetModel();
}

// The cast is valid only for indexes made by this model. An invalid index, Qt's sign for the root,
// gives null.
OutlineElement* OutlineItemModel::element(const QModelIndex& index) {
    return index.isValid() ? static_cast<OutlineElement*>(index.internalPointer()) : nullptr;
}

// An element without a living parent is taken as top-level. The result is a reference into the
// parent or the outline, hence the static empty list for when there is no outline.
const std::vector<OutlineElementPtr>&
OutlineItemModel::siblings(const OutlineElement& element) const {
    static const std::vector<OutlineElementPtr> none;
    if (const auto parent = element.parent.lock())
        return parent->children;
    return m_outline ? m_outline->elements : none;
}

int OutlineItemModel::rowOf(const OutlineElement& element) const {
    if (const auto found = m_rows.find(&element); found != m_rows.end())
        return found->second;
    // One pass over the siblings remembers the rows of them all.
    const auto& list = siblings(element);
    // Asking for the third of five children stores all five rows and returns 2, so later questions
    // about its siblings need no search. A failed search is not remembered and runs again.
    int row = -1;
    for (std::size_t index = 0; index < list.size(); ++index) {
        m_rows.emplace(list[index].get(), static_cast<int>(index));
        if (list[index].get() == &element)
            row = static_cast<int>(index);
    }
    return row;
}

QModelIndex OutlineItemModel::indexOf(const OutlineElement& element) const {
    // Every ancestor must stand where its parent says, up to a top-level element of the outline.
    for (const OutlineElement* up = &element; up;) {
        // The last step up looks in the outline's own top level, so an element of another tree
        // fails there even if its nearer parents agree.
        if (rowOf(*up) < 0)
            return {};
        const auto parent = up->parent.lock();
        up = parent.get();
    }
    return createIndex(rowOf(element), 0, const_cast<OutlineElement*>(&element));
}

QModelIndex OutlineItemModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0 || !m_outline)
        return {};
    const auto& list = parent.isValid() ? element(parent)->children : m_outline->elements;
    if (row >= static_cast<int>(list.size()))
        return {};
    return createIndex(row, 0, list[static_cast<std::size_t>(row)].get());
}

QModelIndex OutlineItemModel::parent(const QModelIndex& child) const {
    const OutlineElement* item = element(child);
    if (!item)
        return {};
    const auto parent = item->parent.lock();
    if (!parent)
        return {};
    const int row = rowOf(*parent);
    return row < 0 ? QModelIndex() : createIndex(row, 0, parent.get());
}

int OutlineItemModel::rowCount(const QModelIndex& parent) const {
    // By Qt's convention only column 0 has children. The root's column is -1 and passes.
    if (parent.column() > 0)
        return 0;
    if (const OutlineElement* item = element(parent))
        return static_cast<int>(item->children.size());
    return m_outline ? static_cast<int>(m_outline->elements.size()) : 0;
}

int OutlineItemModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool OutlineItemModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant OutlineItemModel::data(const QModelIndex& index, int role) const {
    const OutlineElement* item = element(index);
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return QString::fromStdString(item->name);
    case depthRole:
        // The cast gives `QVariant` an integer type it can hold; `OutlineCell` reads it back as an
        // `int`.
        return static_cast<qulonglong>(item->depth());
    default:
        return {};
    }
}

} // namespace pelidor
