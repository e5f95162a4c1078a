#include "views/widgets/ElidedLabel.h"

#include <QPainter>

namespace pelidor {

ElidedLabel::ElidedLabel(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
    m_text = text;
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
    return fontMetrics().horizontalAdvance(m_text) > contentsRect().width();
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
    const QRect area = contentsRect();
    // Shortened only when it does not fit: eliding to the text's own width may still shorten it.
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     isElided() ? fontMetrics().elidedText(m_text, Qt::ElideRight, area.width())
                                : m_text);
}

} // namespace pelidor
