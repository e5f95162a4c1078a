#pragma once

#include <QStyledItemDelegate>

namespace pelidor {

class ColorProvider;

/// Draws one outline row: a round badge, outlined, filled with the provider's layer colour of
/// the element's depth (0 at the top level; never its kind), then the element's name as plain
/// text. The colour is read at every paint, so a reload after an appearance change shows the new
/// one. `colorProvider` is borrowed and must outlive the cell. Main thread.
class OutlineCell final : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int badgeSize = 10;

    explicit OutlineCell(ColorProvider& colorProvider, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /// The badge's colour for the row of `index`.
    QColor badgeColor(const QModelIndex& index) const;
    /// The badge's rectangle in a row drawn in `rowRect`.
    static QRect badgeRect(const QRect& rowRect);

private:
    ColorProvider& m_colorProvider;
};

} // namespace pelidor
