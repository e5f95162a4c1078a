#pragma once

#include "graph/model/GraphViewModel.h"
#include "graph/model/NodeIdentifier.h"
#include "graph/model/NodeType.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace pelidor {

/// What the metrics read of a graph, copied so that a calculation on another thread never
/// touches the live nodes: ids, types, moved marks, the sub-node structure and, if asked for, the
/// edges. The edges keep each distinct id path once, as an index into `edgePaths()`: a graph's
/// edges repeat a few thousand paths hundreds of thousands of times, and copying each would
/// keep the calling thread busy for long. Immutable once made; safe to share between threads.
class GraphSnapshot final {
public:
    enum class Contents { nodesAndEdges, nodesOnly };

    struct Node {
        NodeIdentifier id;
        NodeType type = NodeType::entity;
        bool isMovedToFramework = false;
        /// Indices into `nodes()`, in the node's sub-node order.
        std::vector<std::size_t> subNodes;
    };

    /// An edge by the indices of its four ids in `edgePaths()`.
    struct Edge {
        std::size_t source = 0;
        std::size_t destination = 0;
        std::size_t originalSource = 0;
        std::size_t originalDestination = 0;
    };

    /// The part of a snapshot that reads the live graph, and so is taken on the thread that
    /// owns it: the nodes, and the edges as they are (a plain copy of their handles, made on
    /// several threads for a large list, where fresh memory costs more than the copy). Numbering
    /// the edges' paths, the longer part, is left to `GraphSnapshot(Capture)` on any thread.
    struct Capture;

    GraphSnapshot() = default;
    /// Copies `graph`, its edges only for `nodesAndEdges`. Must run on the thread that owns the
    /// graph (it reads the live nodes). A node object reachable twice is copied once; null nodes
    /// are left out, and a sub-node link back to an ancestor (a cycle, which a sound graph never
    /// has) is dropped. Edge ids are told apart byte by byte (canonically equal spellings stay
    /// apart; matching by id is left to the reader). The same as `GraphSnapshot(capture(...))`.
    explicit GraphSnapshot(const GraphViewModel& graph,
                           Contents contents = Contents::nodesAndEdges);
    /// The first half of the constructor above, on the thread that owns the graph.
    static Capture capture(const GraphViewModel& graph,
                           Contents contents = Contents::nodesAndEdges);
    /// The snapshot of a capture, made on any thread.
    explicit GraphSnapshot(Capture capture);

    /// Every distinct node object of the graph once.
    const std::vector<Node>& nodes() const { return m_nodes; }
    /// `graph.nodesAsList` as indices into `nodes()`, repeats kept.
    const std::vector<std::size_t>& nodesAsList() const { return m_nodesAsList; }
    /// `graph.nodes` as indices into `nodes()`.
    const std::vector<std::size_t>& rootNodes() const { return m_rootNodes; }
    /// `graph.edges` in order; empty for `nodesOnly`.
    const std::vector<Edge>& edges() const { return m_edges; }
    /// The distinct `fullPath`s of the edges' ids, in order of first appearance.
    const std::vector<std::string>& edgePaths() const { return m_edgePaths; }

    /// The indices of the nodes below `index`: its sub-nodes, theirs, and so on, depth first.
    std::vector<std::size_t> descendants(std::size_t index) const;

private:
    std::vector<Node> m_nodes;
    std::vector<std::size_t> m_nodesAsList;
    std::vector<std::size_t> m_rootNodes;
    std::vector<Edge> m_edges;
    std::vector<std::string> m_edgePaths;
};

struct GraphSnapshot::Capture {
    /// Frees storage taken with `::operator new`.
    struct Release {
        void operator()(EdgeViewModel* edges) const { ::operator delete(edges); }
    };

    /// Everything but the edges.
    GraphSnapshot nodes;
    /// A copy of `graph.edges` for `nodesAndEdges`, `edgeCount` of them; null otherwise.
    std::unique_ptr<EdgeViewModel[], Release> edges;
    std::size_t edgeCount = 0;
};

} // namespace pelidor
