/*
 * Stores a directed graph over code entities as index-based adjacency lists and searches it for
 * cycles. Construction fixes the vertices and maps equal entities to their first occurrence, so
 * edges given as entities are resolved to indices before being stored. Every edge is recorded
 * twice, in its source's target list and its target's source list, and adding or removing one must
 * update both lists and the edge count together. The cycle queries run boost's depth-first search
 * directly on the target lists.
 */
#include "graph/layout/DependencyGraph.h"

#include <ordalis/model/CodeEntity.h>
#include <ordalis/support/CanonicalString.h>

// The graph adaptors for std::vector must be declared before the algorithms that use them.
#include <boost/graph/vector_as_graph.hpp>
#include <boost/graph/depth_first_search.hpp>

#include <algorithm>
#include <cassert>
#include <string>
#include <unordered_map>

namespace pelidor {

// Per name, the indices of the vertices that are the first of their kind (no earlier vertex is
// equal to them), in index order. Keeps the "first equal vertex" lookups to one short bucket.
struct DependencyGraph::Lookup {
    std::unordered_map<std::string, std::vector<std::size_t>, ordalis::CanonicalHash,
                       ordalis::CanonicalEqual>
        byName;
};

namespace {

using AdjacencyLists = std::vector<std::vector<std::size_t>>;

// Collects back edges of boost's depth-first search; tree, forward and cross edges are ignored.
struct BackEdgeRecorder : boost::default_dfs_visitor {
    // Boost passes visitors by value, so the results go through a pointer to a vector that the
    // caller keeps alive.
    std::vector<DependencyGraph::Edge>* backEdges = nullptr;
    bool includeSelfLoops = false;

