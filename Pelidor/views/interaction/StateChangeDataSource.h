#pragma once

#include "graph/model/NodeIdentifier.h"
#include "graph/model/NodeViewModel.h"

#include <QPointF>
#include <QRectF>

#include <vector>

namespace pelidor {

/// Answers the interaction state machine's questions about the displayed nodes (the graph view
/// container, through its node-finding strategy).
class StateChangeDataSource {
public:
    virtual ~StateChangeDataSource() = default;

    /// The one node under `point`, or null.
    virtual NodeViewModelPtr node(const QPointF& point) = 0;
    /// The nodes found in `rect`.
    virtual std::vector<NodeViewModelPtr> nodes(const QRectF& rect) = 0;
    /// The node objects of the current graph that carry one of `identifiers`, each at most once.
    virtual std::vector<NodeViewModelPtr> nodes(const std::vector<NodeIdentifier>& identifiers) = 0;
};

} // namespace pelidor
