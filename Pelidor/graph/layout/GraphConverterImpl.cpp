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
std::vector<std::size_t> namedPositions(const ordalis::CodeEntity& entity, std::size_t position,
                                        PositionsByName& positionsByName) {
    std::vector<std::size_t> result;
    std::size_t bucketCount = 0;
    for (const auto& connection : entity.dependencies()) {
        auto found = positionsByName.find(connection.dependency);
        // A name counts once, however often it is repeated.
        if (found == positionsByName.end() || found->second.seenBy == position)
            continue;
        found->second.seenBy = position;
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

    for (std::size_t position = 0; position < entities.size(); ++position) {
        std::size_t source = graph.firstEqualIndex(position);
        for (std::size_t target : namedPositions(*entities[position], position, positionsByName))
            graph.addEdge(DependencyGraph::Edge{source, graph.firstEqualIndex(target)});
    }
    return graph;
}

} // namespace pelidor