    template <typename EdgeDescriptor, typename Graph>
    void back_edge(const EdgeDescriptor& edge, const Graph&) const {
        // The first member of the edge descriptor is the source and the second the target, so
        // equal members mean a self-loop.
        if (edge.first != edge.second || includeSelfLoops)
            backEdges->push_back({edge.first, edge.second});
    }
};

std::vector<DependencyGraph::Edge> runBackEdgeSearch(const AdjacencyLists& targets,
                                                     bool includeSelfLoops) {
    std::vector<DependencyGraph::Edge> result;
    // An empty graph has no vertex for the search to start from.
    if (targets.empty())
        return result;
    BackEdgeRecorder recorder;
    recorder.backEdges = &result;
    recorder.includeSelfLoops = includeSelfLoops;
    std::vector<boost::default_color_type> colors(targets.size());
    auto colorMap =
        boost::make_iterator_property_map(colors.begin(), boost::get(boost::vertex_index, targets));
    // The search restarts from each vertex not yet reached, so cycles in disconnected parts are
    // found too. Parallel back edges are reported once each.
    boost::depth_first_search(targets, boost::visitor(recorder).color_map(colorMap));
    return result;
}

} // namespace

// With vertices A, B and a second entity equal to A, `m_firstEqual` becomes 0, 1, 0 and only
// indices 0 and 1 enter the lookup. Entities that share a name but are not equal stay separate
// within one bucket.
DependencyGraph::DependencyGraph(std::vector<EntityPtr> vertices)
    : m_vertices(std::move(vertices))
    , m_firstEqual(m_vertices.size())
    , m_lookup(std::make_unique<Lookup>())
    , m_targets(m_vertices.size())
    , m_sources(m_vertices.size()) {
    for (std::size_t index = 0; index < m_vertices.size(); ++index) {
        assert(m_vertices[index]);
        auto& bucket = m_lookup->byName[m_vertices[index]->name()];
        auto equal = std::find_if(bucket.begin(), bucket.end(), [&](std::size_t other) {
            return *m_vertices[other] == *m_vertices[index];
        });
        if (equal == bucket.end()) {
            bucket.push_back(index);
            m_firstEqual[index] = index;
        } else {
            m_firstEqual[index] = *equal;
        }
    }
}

// Defined here because destroying or moving the owned `Lookup` needs its complete type.
DependencyGraph::~DependencyGraph() = default;
DependencyGraph::DependencyGraph(DependencyGraph&&) noexcept = default;
DependencyGraph& DependencyGraph::operator=(DependencyGraph&&) noexcept = default;

// Yields the first of several equal vertices, never a later duplicate.
std::optional<std::size_t> DependencyGraph::indexOf(const ordalis::CodeEntity& entity) const {
    auto bucket = m_lookup->byName.find(entity.name());
    if (bucket == m_lookup->byName.end())
        return std::nullopt;
    for (std::size_t index : bucket->second) {
        if (*m_vertices[index] == entity)
            return index;
    }
    return std::nullopt;
}

// An edge with an end that is not a vertex is dropped silently.
void DependencyGraph::addEdge(const ordalis::CodeEntity& source,
                              const ordalis::CodeEntity& target) {
    auto sourceIndex = indexOf(source);
    auto targetIndex = indexOf(target);
    if (sourceIndex && targetIndex)
        addEdge(Edge{*sourceIndex, *targetIndex});
}

// Parallel edges are kept and counted separately. Appending preserves insertion order, which the
// searches follow.
void DependencyGraph::addEdge(const Edge& edge) {
    assert(edge.source < vertexCount() && edge.target < vertexCount());
    m_targets[edge.source].push_back(edge.target);
    m_sources[edge.target].push_back(edge.source);
    ++m_edgeCount;
}

// The counts are added to the current sizes: a vertex with 2 targets and an outgoing count of 3
// gets room for 5.
void DependencyGraph::reserveEdges(const std::vector<std::size_t>& outgoing,
                                   const std::vector<std::size_t>& incoming) {
    assert(outgoing.size() == vertexCount() && incoming.size() == vertexCount());
    for (std::size_t vertex = 0; vertex < vertexCount(); ++vertex) {
        m_targets[vertex].reserve(m_targets[vertex].size() + outgoing[vertex]);
        m_sources[vertex].reserve(m_sources[vertex].size() + incoming[vertex]);
    }
}

// Removes one occurrence only: taking {0, 2} from targets 2, 1, 2 of vertex 0 leaves 1, 2.
bool DependencyGraph::removeEdge(const Edge& edge) {
    if (edge.source >= vertexCount() || edge.target >= vertexCount())
        return false;
    auto& targets = m_targets[edge.source];
    auto target = std::find(targets.begin(), targets.end(), edge.target);
    if (target == targets.end())
        return false;
    targets.erase(target);
    auto& sources = m_sources[edge.target];
    // The search cannot fail while both lists mirror each other; erasing at the end iterator would
    // be undefined.
    sources.erase(std::find(sources.begin(), sources.end(), edge.source));
    --m_edgeCount;
    return true;
}

std::vector<DependencyGraph::Edge> DependencyGraph::edges() const {
    std::vector<Edge> result;
    result.reserve(m_edgeCount);
    for (std::size_t source = 0; source < m_targets.size(); ++source) {
        for (std::size_t target : m_targets[source])
            result.push_back({source, target});
    }
    return result;
}

// Self-loops count as cycles here but are left out of `backEdges`, so a graph whose only cycles
// are self-loops is not acyclic yet has no back edges.
bool DependencyGraph::isAcyclic() const {
    // A self-loop answers at once, without a search that would list every one of them.
    for (std::size_t vertex = 0; vertex < m_targets.size(); ++vertex) {
        if (std::find(m_targets[vertex].begin(), m_targets[vertex].end(), vertex) !=
            m_targets[vertex].end())
            return false;
    }
    return runBackEdgeSearch(m_targets, false).empty();
}

std::vector<DependencyGraph::Edge> DependencyGraph::backEdges() const {
    return runBackEdgeSearch(m_targets, false);
}

} // namespace pelidor
