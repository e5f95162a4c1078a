/*
 * Builds the slot tables of a calculation in one pass over a snapshot. The constructor numbers the
 * distinct node ids, walks the node tree to settle which node stands for each slot, then resolves
 * path prefixes and edge ends through the same id map. That map is local to the constructor, so
 * later queries work on plain indices.
 */
#include "metrics/snapshot/PreparedGraph.h"

#include <unordered_map>
#include <utility>

namespace pelidor {

PreparedGraph::PreparedGraph(std::shared_ptr<const GraphSnapshot> snapshot)
    : m_snapshot(std::move(snapshot)) {
    const auto& nodes = m_snapshot->nodes();
    std::unordered_map<NodeIdentifier, std::size_t> slotOfId;
    slotOfId.reserve(nodes.size());
    m_slotOfNode.reserve(nodes.size());
    // The size is read before the insertion, so a new id gets the next free number and a repeated
    // one keeps its first: ids A, B, A give slots 0, 1, 0.
    for (const auto& node : nodes)
        m_slotOfNode.push_back(slotOfId.try_emplace(node.id, slotOfId.size()).first->second);

    m_nodeOfSlot.assign(slotOfId.size(), noSlot);
    // Pushed in reverse, so that the first root is popped first; the sub-nodes below follow suit.
    std::vector<std::size_t> stack(m_snapshot->rootNodes().rbegin(),
                                   m_snapshot->rootNodes().rend());
    while (!stack.empty()) {
        const std::size_t next = stack.back();
        stack.pop_back();
        // A later visit overwrites an earlier one, so the last node with a shared id wins. Slots
        // never visited keep `noSlot`.
        m_nodeOfSlot[m_slotOfNode[next]] = next;
        stack.insert(stack.end(), nodes[next].subNodes.rbegin(), nodes[next].subNodes.rend());
    }

    auto slot = [&](const NodeIdentifier& id) {
        const auto found = slotOfId.find(id);
        return found == slotOfId.end() ? noSlot : found->second;
    };
    m_prefixSlots.resize(slotOfId.size());
    for (const auto& [id, idSlot] : slotOfId) {
        const std::string& path = id.fullPath;
        // For "M/G/A" the slashes at 1 and 3 yield "M" and "M/G", shortest first; the whole path
        // is never its own prefix.
        for (auto slash = path.find('/'); slash != std::string::npos;
             slash = path.find('/', slash + 1)) {
            const std::size_t prefix = slot(NodeIdentifier{path.substr(0, slash)});
            if (prefix != noSlot)
                m_prefixSlots[idSlot].push_back(prefix);
        }
    }
    // Each distinct path is hashed once here; the edge loop then merely indexes.
    std::vector<std::size_t> slotOfPath;
    slotOfPath.reserve(m_snapshot->edgePaths().size());
    for (const auto& path : m_snapshot->edgePaths())
        slotOfPath.push_back(slot(NodeIdentifier{path}));
    m_edgesInto.resize(slotOfId.size());
    m_edgesOutOf.resize(slotOfId.size());
    const auto& edges = m_snapshot->edges();
    m_edgeSlots.reserve(edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const auto& edge = edges[i];
        const EdgeSlots ends{slotOfPath[edge.source], slotOfPath[edge.destination],
                             slotOfPath[edge.originalSource], slotOfPath[edge.originalDestination]};
        if (ends.source != noSlot)
            m_edgesOutOf[ends.source].push_back(i);
        if (ends.destination != noSlot)
            m_edgesInto[ends.destination].push_back(i);
        // Added even when an end names no node, so that positions match the snapshot's edge list.
        m_edgeSlots.push_back(ends);
    }
}

bool PreparedGraph::isMovedToFramework(std::size_t slot) const {
    // `noSlot` must be ruled out first, as it would index far past the table.
    if (slot == noSlot || m_nodeOfSlot[slot] == noSlot)
        return false;
    return m_snapshot->nodes()[m_nodeOfSlot[slot]].isMovedToFramework;
}

} // namespace pelidor
