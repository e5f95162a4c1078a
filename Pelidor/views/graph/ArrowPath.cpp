#include "views/graph/ArrowPath.h"

#include <array>
#include <cmath>

namespace pelidor {

QPainterPath makeArrowPath(QPointF from, QPointF to, double tailWidth, double headWidth,
                           double headLength) {
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double length = std::hypot(dx, dy);
    const double tail = length - headLength;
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
    QPainterPath path;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const QPointF& p = outline[index];
        const QPointF placed(from.x() + p.x() * cosine - p.y() * sine,
                             from.y() + p.x() * sine + p.y() * cosine);
        if (index == 0)
            path.moveTo(placed);
        else
            path.lineTo(placed);
    }
    path.closeSubpath();
    return path;
}

} // namespace pelidor
