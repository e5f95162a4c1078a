#pragma once

#include "metrics/snapshot/GraphSnapshot.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace pelidor {

/// The lookup tables of one calculation, built once from a snapshot: every node id gets a slot
/// (nodes with equal ids share it), and each edge knows the slots of its four ids. It stands in
/// for a node table by id and an edge cache by full path, without hashing a path per lookup.
/// Immutable once built; shares the snapshot.
class PreparedGraph final {
public:
    static constexpr std::size_t noSlot = std::numeric_limits<std::size_t>::max();

    struct EdgeSlots {
        std::size_t source = noSlot;
        std::size_t destination = noSlot;
        std::size_t originalSource = noSlot;
        std::size_t originalDestination = noSlot;
    };

    explicit PreparedGraph(std::shared_ptr<const GraphSnapshot> snapshot);

    const GraphSnapshot& snapshot() const { return *m_snapshot; }
    std::size_t slotCount() const { return m_nodeOfSlot.size(); }
    /// The slot of the node at `nodeIndex` in the snapshot.
    std::size_t slotOfNode(std::size_t nodeIndex) const { return m_slotOfNode[nodeIndex]; }
    /// The node a lookup by id finds: of the nodes reachable from the roots (depth first, parent
    /// before children) the last with the slot's id; `noSlot` when none is reachable.
    std::size_t nodeOfSlot(std::size_t slot) const { return m_nodeOfSlot[slot]; }
    /// Whether the node a lookup of the slot finds is moved into a framework; false for
    /// `noSlot` and for ids that name no node.
    bool isMovedToFramework(std::size_t slot) const;

    /// The slots whose ids are proper path prefixes of the slot's id ("M" and "M/G" for
    /// "M/G/A": the id begins with them and "/").
    const std::vector<std::size_t>& prefixSlots(std::size_t slot) const {
        return m_prefixSlots[slot];
    }

    const std::vector<EdgeSlots>& edgeSlots() const { return m_edgeSlots; }
    /// The indices of the edges whose `destinationNodeID` has `slot`, in edge-list order.
    const std::vector<std::size_t>& edgesInto(std::size_t slot) const { return m_edgesInto[slot]; }
    /// The indices of the edges whose `sourceNodeID` has `slot`, in edge-list order.
    const std::vector<std::size_t>& edgesOutOf(std::size_t slot) const {
        return m_edgesOutOf[slot];
    }

private:
    std::shared_ptr<const GraphSnapshot> m_snapshot;
    std::vector<std::size_t> m_slotOfNode;
    std::vector<std::size_t> m_nodeOfSlot;
    std::vector<std::vector<std::size_t>> m_prefixSlots;
    std::vector<EdgeSlots> m_edgeSlots;
    std::vector<std::vector<std::size_t>> m_edgesInto;
    std::vector<std::vector<std::size_t>> m_edgesOutOf;
};

} // namespace pelidor
