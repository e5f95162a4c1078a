#include "graph/model/EdgeCacheService.h"

#include <cstdint>
#include <future>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace pelidor {

namespace {

struct PathHash {
    std::size_t operator()(const IdentifierPath& path) const { return path.canonicalHash(); }
};

// Slots number the distinct ids of one edge list, far below 2^32.

// One table of a cache. Ids are interned, so each distinct id is keyed once and later found by
// its handle; the lists are counted first and reserved once.
class TableFiller {
public:
    TableFiller(EdgeCache::Table& table, bool keyByName)
        : m_table(table)
        , m_keyByName(keyByName) {}

    void fill(const std::vector<EdgeViewModel>& edges, const std::vector<std::size_t>& kept,
              NodeIdentifier EdgeViewModel::*end) {
        std::vector<std::uint32_t> slotOfEdge;
        slotOfEdge.reserve(kept.size());
        for (const std::size_t index : kept)
            slotOfEdge.push_back(slotOf((edges[index].*end).fullPath));
        for (Slot& slot : m_slots)
            slot.list->reserve(slot.list->size() + slot.count);
        for (std::size_t i = 0; i < kept.size(); ++i)
            m_slots[slotOfEdge[i]].list->push_back(edges[kept[i]]);
    }

private:
    struct Slot {
        std::vector<EdgeViewModel>* list;
        std::size_t count;
    };

    std::uint32_t slotOf(const IdentifierPath& path) {
        // The ids of one dependency's edges repeat: a small table of the ids met last, which
        // stays in the processor's cache, answers most lookups.
        auto& recent = m_recent[(reinterpret_cast<std::uintptr_t>(path.identity()) >> 4) &
                                (m_recent.size() - 1)];
        if (recent.first != path.identity()) {
            auto [found, added] = m_slotOfPath.try_emplace(path, 0);
            if (added)
                found->second = slotOfKey(m_keyByName ? NodeIdentifier::name(path) : path.str());
            recent = {path.identity(), found->second};
        }
        ++m_slots[recent.second].count;
        return recent.second;
    }

    // Keys that are canonically equal share one list, under the key met first.
    std::uint32_t slotOfKey(std::string_view key) {
        auto list = m_table.find(key);
        if (list == m_table.end())
            list = m_table.emplace(std::string(key), std::vector<EdgeViewModel>{}).first;
        const auto [found, added] =
            m_slotOfList.try_emplace(&list->second, static_cast<std::uint32_t>(m_slots.size()));
        if (added)
            m_slots.push_back({&list->second, 0});
        return found->second;
    }

    EdgeCache::Table& m_table;
    bool m_keyByName;
    std::unordered_map<IdentifierPath, std::uint32_t, PathHash> m_slotOfPath;
    std::unordered_map<const std::vector<EdgeViewModel>*, std::uint32_t> m_slotOfList;
    std::vector<Slot> m_slots;
    std::vector<std::pair<const void*, std::uint32_t>> m_recent =
        std::vector<std::pair<const void*, std::uint32_t>>(std::size_t{1} << 14);
};

// Below this many edges a second thread costs more than it saves.
constexpr std::size_t edgesForTwoThreads = 50'000;

} // namespace

std::shared_ptr<EdgeCache> EdgeCacheService::buildCache(const std::vector<EdgeViewModel>& edges,
                                                        bool keyByName) const {
    return buildCache(edges, keyByName, {});
}

std::shared_ptr<EdgeCache> EdgeCacheService::buildCache(const std::vector<EdgeViewModel>& edges,
                                                        bool keyByName,
                                                        const EdgeFilter& keep) const {
    auto cache = std::make_shared<EdgeCache>();
    std::vector<std::size_t> kept;
    kept.reserve(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        if (!keep || keep(edges[i]))
            kept.push_back(i);
    }
    const auto fillDestinations = [&] {
        TableFiller(cache->destinationCache, keyByName)
            .fill(edges, kept, &EdgeViewModel::destinationNodeID);
    };
    std::future<void> destinations;
    if (kept.size() >= edgesForTwoThreads)
        destinations = std::async(std::launch::async, fillDestinations);
    TableFiller(cache->sourceCache, keyByName).fill(edges, kept, &EdgeViewModel::sourceNodeID);
    if (destinations.valid())
        destinations.get();
    else
        fillDestinations();
    return cache;
}

} // namespace pelidor
