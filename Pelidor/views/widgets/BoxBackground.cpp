/*
 * Paints a borderless, antialiased rounded rectangle over a widget's whole area, with a painter
 * that lives only for the call.
 */
#include "views/widgets/BoxBackground.h"

#include <QPainter>
#include <QWidget>

namespace pelidor {

void paintBoxBackground(QWidget& widget, double cornerRadius) {
    QPainter painter(&widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(Qt::lightGray));
    painter.drawRoundedRect(QRectF(widget.rect()), cornerRadius, cornerRadius);
}

} // namespace pelidor
