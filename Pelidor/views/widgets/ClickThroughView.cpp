/*
 * Draws one rounded rectangle from stored colours, border width and radius; each setter stores its
 * value and requests a repaint. The constructor turns off mouse handling, focus and the system
 * background so that what lies beneath stays reachable and visible.
 */
#include "views/widgets/ClickThroughView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace pelidor {

namespace {

// Negative, infinite and NaN values become 0, so paintEvent() can use widths and radii without
// checking them.
double nonNegative(double value) {
    return std::isfinite(value) ? std::max(value, 0.0) : 0.0;
}

} // namespace

ClickThroughView::ClickThroughView(QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void ClickThroughView::setBorderColor(const QColor& color) {
    m_borderColor = color;
    update();
}

void ClickThroughView::setBorderWidth(double width) {
    m_borderWidth = nonNegative(width);
    update();
}

void ClickThroughView::setBackgroundColor(const QColor& color) {
    m_backgroundColor = color;
    update();
}

void ClickThroughView::setCornerRadius(double radius) {
    m_cornerRadius = nonNegative(radius);
    update();
}

void ClickThroughView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Like a layer border: drawn inside the bounds, over the background.
    const double inset = m_borderWidth / 2.0;
    // A stroke is centred on its path, so the path moves in by half the width: a border of 4 is
    // inset by 2 and covers the outer 4 pixels.
    const QRectF outline = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(outline, m_cornerRadius, m_cornerRadius);
    painter.fillPath(path, m_backgroundColor);
    if (m_borderWidth > 0.0)
        painter.strokePath(path, QPen(m_borderColor, m_borderWidth));
}

} // namespace pelidor
