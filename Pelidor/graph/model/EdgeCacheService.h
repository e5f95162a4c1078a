#pragma once

#include "graph/model/EdgeCache.h"
#include "graph/model/EdgeViewModel.h"

#include <memory>
#include <vector>

namespace pelidor {

/// Builds `EdgeCache`s. Stateless; usable from any thread.
class EdgeCacheService final {
public:
    /// A new cache of `edges`, one pass. With `keyByName` every node is keyed by
    /// `NodeIdentifier::name()` (so A/Utils and B/Utils share the key "Utils"), otherwise by
    /// `fullPath`.
    std::shared_ptr<EdgeCache> buildCache(const std::vector<EdgeViewModel>& edges,
                                          bool keyByName) const;
};

} // namespace pelidor
