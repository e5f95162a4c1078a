/*
 * Places the entities of a graph on a grid: the layer gives y, the rank by name within the layer
 * gives x. levelize first has the cycles removed from the caller's graph, then looks for vertices
 * that no other vertex points to and runs one breadth-first walk from each. The walks share the
 * levels held in a LevelWalk, so a later walk can raise what an earlier one set. positions needs
 * nothing but the levelization it is given.
 */
#include "graph/SimplePlacingStrategy.h"

#include "graph/DependencyGraph.h"

#include <ordalis/CodeEntity.h>

#include <algorithm>
#include <map>
#include <string_view>

namespace pelidor {

namespace {

// The layers of one levelization, kept per distinct name ("slot") while the walks run, so that
// the inner loops index vectors instead of hashing names.
class LevelWalk {
public:
    explicit LevelWalk(const DependencyGraph& graph);

    void assignLevels(std::size_t start);
    Levelization levelization() const;

private:
    // Edges are read at the first vertex equal to the given one, so equal vertices share one set
    // of neighbours.
    const std::vector<std::size_t>& successors(std::size_t vertex) const {
        return m_graph.targets(m_graph.firstEqualIndex(vertex));
    }
    const std::vector<std::size_t>& predecessors(std::size_t vertex) const {
        return m_graph.sources(m_graph.firstEqualIndex(vertex));
    }
    std::int64_t& level(std::size_t vertex) { return m_levels[m_slotOf[vertex]]; }
    void assign(std::size_t vertex, std::int64_t value);
    std::int64_t highestPredecessorLevel(std::size_t vertex) const;

    // Held by reference: the graph must outlive the walk and keep its vertices, since the tables
    // below are sized and numbered from it.
    const DependencyGraph& m_graph;
    std::vector<std::size_t> m_slotOf;
    std::vector<std::size_t> m_slotVertex; // the first vertex of each slot, for its name
    std::vector<std::int64_t> m_levels;    // 0 while unassigned, as an absent entry counts
    std::vector<bool> m_assigned;
    std::vector<std::size_t> m_expandedIn; // the walk that expanded each vertex, 0 for none
    std::size_t m_walk = 0;
    std::vector<std::size_t> m_queue;
};

LevelWalk::LevelWalk(const DependencyGraph& graph)
    : m_graph(graph)
    , m_slotOf(graph.vertexCount())
    , m_expandedIn(graph.vertexCount(), 0) {
    std::unordered_map<std::string_view, std::size_t, ordalis::CanonicalHash,
                       ordalis::CanonicalEqual>
        slotByName;
    for (std::size_t vertex = 0; vertex < graph.vertexCount(); ++vertex) {
        // The size is taken before the insertion, so a new name gets the next free slot and a
        // known name keeps its own: names A, B, A give slots 0, 1, 0.
        auto [slot, inserted] =
            slotByName.try_emplace(graph.vertexAt(vertex)->name(), slotByName.size());
        if (inserted)
            m_slotVertex.push_back(vertex);
        m_slotOf[vertex] = slot->second;
    }
    m_levels.assign(m_slotVertex.size(), 0);
    m_assigned.assign(m_slotVertex.size(), false);
}

void LevelWalk::assign(std::size_t vertex, std::int64_t value) {
    level(vertex) = value;
    m_assigned[m_slotOf[vertex]] = true;
}

std::int64_t LevelWalk::highestPredecessorLevel(std::size_t vertex) const {
    std::int64_t highest = 0;
    for (std::size_t predecessor : predecessors(vertex))
        highest = std::max(highest, m_levels[m_slotOf[predecessor]]);
    return highest;
}

// Walks breadth-first from `start`, setting each successor to one more than its highest
// predecessor, but not below the level it has. For edges A to C, A to B and B to C, expanding A
// gives C 1 and B 1; expanding B later raises C to 2.
void LevelWalk::assignLevels(std::size_t start) {
    // A new walk number makes all marks of earlier walks stale without clearing them; counting
    // from 1 keeps 0 free for vertices not yet expanded.
    ++m_walk;
    assign(start, 0);
    m_queue.assign(1, start);
    // The queue grows inside the loop, so it is read by index; an iterator could be invalidated by
    // push_back.
    for (std::size_t head = 0; head < m_queue.size(); ++head) {
        std::size_t vertex = m_graph.firstEqualIndex(m_queue[head]);
        // A vertex can be queued once per incoming edge but is expanded once per walk, which
        // bounds the walk even if the graph still had a cycle.
        if (m_expandedIn[vertex] == m_walk)
            continue;
        m_expandedIn[vertex] = m_walk;
        for (std::size_t successor : successors(vertex)) {
            std::int64_t current = level(successor);
            assign(successor, std::max(highestPredecessorLevel(successor) + 1, current));
            m_queue.push_back(successor);
        }
    }
}

Levelization LevelWalk::levelization() const {
    Levelization result;
    for (std::size_t slot = 0; slot < m_slotVertex.size(); ++slot) {
        // The flag tells a real level 0 from a name that no walk reached; the latter gets no
        // entry.
        if (m_assigned[slot])
            result.emplace(m_graph.vertexAt(m_slotVertex[slot])->name(), m_levels[slot]);
    }
    return result;
}

} // namespace

SimplePlacingStrategy::SimplePlacingStrategy(
    std::unique_ptr<CycleRemovingStrategy> cycleRemovingStrategy)
    : m_cycleRemovingStrategy(std::move(cycleRemovingStrategy)) {}

Levelization SimplePlacingStrategy::levelize(DependencyGraph& graph) {
    m_currentLevelization.clear();
    // Must come before the start vertices are sought, as they depend on the edges that remain.
    m_cycleRemovingStrategy->removeCycles(graph);
    if (graph.vertexCount() == 0)
        return {};
    auto starts = startVertices(graph);
    // Without any start vertex the walk begins at vertex 0, which exists because the empty graph
    // has returned above.
    if (starts.empty())
        starts.push_back(0);
    LevelWalk walk(graph);
    for (std::size_t start : starts)
        walk.assignLevels(start);
    m_currentLevelization = walk.levelization();
    return m_currentLevelization;
}

std::vector<std::size_t> SimplePlacingStrategy::startVertices(const DependencyGraph& graph) const {
    std::vector<bool> entered(graph.vertexCount(), false);
    for (std::size_t source = 0; source < graph.vertexCount(); ++source) {
        for (std::size_t target : graph.targets(source)) {
            // An edge from a vertex to itself does not count as entering it, so a vertex with only
            // such an edge is still a start.
            if (target != source)
                entered[graph.firstEqualIndex(target)] = true;
        }
    }
    std::vector<std::size_t> starts;
    for (std::size_t vertex = 0; vertex < graph.vertexCount(); ++vertex) {
        if (!entered[graph.firstEqualIndex(vertex)])
            starts.push_back(vertex);
    }
    return starts;
}

Positioning SimplePlacingStrategy::positions(const Levelization& levelization) const {
    std::map<std::int64_t, std::vector<std::string_view>> layers;
    for (const auto& [name, layer] : levelization)
        layers[layer].push_back(name);
    Positioning result;
    for (auto& [layer, names] : layers) {
        // Sorting makes the columns independent of the iteration order of the levelization. Levels
        // c 0, b 1, a 1 give c (0, 0), a (0, 1) and b (1, 1).
        std::sort(names.begin(), names.end(), ordalis::CanonicalLess{});
        for (std::size_t column = 0; column < names.size(); ++column)
            result.emplace(std::string(names[column]),
                           QPointF(static_cast<double>(column), static_cast<double>(layer)));
    }
    return result;
}

} // namespace pelidor
