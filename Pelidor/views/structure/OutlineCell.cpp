/*
 * Paints an outline row in two layers: the style draws the background, then the cell adds the
 * badge and the name. `badgeRect` fixes the badge's place, the title starts from its right edge,
 * and `sizeHint` adds up the same distances, so a change to one spacing must be carried through
 * all three.
 */
#include "views/structure/OutlineCell.h"

#include "views/structure/OutlineItemModel.h"
#include "views/style/ColorProvider.h"
#include "views/style/QtColor.h"

#include <QApplication>
#include <QPainter>

namespace pelidor {

namespace {
constexpr int gap = 6;
}

OutlineCell::OutlineCell(ColorProvider& colorProvider, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_colorProvider(colorProvider) {}

// The extra 1 makes up for `center()` rounding down. In a row 20 high from y 0 the centre is 9, so
// the top is 9 - 5 + 1 = 5, leaving 5 pixels above and 5 below.
QRect OutlineCell::badgeRect(const QRect& rowRect) {
    return QRect(rowRect.left() + 2, rowRect.center().y() - badgeSize / 2 + 1, badgeSize,
                 badgeSize);
}

QColor OutlineCell::badgeColor(const QModelIndex& index) const {
    const int depth = index.data(OutlineItemModel::depthRole).toInt();
    return toQColor(m_colorProvider.colorForLayer(depth));
}

void OutlineCell::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    QStyleOptionViewItem text = option;
    // Fills the copy with the index's data, name included; the name is then cleared or the style
    // would draw it under the cell's own text.
    initStyleOption(&text, index);
    // The selection and hover ground as the style draws it, without the text.
    text.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &text, painter, widget);

    // The view shares this painter between rows, so the pen, brush, font and render hint set below
    // must be undone.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect badge = badgeRect(option.rect);
    painter->setPen(QPen(Qt::black, 1.0));
    painter->setBrush(badgeColor(index));
    // A pen 1 wide straddles the outline; the inset of half a pixel keeps it within the badge.
    painter->drawEllipse(QRectF(badge).adjusted(0.5, 0.5, -0.5, -0.5));
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    // With the row at x 0 the badge covers 2 to 11, so the title starts at 11 + 6 = 17.
    const QRect title = option.rect.adjusted(badge.right() + gap - option.rect.left(), 0, 0, 0);
    painter->drawText(
        title, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
        option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, title.width()));
    painter->restore();
}

QSize OutlineCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Text of width 100 asks for 2 + 10 + 6 + 100 + 4 = 122. Drawing starts at 17 and so has 105,
    // enough to show the name unshortened.
    const int width =
        2 + badgeSize + gap + option.fontMetrics.horizontalAdvance(index.data().toString()) + 4;
    return {width, std::max(option.fontMetrics.height() + 6, badgeSize + 6)};
}

} // namespace pelidor
