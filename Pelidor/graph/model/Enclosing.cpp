#include "graph/model/Enclosing.h"

#include <algorithm>

namespace pelidor {

std::optional<QRectF> enclosing(const std::vector<QRectF>& rects) {
    if (rects.empty())
        return std::nullopt;
    const QRectF first = rects.front().normalized();
    double left = first.left();
    double bottom = first.top();
    double right = first.right();
    double top = first.bottom();
    for (const QRectF& rect : rects) {
        // QRectF names the edge with the smaller y "top"; our geometry is y up.
        const QRectF standard = rect.normalized();
        left = std::min(left, standard.left());
        bottom = std::min(bottom, standard.top());
        right = std::max(right, standard.right());
        top = std::max(top, standard.bottom());
    }
    return QRectF(left, bottom, right - left, top - bottom);
}

} // namespace pelidor
