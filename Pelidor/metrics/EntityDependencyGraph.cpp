/*
 * Numbers the entity ids of a prepared graph as compact vertices and stores, for each vertex, the
 * vertices its edges lead to. The constructor first hands out the vertex numbers, then turns the
 * edges, already resolved to slots, into target lists. Callers translate a slot with vertexOfSlot
 * before asking for targets or reachable.
 */
#include "metrics/EntityDependencyGraph.h"

namespace pelidor {

EntityDependencyGraph::EntityDependencyGraph(const PreparedGraph& graph)
    : m_vertexOfSlot(graph.slotCount(), PreparedGraph::noSlot) {
    const auto& snapshot = graph.snapshot();
    for (const std::size_t node : snapshot.nodesAsList()) {
        if (snapshot.nodes()[node].type != NodeType::entity)
            continue;
        // Nodes that share an id share a slot, so entities in slots 4, 7, 4 become vertices 0, 1
        // and 0 again.
        std::size_t& vertex = m_vertexOfSlot[graph.slotOfNode(node)];
        if (vertex == PreparedGraph::noSlot) {
            vertex = m_targets.size();
            m_targets.emplace_back();
        }
    }
    for (const auto& edge : graph.edgeSlots()) {
        if (edge.source == PreparedGraph::noSlot || edge.destination == PreparedGraph::noSlot)
            continue;
        const std::size_t source = m_vertexOfSlot[edge.source];
        const std::size_t target = m_vertexOfSlot[edge.destination];
        if (source != PreparedGraph::noSlot && target != PreparedGraph::noSlot)
            m_targets[source].push_back(target);
    }
}

std::optional<std::size_t> EntityDependencyGraph::vertexOfSlot(std::size_t slot) const {
    if (slot >= m_vertexOfSlot.size() || m_vertexOfSlot[slot] == PreparedGraph::noSlot)
        return std::nullopt;
    return m_vertexOfSlot[slot];
}

std::vector<std::size_t> EntityDependencyGraph::reachable(std::size_t from,
                                                          std::vector<char>& seen) const {
    // The result doubles as the breadth-first queue; looping by index stays valid while push_back
    // reallocates it.
    std::vector<std::size_t> found{from};
    seen[from] = 1;
    for (std::size_t next = 0; next < found.size(); ++next) {
        for (const std::size_t target : m_targets[found[next]]) {
            if (!seen[target]) {
                seen[target] = 1;
                found.push_back(target);
            }
        }
    }
    // Clears just the marks set here, so the cost follows the vertices found, not the graph.
    for (const std::size_t vertex : found)
        seen[vertex] = 0;
    return found;
}

} // namespace pelidor
