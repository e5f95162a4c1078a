/*
 * Finds nodes in two steps: the interval tree answers which nodes overlap a vertical range, then
 * the x conditions thin out that list. build() must have run first, since both lookups read only
 * the tree it fills. A point is looked up as a range of zero height.
 */
#include "views/interaction/AITNodeFindingStrategy.h"

#include <algorithm>
#include <cmath>

namespace pelidor {

void AITNodeFindingStrategy::build(const std::vector<NodeViewModelPtr>& nodes) {
    tree = {};
    for (const NodeViewModelPtr& node : nodes) {
        if (!node)
            continue;
        const double end = node->yPosition + node->height;
        // The sum is tested too, so a NaN height or an overflow is caught. Height 0 stays in as a
        // single y value.
        if (!std::isfinite(node->yPosition) || !std::isfinite(end) || end < node->yPosition)
            continue;
        tree.insert(
            std::make_unique<TreeInterval<double, NodeViewModelPtr>>(node->yPosition, end, node));
    }
}

std::vector<NodeViewModelPtr> AITNodeFindingStrategy::overlapping(double start, double end) const {
    std::vector<NodeViewModelPtr> found;
    // Written so that NaN bounds also return empty instead of reaching QueryInterval's assertion.
    if (!(start <= end))
        return found;
    for (const auto* element : tree.overlapping(QueryInterval<double>(start, end)))
        found.push_back(element->value);
    return found;
}

std::vector<NodeViewModelPtr> AITNodeFindingStrategy::nodes(const QRectF& rect) const {
    const QRectF r = rect.normalized();
    std::vector<NodeViewModelPtr> found = overlapping(r.top(), r.bottom());
    std::erase_if(found, [&](const NodeViewModelPtr& node) {
        // Strict on both sides: in a rectangle from x 0 to 100, a node starting at 0 is left out.
        return !(r.left() < node->xPosition && node->xPosition + node->width < r.right());
    });
    return found;
}

NodeViewModelPtr AITNodeFindingStrategy::node(const QPointF& point) const {
    std::vector<NodeViewModelPtr> found = overlapping(point.y(), point.y());
    std::erase_if(found, [&](const NodeViewModelPtr& node) {
        return !(node->xPosition < point.x() && point.x() < node->xPosition + node->width) ||
               !node->isVisible();
    });
    // Stable, so equal levels keep the tree's order.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a->hierarchyLevel > b->hierarchyLevel;
    });
    return found.empty() ? nullptr : found.front();
}

} // namespace pelidor
