#pragma once

#include "graph/model/NodeViewModel.h"

#include <QPointF>
#include <QRectF>

#include <vector>

namespace pelidor {

/// Finds the displayed nodes under a point or in a rectangle, in the container's coordinates.
class NodeFindingStrategy {
public:
    virtual ~NodeFindingStrategy() = default;

    /// Forgets what it knew and takes `nodes`.
    virtual void build(const std::vector<NodeViewModelPtr>& nodes) = 0;
    /// The nodes found in `rect`.
    virtual std::vector<NodeViewModelPtr> nodes(const QRectF& rect) const = 0;
    /// The one node under `point`, or null.
    virtual NodeViewModelPtr node(const QPointF& point) const = 0;
};

} // namespace pelidor
