#include "graph/layout/GraphConverterImpl.h"

#include <ordalis/model/CodeEntity.h>
#include <ordalis/support/CanonicalString.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace pelidor {

namespace {

// The list positions of one name, and the last entity that asked for them.
struct NameBucket {
    std::vector<std::size_t> positions;
    std::size_t seenBy = std::numeric_limits<std::size_t>::max();
};

using PositionsByName = std::unordered_map<std::string_view, NameBucket, ordalis::CanonicalHash,
                                           ordalis::CanonicalEqual>;

// The list positions of the entities that the entity at `position` names, ascending, each once.
// `stamp` tells the entity's lookups from all others (its position, in each pass anew).
std::vector<std::size_t> namedPositions(const ordalis::CodeEntity& entity, std::size_t stamp,
                                        PositionsByName& positionsByName) {
    std::vector<std::size_t> result;
    std::size_t bucketCount = 0;
    for (const auto& connection : entity.dependencies()) {
        auto found = positionsByName.find(connection.dependency);
        // A name counts once, however often it is repeated.
        if (found == positionsByName.end() || found->second.seenBy == stamp)
            continue;
        found->second.seenBy = stamp;
        ++bucketCount;
        result.insert(result.end(), found->second.positions.begin(), found->second.positions.end());
    }
    if (bucketCount > 1)
        std::sort(result.begin(), result.end());
    return result;
}

} // namespace

DependencyGraph GraphConverterImpl::convert(
    const std::vector<std::shared_ptr<ordalis::CodeEntity>>& entities) const {
    DependencyGraph graph(entities);
    PositionsByName positionsByName;
    for (std::size_t position = 0; position < entities.size(); ++position)
        positionsByName[entities[position]->name()].positions.push_back(position);

    // The edges are counted first: many equal children give one vertex millions of edges,
    // which grown one at a time were mostly copying.
    std::vector<std::size_t> outgoing(entities.size(), 0);
    std::vector<std::size_t> incoming(entities.size(), 0);
    for (std::size_t position = 0; position < entities.size(); ++position) {
        const auto targets = namedPositions(*entities[position], position, positionsByName);
        outgoing[graph.firstEqualIndex(position)] += targets.size();
        for (std::size_t target : targets)
            ++incoming[graph.firstEqualIndex(target)];
    }
    graph.reserveEdges(outgoing, incoming);
    for (std::size_t position = 0; position < entities.size(); ++position) {
        std::size_t source = graph.firstEqualIndex(position);
        for (std::size_t target :
             namedPositions(*entities[position], entities.size() + position, positionsByName))
            graph.addEdge(DependencyGraph::Edge{source, graph.firstEqualIndex(target)});
    }
    return graph;
}

} // namespace pelidor
