#pragma once

#include "graph/model/EdgeViewModel.h"

#include <ordalis/support/CanonicalString.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace pelidor {

/// Edges by the key of their end nodes (full path or name, chosen when the cache is built).
/// Shared by reference: held through `std::shared_ptr`. A snapshot of the edge list it was built
/// from.
class EdgeCache final {
public:
    using Table = std::unordered_map<std::string, std::vector<EdgeViewModel>,
                                     ordalis::CanonicalHash, ordalis::CanonicalEqual>;

    /// For each key, the edges whose `sourceNodeID` has that key, in edge-list order.
    Table sourceCache;
    /// For each key, the edges whose `destinationNodeID` has that key, in edge-list order.
    Table destinationCache;
};

} // namespace pelidor
