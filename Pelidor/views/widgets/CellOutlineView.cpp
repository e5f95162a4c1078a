#include "views/widgets/CellOutlineView.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace pelidor {

namespace {

// The spacing between cells, 3 across and 8 down, split around each cell.
constexpr QMargins cellMargins{1, 4, 2, 4};

} // namespace

CellOutlineView::CellOutlineView(QWidget* parent)
    : QTreeView(parent)
    , m_model(new QStandardItemModel(this)) {
    setModel(m_model);
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(true);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
        if (index.parent().isValid())
            return;
        makeChildCells(index);
        emit rowExpanded(index.row());
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
        if (!index.parent().isValid())
            emit rowCollapsed(index.row());
    });
}

void CellOutlineView::reload(const std::vector<int>& childCounts) {
    m_model->clear();
    QList<QStandardItem*> rows;
    rows.reserve(static_cast<qsizetype>(childCounts.size()));
    for (const int count : childCounts) {
        auto* item = new QStandardItem;
        item->setEditable(false);
        for (int child = 0; child < count; ++child) {
            auto* childItem = new QStandardItem;
            childItem->setEditable(false);
            item->appendRow(childItem);
        }
        rows.append(item);
    }
    m_model->invisibleRootItem()->appendRows(rows);
    for (int row = 0; row < m_model->rowCount(); ++row)
        placeCell(m_model->index(row, 0), row, -1);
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

QWidget* CellOutlineView::cell(int row, int child) const {
    if (row < 0 || row >= m_model->rowCount())
        return nullptr;
    const QModelIndex top = m_model->index(row, 0);
    if (child < 0)
        return indexWidget(top);
    if (child >= m_model->rowCount(top))
        return nullptr;
    return indexWidget(m_model->index(child, 0, top));
}

void CellOutlineView::placeCell(const QModelIndex& index, int row, int child) {
    QWidget* cell = m_factory ? m_factory(row, child) : nullptr;
    if (!cell)
        return;
    cell->setContentsMargins(cellMargins);
    m_model->setData(index, cell->sizeHint(), Qt::SizeHintRole);
    setIndexWidget(index, cell);
}

void CellOutlineView::makeChildCells(const QModelIndex& parent) {
    for (int child = 0; child < m_model->rowCount(parent); ++child)
        placeCell(m_model->index(child, 0, parent), parent.row(), child);
}

} // namespace pelidor
