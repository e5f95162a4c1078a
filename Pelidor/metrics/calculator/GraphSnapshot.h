#pragma once

#include "graph/model/EdgeViewModel.h"
#include "graph/model/GraphViewModel.h"
#include "graph/model/NodeIdentifier.h"
#include "graph/model/NodeType.h"

#include <cstddef>
#include <vector>

namespace pelidor {

/// What the metrics read of a graph, copied so that a calculation on another thread never
/// touches the live nodes: ids, types, moved marks, the sub-node structure and the edges.
/// Immutable once made; safe to share between threads.
class GraphSnapshot final {
public:
    struct Node {
        NodeIdentifier id;
        NodeType type = NodeType::entity;
        bool isMovedToFramework = false;
        /// Indices into `nodes()`, in the node's sub-node order.
        std::vector<std::size_t> subNodes;
    };

    GraphSnapshot() = default;
    /// Copies `graph`. Must run on the thread that owns the graph (it reads the live nodes). A
    /// node object reachable twice is copied once; null nodes are left out, and a sub-node link
    /// back to an ancestor (a cycle, which a sound graph never has) is dropped.
    explicit GraphSnapshot(const GraphViewModel& graph);

    /// Every distinct node object of the graph once.
    const std::vector<Node>& nodes() const { return m_nodes; }
    /// `graph.nodesAsList` as indices into `nodes()`, repeats kept.
    const std::vector<std::size_t>& nodesAsList() const { return m_nodesAsList; }
    /// `graph.nodes` as indices into `nodes()`.
    const std::vector<std::size_t>& rootNodes() const { return m_rootNodes; }
    const std::vector<EdgeViewModel>& edges() const { return m_edges; }

    /// The indices of the nodes below `index`: its sub-nodes, theirs, and so on, depth first.
    std::vector<std::size_t> descendants(std::size_t index) const;

private:
    std::vector<Node> m_nodes;
    std::vector<std::size_t> m_nodesAsList;
    std::vector<std::size_t> m_rootNodes;
    std::vector<EdgeViewModel> m_edges;
};

} // namespace pelidor
