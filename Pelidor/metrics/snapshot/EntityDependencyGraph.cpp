/*
 * Turns the entity nodes of a prepared graph into a compact directed graph and works out how much
 * each part of it depends on. The constructor numbers the vertices, adds the edges and then runs
 * findComponents, which groups mutually reachable vertices and links the groups.
 * componentDependencies walks those groups to sum their reach. Its summation relies on the
 * numbering findComponents gives, where a target component has a smaller id than its source.
 */
#include "metrics/snapshot/EntityDependencyGraph.h"

#include <algorithm>
#include <limits>

namespace pelidor {

EntityDependencyGraph::EntityDependencyGraph(const PreparedGraph& graph)
    : m_vertexOfSlot(graph.slotCount(), PreparedGraph::noSlot) {
    const auto& snapshot = graph.snapshot();
    for (const std::size_t node : snapshot.nodesAsList()) {
        if (snapshot.nodes()[node].type != NodeType::entity)
            continue;
        // Nodes sharing a slot share a vertex: the first entity met creates it and later ones find
        // it set. Taking the size before emplace_back makes the number the index of the new target
        // list.
        std::size_t& vertex = m_vertexOfSlot[graph.slotOfNode(node)];
        if (vertex == PreparedGraph::noSlot) {
            vertex = m_targets.size();
            m_targets.emplace_back();
        }
    }
    for (const auto& edge : graph.edgeSlots()) {
        // noSlot is a marker, not an index, so both ends are tested before m_vertexOfSlot is read.
        // The later test drops edges with an end that has a slot but no entity vertex.
        if (edge.source == PreparedGraph::noSlot || edge.destination == PreparedGraph::noSlot)
            continue;
        const std::size_t source = m_vertexOfSlot[edge.source];
        const std::size_t target = m_vertexOfSlot[edge.destination];
        if (source != PreparedGraph::noSlot && target != PreparedGraph::noSlot)
            m_targets[source].push_back(target);
    }
    findComponents();
}

// Tarjan's algorithm without recursion, so that long dependency chains cannot exhaust the stack.
void EntityDependencyGraph::findComponents() {
    constexpr std::size_t unvisited = std::numeric_limits<std::size_t>::max();
    const std::size_t count = m_targets.size();
    std::vector<std::size_t> order(count, unvisited);
    std::vector<std::size_t> low(count, 0);
    std::vector<char> onStack(count, 0);
    std::vector<std::size_t> stack;
    struct Frame {
        std::size_t vertex;
        std::size_t nextEdge;
    };
    // Stands in for the call stack: a frame remembers which edge comes next, so a vertex resumes
    // where it stopped once its target is finished.
    std::vector<Frame> calls;
    std::size_t nextOrder = 0;
    m_componentOf.assign(count, 0);
    auto visit = [&](std::size_t vertex) {
        order[vertex] = low[vertex] = nextOrder++;
        stack.push_back(vertex);
        onStack[vertex] = 1;
        calls.push_back({vertex, 0});
    };
    for (std::size_t root = 0; root < count; ++root) {
        if (order[root] != unvisited)
            continue;
        visit(root);
        while (!calls.empty()) {
            const std::size_t vertex = calls.back().vertex;
            if (calls.back().nextEdge < m_targets[vertex].size()) {
                // The edge counter advances before visit, which pushes onto calls and may move the
                // frames, so no reference to a frame may be held across it. A visited target that
                // has left the stack belongs to a finished component and must not change low.
                const std::size_t target = m_targets[vertex][calls.back().nextEdge++];
                if (order[target] == unvisited)
                    visit(target);
                else if (onStack[target])
                    low[vertex] = std::min(low[vertex], order[target]);
                continue;
            }
            // Nothing reached from this vertex leads to an older one on the stack, so it and
            // everything above it form one component. With edges 0 to 1, 1 to 0 and 1 to 2, vertex
            // 2 closes first as component 0; then 1 and 0 are popped together as component 1 of
            // size 2.
            if (low[vertex] == order[vertex]) {
                const std::size_t component = m_componentSizes.size();
                std::size_t size = 0;
                std::size_t member = 0;
                do {
                    member = stack.back();
                    stack.pop_back();
                    onStack[member] = 0;
                    m_componentOf[member] = component;
                    ++size;
                } while (member != vertex);
                m_componentSizes.push_back(size);
            }
            calls.pop_back();
            if (!calls.empty())
                low[calls.back().vertex] = std::min(low[calls.back().vertex], low[vertex]);
        }
    }
    m_componentTargets.assign(m_componentSizes.size(), {});
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        for (const std::size_t target : m_targets[vertex]) {
            if (m_componentOf[target] != m_componentOf[vertex])
                m_componentTargets[m_componentOf[vertex]].push_back(m_componentOf[target]);
        }
    }
    for (auto& targets : m_componentTargets) {
        // Edges of several vertices may lead to the same component. Sorting brings the repeats
        // together, which std::unique needs because it drops adjacent duplicates.
        std::sort(targets.begin(), targets.end());
        targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    }
}

std::vector<EntityDependencyGraph::Dependency>
EntityDependencyGraph::componentDependencies() const {
    const std::size_t count = componentCount();
    std::vector<Dependency> dependencies(count);
    std::vector<char> seen(count, 0);
    std::vector<std::size_t> found;
    // Components reached from c have smaller ids, so their dependsOn is known when c's CCD is
    // summed.
    for (std::size_t component = 0; component < count; ++component) {
        found.assign(1, component);
        seen[component] = 1;
        // found is both the work queue and the result. It grows while it is being read, so the
        // loop goes by index, as push_back may invalidate iterators.
        for (std::size_t next = 0; next < found.size(); ++next) {
            for (const std::size_t target : m_componentTargets[found[next]]) {
                if (!seen[target]) {
                    seen[target] = 1;
                    found.push_back(target);
                }
            }
        }
        std::int64_t dependsOn = 0;
        for (const std::size_t reached : found) {
            dependsOn += static_cast<std::int64_t>(m_componentSizes[reached]);
            // Undoing the marks of this walk leaves seen all zero for the next component without
            // refilling the whole vector.
            seen[reached] = 0;
        }
        // Each reached vertex adds the dependsOn of its component. In a chain A to B to C the ids
        // are C 0, B 1, A 2 and dependsOn is 1, 2, 3, so the cumulative values are 1, 2 + 1 = 3
        // and 3 + 2 + 1 = 6. The component's own term is computed apart, and the loop starts at 1,
        // because its entry in dependencies is not stored yet.
        std::int64_t cumulative =
            static_cast<std::int64_t>(m_componentSizes[component]) * dependsOn;
        for (std::size_t i = 1; i < found.size(); ++i)
            cumulative += static_cast<std::int64_t>(m_componentSizes[found[i]]) *
                          dependencies[found[i]].dependsOn;
        dependencies[component] = {dependsOn, cumulative};
    }
    return dependencies;
}

// A slot past the table and a slot without an entity vertex both give nothing.
std::optional<std::size_t> EntityDependencyGraph::vertexOfSlot(std::size_t slot) const {
    if (slot >= m_vertexOfSlot.size() || m_vertexOfSlot[slot] == PreparedGraph::noSlot)
        return std::nullopt;
    return m_vertexOfSlot[slot];
}

} // namespace pelidor
