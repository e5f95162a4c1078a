#pragma once

#include <QTreeView>

#include <functional>
#include <vector>

class QStandardItemModel;

namespace pelidor {

/// A two-level outline whose rows are widgets ("cells") made by the panel: top rows and, under
/// each, its child rows. Nothing is ever shown selected; rows are spaced 3 points across and 8
/// down. Like an outline that asks for the views of rows as they appear, a cell is made only
/// for a row that is shown (scrolled into view, or asked for by `cell`), so a reload costs
/// little more than its row count; rows that a reload, a collapse or scrolling drops are
/// deleted later, so a cell may reload the outline from its own signal handler. Main thread.
class CellOutlineView final : public QTreeView {
    Q_OBJECT

public:
    /// Makes the cell of top row `row` (`child` -1) or of its child `child`; null for no cell.
    /// The outline takes ownership.
    using CellFactory = std::function<QWidget*(int row, int child)>;
    /// The height of a row's cell, spacing included.
    using RowHeight = std::function<int(int row, int child)>;

    explicit CellOutlineView(QWidget* parent = nullptr);

    void setCellFactory(CellFactory factory) { m_factory = std::move(factory); }
    /// Every row `height` high; the default is a line-edit row's.
    void setRowHeight(int height);
    /// Rows as high as `height` says (asked for every row at each layout).
    void setRowHeights(RowHeight height);
    /// Replaces every row: one top row per entry of `childCounts` with that many children, all
    /// collapsed.
    void reload(const std::vector<int>& childCounts);
    /// Expands top row `row` (`rowExpanded` is emitted); nothing for a row out of range or one
    /// already expanded.
    void expandRow(int row);
    bool isRowExpanded(int row) const;
    int rowCount() const;
    /// The cell of top row `row` (`child` -1) or of its child, made now if it has none yet;
    /// null out of range, for a child of a collapsed row, or when the factory makes none.
    QWidget* cell(int row, int child = -1);

signals:
    void rowExpanded(int row);
    void rowCollapsed(int row);

protected:
    void updateGeometries() override;
    void doItemsLayout() override;

private:
    class RowDelegate;

    QWidget* ensureCell(const QModelIndex& index);
    /// Makes the cells of the rows in view.
    void fillView();

    QStandardItemModel* m_model;
    RowDelegate* m_delegate;
    CellFactory m_factory;
};

} // namespace pelidor
