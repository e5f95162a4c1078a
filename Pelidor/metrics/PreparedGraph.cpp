/*
 * Indexes a snapshot by node id, so that metrics can work with dense slot numbers instead of
 * comparing ids. The constructor numbers the ids first, since the node table and both edge lists
 * are sized by the number of slots, then walks down from the roots and finally resolves the ends
 * of each edge.
 */
#include "metrics/PreparedGraph.h"

#include <unordered_map>
#include <utility>

namespace pelidor {

PreparedGraph::PreparedGraph(std::shared_ptr<const GraphSnapshot> snapshot)
    : m_snapshot(std::move(snapshot)) {
    const auto& nodes = m_snapshot->nodes();
    std::unordered_map<NodeIdentifier, std::size_t> slotOfId;
    slotOfId.reserve(nodes.size());
    m_slotOfNode.reserve(nodes.size());
    // try_emplace receives the size before insertion as the new slot and keeps an existing entry:
    // ids A, B, A give slots 0, 1, 0.
    for (const auto& node : nodes)
        m_slotOfNode.push_back(slotOfId.try_emplace(node.id, slotOfId.size()).first->second);

    m_nodeOfSlot.assign(slotOfId.size(), noSlot);
    std::vector<std::size_t> stack(m_snapshot->rootNodes().rbegin(),
                                   m_snapshot->rootNodes().rend());
    while (!stack.empty()) {
        const std::size_t next = stack.back();
        stack.pop_back();
        // Among several nodes of one id, the last in depth-first order wins; a slot that no root
        // reaches keeps noSlot.
        m_nodeOfSlot[m_slotOfNode[next]] = next;
        stack.insert(stack.end(), nodes[next].subNodes.rbegin(), nodes[next].subNodes.rend());
    }

    auto slot = [&](const NodeIdentifier& id) {
        const auto found = slotOfId.find(id);
        return found == slotOfId.end() ? noSlot : found->second;
    };
    m_edgesInto.resize(slotOfId.size());
    m_edgesOutOf.resize(slotOfId.size());
    const auto& edges = m_snapshot->edges();
    m_edgeSlots.reserve(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const auto& edge = edges[i];
        const EdgeSlots ends{slot(edge.sourceNodeID), slot(edge.destinationNodeID),
                              slot(edge.originalSourceNodeID),
                              slot(edge.originalDestinationNodeID)};
        if (ends.source != noSlot)
            m_edgesOutOf[ends.source].push_back(i);
        if (ends.destination != noSlot)
            m_edgesInto[ends.destination].push_back(i);
        // An edge with an unknown end still gets its entry, so m_edgeSlots[i] belongs to edge i.
        m_edgeSlots.push_back(ends);
    }
}

bool PreparedGraph::isMovedToFramework(std::size_t slot) const {
    if (slot == noSlot || m_nodeOfSlot[slot] == noSlot)
        return false;
    return m_snapshot->nodes()[m_nodeOfSlot[slot]].isMovedToFramework;
}

} // namespace pelidor
