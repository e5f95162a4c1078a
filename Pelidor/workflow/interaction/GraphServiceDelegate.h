#pragma once

#include "graph/model/GraphViewModel.h"
#include "graph/model/NodeViewModel.h"

#include <vector>

namespace pelidor {

/// The canvas as the interaction service reaches it; called on the main thread. Not owned: the
/// canvas unsets itself before it goes.
class GraphServiceDelegate {
public:
    virtual ~GraphServiceDelegate() = default;
    /// The graph to draw (an empty one when the document has none).
    virtual void update(const GraphViewModel& graphViewModel) = 0;
    /// The nodes to show as selected.
    virtual void show(const std::vector<NodeViewModelPtr>& selectedNodes) = 0;
    /// Forget what the canvas derived from the former nodes (the graph view's node cache and
    /// its drawing's index) before the next model.
    virtual void resetNodeCache() = 0;
};

} // namespace pelidor
