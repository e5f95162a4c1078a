#pragma once

#include <QTreeView>

#include <functional>
#include <vector>

class QStandardItemModel;

namespace pelidor {

/// A two-level outline whose rows are widgets ("cells") made by the panel: top rows and, under
/// each, its child rows. Nothing is ever shown selected; rows are spaced 3 points across and 8
/// down. A top row's cell is made at `reload`; its children's cells are made each time the row
/// is expanded, like an outline that asks for the views of rows as they appear. Cells that a
/// reload or a collapse drops are deleted later, so a cell may reload the outline from its own
/// signal handler. Main thread.
class CellOutlineView final : public QTreeView {
    Q_OBJECT

public:
    /// Makes the cell of top row `row` (`child` -1) or of its child `child`; null for no cell.
    /// The outline takes ownership.
    using CellFactory = std::function<QWidget*(int row, int child)>;

    explicit CellOutlineView(QWidget* parent = nullptr);

    void setCellFactory(CellFactory factory) { m_factory = std::move(factory); }
    /// Replaces every row: one top row per entry of `childCounts` with that many children, all
    /// collapsed.
    void reload(const std::vector<int>& childCounts);
    /// Expands top row `row` (its children's cells are made and `rowExpanded` is emitted);
    /// nothing for a row out of range or one already expanded.
    void expandRow(int row);
    bool isRowExpanded(int row) const;
    int rowCount() const;
    /// The cell of top row `row` (`child` -1) or of its child; null when there is none now.
    QWidget* cell(int row, int child = -1) const;

signals:
    void rowExpanded(int row);
    void rowCollapsed(int row);

private:
    void placeCell(const QModelIndex& index, int row, int child);
    void makeChildCells(const QModelIndex& parent);

    QStandardItemModel* m_model;
    CellFactory m_factory;
};

} // namespace pelidor
