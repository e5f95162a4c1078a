#pragma once

#include "metrics/snapshot/PreparedGraph.h"

#include <cstddef>
#include <cstdint>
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

    /// The strongly connected components: vertices that reach each other share one. Ids are
    /// in reverse topological order: an edge never leads to a component of a larger id.
    std::size_t componentCount() const { return m_componentSizes.size(); }
    std::size_t componentOf(std::size_t vertex) const { return m_componentOf[vertex]; }

    struct Dependency {
        /// The vertices reachable from a vertex of the component, itself included.
        std::int64_t dependsOn = 0;
        /// The sum of dependsOn over those vertices.
        std::int64_t cumulative = 0;
    };
    /// dependsOn and CCD of every component, by component id. All vertices of a component
    /// reach the same vertices, so one walk of the component graph per component serves them
    /// all: O(components x component edges) rather than a walk per entity and per entity
    /// reached.
    std::vector<Dependency> componentDependencies() const;

private:
    void findComponents();

    std::vector<std::size_t> m_vertexOfSlot;
    std::vector<std::vector<std::size_t>> m_targets;
    std::vector<std::size_t> m_componentOf;
    std::vector<std::size_t> m_componentSizes;
    /// The distinct components each component's edges lead to, itself left out.
    std::vector<std::vector<std::size_t>> m_componentTargets;
};

} // namespace pelidor
