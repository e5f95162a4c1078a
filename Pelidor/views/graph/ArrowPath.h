#pragma once

#include <QPainterPath>
#include <QPointF>

namespace pelidor {

/// The closed outline of an arrow from `from` to `to`: a tail `tailWidth` wide, then a head
/// `headWidth` wide and `headLength` long whose tip is `to`. The points must differ.
QPainterPath makeArrowPath(QPointF from, QPointF to, double tailWidth, double headWidth,
                           double headLength);

} // namespace pelidor
