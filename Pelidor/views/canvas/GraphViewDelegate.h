#pragma once

#include "graph/model/NodeIdentifier.h"
#include "graph/model/NodeViewModel.h"

#include <QImage>
#include <QPointF>

#include <vector>

namespace pelidor {

/// What the graph view container reports to the canvas. Points are graph points (origin at the
/// lower left, y up). Each does nothing unless overridden.
class GraphViewDelegate {
public:
    virtual ~GraphViewDelegate() = default;

    /// A gesture selected these nodes (in the gesture's order).
    virtual void didSelectNodes(const std::vector<NodeIdentifier>&) {}
    /// A drag of `nodes` was dropped `offset` away from its start.
    virtual void didMoveNodes(const std::vector<NodeViewModelPtr>&, QPointF /*offset*/) {}
    /// A double click hit `node`.
    virtual void didDoubleClick(const NodeViewModelPtr&) {}
    /// The right button was released over `node` at `point`.
    virtual void didRightClick(const NodeViewModelPtr&, QPointF /*point*/) {}
    /// The overview of what the container now shows, after every drawing.
    virtual void updateMinimap(const QImage&) {}
};

} // namespace pelidor
