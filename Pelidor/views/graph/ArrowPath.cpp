/*
 * Lays out an arrow's seven corners along the x axis from the origin, then turns and shifts them
 * onto the line between the two points; the path is built from that polygon.
 */
#include "views/graph/ArrowPath.h"

#include <array>
#include <cmath>

namespace pelidor {

QPolygonF makeArrowPolygon(QPointF from, QPointF to, double tailWidth, double headWidth,
                           double headLength) {
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double length = std::hypot(dx, dy);
    // Negative when the head is longer than the arrow: length 10 with head 20 puts the head's base
    // at -10, behind `from`.
    const double tail = length - headLength;
    // Equal points would give 0/0 here and NaN in every corner.
    const double cosine = dx / length;
    const double sine = dy / length;
    // Along the arrow, then across it.
    const std::array<QPointF, 7> outline{{{0.0, tailWidth / 2},
                                          {tail, tailWidth / 2},
                                          {tail, headWidth / 2},
                                          {length, 0.0},
                                          {tail, -headWidth / 2},
                                          {tail, -tailWidth / 2},
                                          {0.0, -tailWidth / 2}}};
    QPolygonF polygon;
    polygon.reserve(8);
    // From (0, 0) to (0, 10), cosine is 0 and sine 1, so the tip (10, 0) lands on (0, 10).
    for (const QPointF& p : outline)
        polygon.push_back(QPointF(from.x() + p.x() * cosine - p.y() * sine,
                                  from.y() + p.x() * sine + p.y() * cosine));
    polygon.push_back(polygon.front());
    return polygon;
}

QPainterPath makeArrowPath(QPointF from, QPointF to, double tailWidth, double headWidth,
                           double headLength) {
    QPainterPath path;
    path.addPolygon(makeArrowPolygon(from, to, tailWidth, headWidth, headLength));
    path.closeSubpath();
    return path;
}

} // namespace pelidor
