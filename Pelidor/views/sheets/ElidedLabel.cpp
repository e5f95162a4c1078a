/*
 * Paints a single line of text, eliding it anew from the current width at each paint. The full
 * text is kept, so widening the label brings the hidden part back.
 */
#include "views/sheets/ElidedLabel.h"

#include <QPainter>

namespace pelidor {

ElidedLabel::ElidedLabel(QWidget* parent)
    : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ElidedLabel::setText(const QString& text) {
    m_text = text;
    // The size hint depends on the text, so the layout must be told as well as the painting.
    updateGeometry();
    update();
}

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(m_text, Qt::ElideMiddle, width());
}

QSize ElidedLabel::sizeHint() const {
    return {fontMetrics().horizontalAdvance(m_text), fontMetrics().height()};
}

// A minimum width of 0 lets a layout squeeze the label below its text; otherwise a long path would
// force the window wide.
QSize ElidedLabel::minimumSizeHint() const {
    return {0, fontMetrics().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, shownText());
}

} // namespace pelidor
