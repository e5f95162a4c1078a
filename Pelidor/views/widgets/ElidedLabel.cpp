/*
 * Draws one line of text, working out its shortened form from the current width at each call
 * instead of storing it, so a resize leaves nothing stale. The preferred width is the full text's,
 * while the minimum width is 0, which lets a layout squeeze the label.
 */
#include "views/widgets/ElidedLabel.h"

#include <QPainter>

namespace pelidor {

ElidedLabel::ElidedLabel(QWidget* parent)
    : ElidedLabel(Qt::ElideRight, Qt::AlignLeft | Qt::AlignVCenter, parent) {}

ElidedLabel::ElidedLabel(Qt::TextElideMode mode, Qt::Alignment alignment, QWidget* parent)
    : QWidget(parent)
    , m_mode(mode)
    , m_alignment(alignment) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
    m_text = text;
    // The size hint depends on the text, so the surrounding layout must be told; a repaint alone
    // would keep the old width.
    updateGeometry();
    update();
}

void ElidedLabel::setStruckThrough(bool struckThrough) {
    QFont changed = font();
    changed.setStrikeOut(struckThrough);
    setFont(changed);
    update();
}

void ElidedLabel::setTextColor(std::optional<QColor> color) {
    m_color = color;
    update();
}

bool ElidedLabel::isElided() const {
    // Text exactly as wide as the contents fits: at a width of 100, text of 100 is shown whole and
    // text of 101 is elided.
    return fontMetrics().horizontalAdvance(m_text) > contentsRect().width();
}

QString ElidedLabel::shownText() const {
    // Shortened only when it does not fit: eliding to the text's own width may still shorten it.
    return isElided() ? fontMetrics().elidedText(m_text, m_mode, contentsRect().width()) : m_text;
}

QSize ElidedLabel::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = contentsMargins();
    return {metrics.horizontalAdvance(m_text) + margins.left() + margins.right(),
            metrics.height() + margins.top() + margins.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(m_color.value_or(palette().color(QPalette::WindowText)));
    painter.drawText(contentsRect(), m_alignment | Qt::TextSingleLine, shownText());
}

} // namespace pelidor
