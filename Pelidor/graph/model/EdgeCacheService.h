#pragma once

#include "graph/model/EdgeCache.h"
#include "graph/model/EdgeViewModel.h"

#include <functional>
#include <memory>
#include <vector>

namespace pelidor {

/// Builds `EdgeCache`s. Stateless; usable from any thread.
class EdgeCacheService final {
public:
    /// Chooses the edges of a list that go into a cache.
    using EdgeFilter = std::function<bool(const EdgeViewModel&)>;

    /// A new cache of `edges`, one pass. With `keyByName` every node is keyed by
    /// `NodeIdentifier::name()` (so A/Utils and B/Utils share the key "Utils"), otherwise by
    /// `fullPath`. Each list is reserved once; the two tables are filled on two threads when
    /// there are many edges.
    std::shared_ptr<EdgeCache> buildCache(const std::vector<EdgeViewModel>& edges,
                                          bool keyByName) const;
    /// The cache of the edges of `edges` that `keep` accepts, in their order, without copying
    /// the list first. `keep` is called once per edge, on the calling thread.
    std::shared_ptr<EdgeCache> buildCache(const std::vector<EdgeViewModel>& edges, bool keyByName,
                                          const EdgeFilter& keep) const;
};

} // namespace pelidor
