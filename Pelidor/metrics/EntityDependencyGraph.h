#pragma once

#include "metrics/PreparedGraph.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace pelidor {

/// The dependency graph of the entity nodes of one calculation: one vertex per entity id, in
/// order of first appearance in the node list, and an edge from n to d for every graph edge
/// from n's id to d's id (in edge-list order; edges to other kinds of node are left out).
/// Destinations are found by slot, the same result as a scan for the first entity of that id.
/// Immutable once built.
class EntityDependencyGraph final {
public:
    explicit EntityDependencyGraph(const PreparedGraph& graph);

    std::size_t vertexCount() const { return m_targets.size(); }
    /// The vertex of the entity with the slot's id, or none.
    std::optional<std::size_t> vertexOfSlot(std::size_t slot) const;
    /// The targets of the edges leaving `vertex`, in edge order (repeats kept).
    const std::vector<std::size_t>& targets(std::size_t vertex) const { return m_targets[vertex]; }

    /// `from` and every vertex reachable from it, each once, `from` first (breadth first).
    /// `seen` is scratch space of `vertexCount()` zeros, left all zero again.
    std::vector<std::size_t> reachable(std::size_t from, std::vector<char>& seen) const;

private:
    std::vector<std::size_t> m_vertexOfSlot;
    std::vector<std::vector<std::size_t>> m_targets;
};

} // namespace pelidor
