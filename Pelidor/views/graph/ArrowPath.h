#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

namespace pelidor {

/// The closed outline of an arrow from `from` to `to`: a tail `tailWidth` wide, then a head
/// `headWidth` wide and `headLength` long whose tip is `to`. The points must differ.
/// The same outline as a closed polygon (its first point repeated at the end).
QPolygonF makeArrowPolygon(QPointF from, QPointF to, double tailWidth, double headWidth,
                           double headLength);

QPainterPath makeArrowPath(QPointF from, QPointF to, double tailWidth, double headWidth,
                           double headLength);

} // namespace pelidor
