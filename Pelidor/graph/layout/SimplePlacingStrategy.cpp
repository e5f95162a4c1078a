#include "graph/layout/SimplePlacingStrategy.h"

#include "graph/layout/DependencyGraph.h"

#include <ordalis/model/CodeEntity.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string_view>

namespace pelidor {

namespace {

// The layers of one levelization, kept per distinct name ("slot") while the walks run, so that
// the inner loops index vectors instead of hashing names. Each vertex also keeps the highest
// layer among its predecessors in light slots up to date as layers change, which are far fewer
// events than the walks' visits that read it. A heavy slot (one with more dependents than about
// the square root of all predecessor entries) is read where it is needed instead: pushing each
// of its changes to all its dependents made many children of one name cubic.
class LevelWalk {
public:
    explicit LevelWalk(const DependencyGraph& graph);

    void assignLevels(std::size_t start);
    Levelization levelization() const;

private:
    void makeSlots();
    void indexSuccessors();
    void indexPredecessors();
    void markHeavySlots();
    void assign(std::size_t vertex, std::int64_t value);
    std::int64_t highestPredecessorLevel(std::size_t vertex) const;
    std::int64_t recomputeHighestLightPredecessorLevel(std::size_t vertex) const;

    const DependencyGraph& m_graph;
    std::vector<std::size_t> m_slotOf;
    std::vector<std::size_t> m_slotVertex; // the first vertex of each slot, for its name
    std::vector<std::int64_t> m_levels;    // 0 while unassigned, as an absent entry counts
    std::vector<char> m_assigned;
    // Packed lists. The successors of vertex v, each as the first vertex equal to it (whose
    // edges and predecessors are the ones that count), lie from m_successorStart[v] to
    // m_successorStart[v + 1], in edge order, a run of edges to one vertex once with its length
    // in m_successorRepeats. The distinct slots of the predecessors of v lie
    // from m_predecessorStart[v] to m_predecessorStart[v + 1], the light ones before
    // m_heavyPredecessorStart[v]; the vertices that have a predecessor in slot s lie from
    // m_dependentStart[s] to m_dependentStart[s + 1].
    std::vector<std::size_t> m_successorStart;
    std::vector<std::size_t> m_successors;
    std::vector<std::size_t> m_successorRepeats;
    std::vector<std::size_t> m_predecessorStart;
    std::vector<std::size_t> m_heavyPredecessorStart;
    std::vector<std::size_t> m_predecessorSlots;
    std::vector<std::size_t> m_dependentStart;
    std::vector<std::size_t> m_dependents;
    std::vector<char> m_heavy;
    std::vector<char> m_ownSlotIsPredecessor;
    std::vector<std::int64_t> m_highestLightPredecessorLevel;
    std::vector<std::size_t> m_expandedIn; // the walk that expanded each vertex, 0 for none
    std::size_t m_walk = 0;
    std::vector<std::size_t> m_queue;
};

LevelWalk::LevelWalk(const DependencyGraph& graph)
    : m_graph(graph)
    , m_slotOf(graph.vertexCount())
    , m_highestLightPredecessorLevel(graph.vertexCount(), 0)
    , m_expandedIn(graph.vertexCount(), 0) {
    makeSlots();
    indexSuccessors();
    indexPredecessors();
    markHeavySlots();
}

void LevelWalk::makeSlots() {
    std::unordered_map<std::string_view, std::size_t, ordalis::CanonicalHash,
                       ordalis::CanonicalEqual>
        slotByName;
    for (std::size_t vertex = 0; vertex < m_graph.vertexCount(); ++vertex) {
        auto [slot, inserted] =
            slotByName.try_emplace(m_graph.vertexAt(vertex)->name(), slotByName.size());
        if (inserted)
            m_slotVertex.push_back(vertex);
        m_slotOf[vertex] = slot->second;
    }
    m_levels.assign(m_slotVertex.size(), 0);
    m_assigned.assign(m_slotVertex.size(), false);
}

void LevelWalk::indexSuccessors() {
    m_successorStart.reserve(m_graph.vertexCount() + 1);
    m_successors.reserve(m_graph.edgeCount());
    for (std::size_t vertex = 0; vertex < m_graph.vertexCount(); ++vertex) {
        m_successorStart.push_back(m_successors.size());
        for (std::size_t target : m_graph.targets(vertex)) {
            const std::size_t successor = m_graph.firstEqualIndex(target);
            if (m_successors.size() > m_successorStart.back() && m_successors.back() == successor) {
                ++m_successorRepeats.back();
                continue;
            }
            m_successors.push_back(successor);
            m_successorRepeats.push_back(1);
        }
    }
    m_successorStart.push_back(m_successors.size());
}

void LevelWalk::indexPredecessors() {
    std::vector<std::size_t> dependentCount(m_slotVertex.size() + 1, 0);
    // Each slot once per vertex, in the order first met: a stamp per slot instead of sorting
    // the sources, which the parallel edges of many equal children make long.
    std::vector<std::size_t> listedFor(m_slotVertex.size(), m_graph.vertexCount());
    m_ownSlotIsPredecessor.assign(m_graph.vertexCount(), false);
    for (std::size_t vertex = 0; vertex < m_graph.vertexCount(); ++vertex) {
        m_predecessorStart.push_back(m_predecessorSlots.size());
        for (std::size_t predecessor : m_graph.sources(vertex)) {
            const std::size_t slot = m_slotOf[predecessor];
            if (listedFor[slot] == vertex)
                continue;
            listedFor[slot] = vertex;
            m_predecessorSlots.push_back(slot);
            ++dependentCount[slot + 1];
            if (slot == m_slotOf[vertex])
                m_ownSlotIsPredecessor[vertex] = true;
        }
    }
    m_predecessorStart.push_back(m_predecessorSlots.size());

    m_dependentStart.resize(dependentCount.size());
    std::partial_sum(dependentCount.begin(), dependentCount.end(), m_dependentStart.begin());
    m_dependents.resize(m_predecessorSlots.size());
    std::vector<std::size_t> next(m_dependentStart.begin(), m_dependentStart.end() - 1);
    for (std::size_t vertex = 0; vertex < m_graph.vertexCount(); ++vertex) {
        for (std::size_t index = m_predecessorStart[vertex]; index < m_predecessorStart[vertex + 1];
             ++index)
            m_dependents[next[m_predecessorSlots[index]]++] = vertex;
    }
}

void LevelWalk::markHeavySlots() {
    const auto entries = m_predecessorSlots.size();
    std::size_t limit = 1;
    while (limit * limit < entries)
        ++limit;
    m_heavy.assign(m_slotVertex.size(), false);
    for (std::size_t slot = 0; slot < m_slotVertex.size(); ++slot)
        m_heavy[slot] = m_dependentStart[slot + 1] - m_dependentStart[slot] > limit;
    m_heavyPredecessorStart.resize(m_graph.vertexCount());
    for (std::size_t vertex = 0; vertex < m_graph.vertexCount(); ++vertex) {
        const auto first = m_predecessorSlots.begin() + std::ptrdiff_t(m_predecessorStart[vertex]);
        const auto last =
            m_predecessorSlots.begin() + std::ptrdiff_t(m_predecessorStart[vertex + 1]);
        const auto heavy =
            std::stable_partition(first, last, [this](std::size_t slot) { return !m_heavy[slot]; });
        m_heavyPredecessorStart[vertex] = std::size_t(heavy - m_predecessorSlots.begin());
    }
}

std::int64_t LevelWalk::highestPredecessorLevel(std::size_t vertex) const {
    std::int64_t highest = m_highestLightPredecessorLevel[vertex];
    for (std::size_t index = m_heavyPredecessorStart[vertex];
         index < m_predecessorStart[vertex + 1]; ++index)
        highest = std::max(highest, m_levels[m_predecessorSlots[index]]);
    return highest;
}

std::int64_t LevelWalk::recomputeHighestLightPredecessorLevel(std::size_t vertex) const {
    std::int64_t highest = 0;
    for (std::size_t index = m_predecessorStart[vertex]; index < m_heavyPredecessorStart[vertex];
         ++index)
        highest = std::max(highest, m_levels[m_predecessorSlots[index]]);
    return highest;
}

void LevelWalk::assign(std::size_t vertex, std::int64_t value) {
    std::size_t slot = m_slotOf[vertex];
    std::int64_t old = m_levels[slot];
    m_levels[slot] = value;
    m_assigned[slot] = true;
    if (value == old || m_heavy[slot])
        return;
    for (std::size_t index = m_dependentStart[slot]; index < m_dependentStart[slot + 1]; ++index) {
        std::size_t dependent = m_dependents[index];
        auto& highest = m_highestLightPredecessorLevel[dependent];
        // Layers only drop when a start is reset to 0; then the maximum is taken afresh.
        highest = value > old ? std::max(highest, value)
                              : recomputeHighestLightPredecessorLevel(dependent);
    }
}

void LevelWalk::assignLevels(std::size_t start) {
    ++m_walk;
    assign(start, 0);
    m_queue.assign(1, start);
    for (std::size_t head = 0; head < m_queue.size(); ++head) {
        std::size_t vertex = m_graph.firstEqualIndex(m_queue[head]);
        if (m_expandedIn[vertex] == m_walk)
            continue;
        m_expandedIn[vertex] = m_walk;
        for (std::size_t index = m_successorStart[vertex]; index < m_successorStart[vertex + 1];
             ++index) {
            std::size_t successor = m_successors[index];
            std::size_t slot = m_slotOf[successor];
            std::int64_t raised = highestPredecessorLevel(successor) + 1;
            if (raised > m_levels[slot]) {
                // Each further visit in a run raises the vertex by one more when its own name
                // is among its predecessors' names, and changes nothing otherwise.
                if (m_ownSlotIsPredecessor[successor])
                    raised += std::int64_t(m_successorRepeats[index]) - 1;
                assign(successor, raised);
            }
            m_assigned[slot] = true;
            // A vertex expanded in this walk would only be skipped when it comes off the queue.
            if (m_expandedIn[successor] != m_walk)
                m_queue.push_back(successor);
        }
    }
}

Levelization LevelWalk::levelization() const {
    Levelization result;
    for (std::size_t slot = 0; slot < m_slotVertex.size(); ++slot) {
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
    m_cycleRemovingStrategy->removeCycles(graph);
    if (graph.vertexCount() == 0)
        return {};
    auto starts = startVertices(graph);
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
        std::sort(names.begin(), names.end(), ordalis::CanonicalLess{});
        for (std::size_t column = 0; column < names.size(); ++column)
            result.emplace(std::string(names[column]),
                           QPointF(static_cast<double>(column), static_cast<double>(layer)));
    }
    return result;
}

} // namespace pelidor
