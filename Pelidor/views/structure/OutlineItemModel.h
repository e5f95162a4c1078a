#pragma once

#include "content/OutlineViewModel.h"

#include <QAbstractItemModel>

#include <memory>
#include <unordered_map>

namespace pelidor {

/// The outline as a Qt tree: each index points at its `OutlineElement` (not owned: the outline
/// keeps the elements alive while it is set). The top level is the view model's `elements`,
/// an element's children its `children`. `setOutline` resets the model every time, also for the
/// same outline, whose elements may have changed in place. Depth is `depthRole`. Main thread.
class OutlineItemModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    static constexpr int depthRole = Qt::UserRole + 1;

    using QAbstractItemModel::QAbstractItemModel;

    void setOutline(std::shared_ptr<OutlineViewModel> outline);

    static OutlineElement* element(const QModelIndex& index);
    /// The index of `element`, found through its parents; invalid when it is not in the tree.
    QModelIndex indexOf(const OutlineElement& element) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    /// The row of `element` among its siblings; -1 when it is not there.
    int rowOf(const OutlineElement& element) const;
    const std::vector<OutlineElementPtr>& siblings(const OutlineElement& element) const;

    std::shared_ptr<OutlineViewModel> m_outline;
    /// Rows found so far, emptied by every reset.
    mutable std::unordered_map<const OutlineElement*, int> m_rows;
};

} // namespace pelidor
