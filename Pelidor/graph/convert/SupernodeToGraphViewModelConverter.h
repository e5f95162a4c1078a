#pragma once

#include "graph/convert/Supernode.h"
#include "graph/model/GraphViewModel.h"

#include <vector>

namespace pelidor {

/// Turns the placed supernode tree of one analysis run into the displayed graph.
class SupernodeToGraphViewModelConverter {
public:
    virtual ~SupernodeToGraphViewModelConverter() = default;

    /// A new graph: one node per supernode and per entity of a source file, nested like the
    /// supernodes, and the edges of every dependency between entities of the trees. `nodes` holds
    /// the root nodes only; the roots get random positions, every other node sits at (0, 0).
    virtual GraphViewModel convert(const std::vector<SupernodePtr>& roots) const = 0;
};

} // namespace pelidor
