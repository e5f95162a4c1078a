/*
 * Shows a tree whose model holds only empty items for structure, while the content is widgets set
 * on the indexes. Layout, geometry and scroll changes lead to fillView(), which walks the rows in
 * the viewport and has ensureCell() build the missing ones through the factory; cell() takes the
 * same path for one row. The delegate supplies heights and paints nothing.
 */
#include "views/widgets/CellOutlineView.h"

#include "views/widgets/EditableNSTextField.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace pelidor {

namespace {

// The spacing between cells, 3 across and 8 down, split around each cell.
constexpr QMargins cellMargins{1, 4, 2, 4};

// Asks a temporary field for its preferred height and adds 4 above and 4 below, since a row's
// height includes the spacing.
int lineRowHeight() {
    return EditableNSTextField().sizeHint().height() + cellMargins.top() + cellMargins.bottom();
}

} // namespace

// Rows of the heights the panel gives; the cells draw everything else.
class CellOutlineView::RowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}
    // The width can be 0 because the stretched last section sets the column's width. A valid
    // parent marks a child: the second child of top row 2 asks for m_height(2, 1), and top row 2
    // itself for m_height(2, -1).
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        if (!m_height)
            return {0, m_uniform};
        const QModelIndex parent = index.parent();
        return {0,
                parent.isValid() ? m_height(parent.row(), index.row()) : m_height(index.row(), -1)};
    }

    int m_uniform = 0;
    RowHeight m_height;
};

CellOutlineView::CellOutlineView(QWidget* parent)
    : QTreeView(parent)
    , m_model(new QStandardItemModel(this))
    , m_delegate(new RowDelegate(this)) {
    m_delegate->m_uniform = lineRowHeight();
    setModel(m_model);
    setItemDelegate(m_delegate);
    // Lets the tree measure one row and use that height for all, so it must be switched off as
    // soon as heights differ, as setRowHeights() does.
    setUniformRowHeights(true);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(true);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CellOutlineView::fillView);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (!index.parent().isValid())
            emit rowExpanded(index.row());
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (index.parent().isValid())
            return;
        // Collapsed rows keep no cells: expanding makes them anew, as shown rows do.
        for (int child = 0; child < m_model->rowCount(index); ++child) {
            const QModelIndex childIndex = m_model->index(child, 0, index);
            // Setting null makes the view drop the frame and, with it, the cell inside.
            if (indexWidget(childIndex))
                setIndexWidget(childIndex, nullptr);
        }
        emit rowCollapsed(index.row());
    });
}

void CellOutlineView::setRowHeight(int height) {
    m_delegate->m_uniform = height;
    m_delegate->m_height = nullptr;
    setUniformRowHeights(true);
    // The tree keeps the heights of its last layout, so a new one has to be requested; delaying it
    // lets several changes share one pass.
    scheduleDelayedItemsLayout();
}

void CellOutlineView::setRowHeights(RowHeight height) {
    m_delegate->m_height = std::move(height);
    setUniformRowHeights(false);
    scheduleDelayedItemsLayout();
}

void CellOutlineView::reload(const std::vector<int>& childCounts) {
    // Clearing resets the model, which also makes the view forget its cells and which rows were
    // expanded.
    m_model->clear();
    QList<QStandardItem*> rows;
    rows.reserve(static_cast<qsizetype>(childCounts.size()));
    for (const int count : childCounts) {
        auto* item = new QStandardItem;
        item->setEditable(false);
        if (count > 0) {
            QList<QStandardItem*> children;
            children.reserve(count);
            for (int child = 0; child < count; ++child) {
                auto* childItem = new QStandardItem;
                childItem->setEditable(false);
                children.append(childItem);
            }
            // Children are attached before their parent enters the model, so the view is told of
            // one insertion at the end instead of one per row. Counts {2, 0} give two top rows,
            // the first with two children.
            item->appendRows(children);
        }
        rows.append(item);
    }
    m_model->invisibleRootItem()->appendRows(rows);
}

void CellOutlineView::expandRow(int row) {
    if (row >= 0 && row < m_model->rowCount())
        expand(m_model->index(row, 0));
}

bool CellOutlineView::isRowExpanded(int row) const {
    return row >= 0 && row < m_model->rowCount() && isExpanded(m_model->index(row, 0));
}

int CellOutlineView::rowCount() const {
    return m_model->rowCount();
}

QWidget* CellOutlineView::cell(int row, int child) {
    if (row < 0 || row >= m_model->rowCount())
        return nullptr;
    const QModelIndex top = m_model->index(row, 0);
    if (child < 0)
        return ensureCell(top);
    // Children of a collapsed row get no cell, in keeping with the collapsed handler, which
    // removes them.
    if (child >= m_model->rowCount(top) || !isExpanded(top))
        return nullptr;
    return ensureCell(m_model->index(child, 0, top));
}

QWidget* CellOutlineView::ensureCell(const QModelIndex& index) {
    // The widget set on the index is the spacing frame; the cell is the only item in its layout.
    if (QWidget* frame = indexWidget(index))
        return frame->layout()->itemAt(0)->widget();
    const QModelIndex parent = index.parent();
    QWidget* made = !m_factory         ? nullptr
                    : parent.isValid() ? m_factory(parent.row(), index.row())
                                       : m_factory(index.row(), -1);
    // Nothing is remembered for a row without a cell, so the factory is asked again the next time
    // the row is filled or requested.
    if (!made)
        return nullptr;
    // The spacing lies outside the cell, which may paint all of its own rectangle.
    auto* frame = new QWidget;
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(cellMargins);
    layout->addWidget(made);
    // The view takes over the frame, which is already the cell's parent through the layout, so
    // both go together.
    setIndexWidget(index, frame);
    return made;
}

void CellOutlineView::updateGeometries() {
    // The base class runs first so that fillView() sees the new scroll range and row positions.
    QTreeView::updateGeometries();
    fillView();
}

void CellOutlineView::doItemsLayout() {
    QTreeView::doItemsLayout();
    fillView();
}

// The walk follows displayed order, including expanded children, and a row cut off by the lower
// edge still counts. With a viewport 100 high and rows of 30, the row at 90 gets a cell and the
// one at 120 ends the loop.
void CellOutlineView::fillView() {
    if (!isVisible())
        return;
    const int bottom = viewport()->height();
    for (QModelIndex index = indexAt(QPoint(0, 0)); index.isValid(); index = indexBelow(index)) {
        if (visualRect(index).top() >= bottom)
            break;
        ensureCell(index);
    }
}

} // namespace pelidor
