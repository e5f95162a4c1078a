/*
 * Flows chips into rows by hand instead of using a layout. One routine, layoutChips, both measures
 * and places them, so the height reported to the parent follows the same wrapping as the chips on
 * screen. New tokens and resizes run it again and call updateGeometry when the parent has to
 * reconsider the height.
 */
#include "views/information/MultilineTokenField.h"

#include <QLabel>

#include <algorithm>

namespace pelidor {

namespace {
constexpr int spacing = 4;
}

MultilineTokenField::MultilineTokenField(QWidget* parent)
    : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void MultilineTokenField::setTokens(const QStringList& tokens) {
    for (QLabel* chip : m_chips)
        delete chip;
    m_chips.clear();
    m_tokens = tokens;
    for (const QString& token : tokens) {
        auto* chip = new QLabel(token, this);
        chip->setTextFormat(Qt::PlainText);
        chip->setStyleSheet(QStringLiteral("QLabel { background: #5a8bd0; color: white; "
                                           "border-radius: 8px; padding: 2px 8px; }"));
        // A child added to an already visible parent stays hidden until it is shown.
        chip->show();
        m_chips.push_back(chip);
    }
    layoutChips(width(), true);
    // The height follows the tokens.
    updateGeometry();
}

int MultilineTokenField::layoutChips(int width, bool move) const {
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (QLabel* chip : m_chips) {
        const QSize size = chip->sizeHint();
        // The first chip of a row never wraps, so an overlong one leaves no empty row above it; it
        // is narrowed to the field instead. In a width of 100, chips 40, 50 and 30 wide and 20
        // high start at x 0 and 44, then at 0 on a second row at y 24, for a height of 44.
        if (x > 0 && x + size.width() > width) {
            x = 0;
            y += rowHeight + spacing;
            rowHeight = 0;
        }
        if (move)
            chip->setGeometry(x, y, std::min(size.width(), std::max(width, 1)), size.height());
        x += size.width() + spacing;
        rowHeight = std::max(rowHeight, size.height());
    }
    return m_chips.empty() ? 0 : y + rowHeight;
}

int MultilineTokenField::heightForWidth(int width) const {
    return layoutChips(width, false);
}

// Asks for all chips on one row. The height is measured with the trailing gap still included, so
// nothing wraps there; the returned width drops that gap and is 0 without chips.
QSize MultilineTokenField::sizeHint() const {
    int width = 0;
    for (QLabel* chip : m_chips)
        width += chip->sizeHint().width() + spacing;
    return {std::max(width - spacing, 0), heightForWidth(std::max(width, 1))};
}

// Zero width lets the parent squeeze the field, while the height still covers the rows at the
// current width.
QSize MultilineTokenField::minimumSizeHint() const {
    return {0, heightForWidth(std::max(width(), 1))};
}

void MultilineTokenField::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int before = heightForWidth(width());
    layoutChips(width(), true);
    if (before != height())
        updateGeometry();
}

} // namespace pelidor
