#include "graph/model/EdgeCacheService.h"

namespace pelidor {

std::shared_ptr<EdgeCache> EdgeCacheService::buildCache(const std::vector<EdgeViewModel>& edges,
                                                        bool keyByName) const {
    auto cache = std::make_shared<EdgeCache>();
    const auto key = [keyByName](const NodeIdentifier& id) {
        return keyByName ? id.name() : id.fullPath;
    };
    for (const auto& edge : edges) {
        cache->sourceCache[key(edge.sourceNodeID)].push_back(edge);
        cache->destinationCache[key(edge.destinationNodeID)].push_back(edge);
    }
    return cache;
}

} // namespace pelidor
