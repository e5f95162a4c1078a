#include "graph/model/NodeCacheService.h"

#include <iterator>

namespace pelidor {

NodeCache NodeCacheService::buildCache(const std::vector<NodeViewModelPtr>& nodes) const {
    NodeCache cache;
    cache.reserve(nodes.size());
    // An explicit stack keeps deep trees off the call stack; children are pushed in reverse so
    // that they come off in order.
    std::vector<NodeViewModelPtr> pending(nodes.rbegin(), nodes.rend());
    while (!pending.empty()) {
        NodeViewModelPtr node = std::move(pending.back());
        pending.pop_back();
        pending.insert(pending.end(), node->subNodes.rbegin(), node->subNodes.rend());
        cache.insert_or_assign(node->id, std::move(node));
    }
    return cache;
}

} // namespace pelidor
