#pragma once

#include "graph/model/NodeIdentifier.h"
#include "graph/model/NodeViewModel.h"

#include <unordered_map>
#include <vector>

namespace pelidor {

/// A table from node id to the node object itself (not a copy).
using NodeCache = std::unordered_map<NodeIdentifier, NodeViewModelPtr>;

/// Builds id-to-node tables so that later lookups are constant time. Stateless; usable from any
/// thread on nodes that no other thread changes meanwhile.
class NodeCacheService final {
public:
    /// The table of `nodes` and all their descendants, walked depth first, parent before
    /// children; of several nodes with one id the one met last wins. A snapshot: nodes added to
    /// the trees later are not in it, but edits of node fields show through it.
    NodeCache buildCache(const std::vector<NodeViewModelPtr>& nodes) const;
};

} // namespace pelidor
