#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace ordalis {
class CodeEntity;
}

namespace pelidor {

/// A directed, unweighted graph whose vertices are code entities, used to lay out the children
/// of one container. Vertices are addressed by their 0-based index in the list given at
/// construction. Entities compare by value (`CodeEntity` equality): every lookup of an entity
/// resolves to the first vertex equal to it, so edges never start or end at a later duplicate.
/// Not thread-safe; the entities must not change while the graph is in use.
class DependencyGraph {
public:
    using EntityPtr = std::shared_ptr<ordalis::CodeEntity>;

    /// One directed edge between two vertex indices.
    struct Edge {
        std::size_t source = 0;
        std::size_t target = 0;
        friend bool operator==(const Edge&, const Edge&) = default;
    };

    /// A graph without edges over `vertices`, in the given order. Null entities are not allowed.
    explicit DependencyGraph(std::vector<EntityPtr> vertices);
    ~DependencyGraph();
    DependencyGraph(DependencyGraph&&) noexcept;
    DependencyGraph& operator=(DependencyGraph&&) noexcept;

    const std::vector<EntityPtr>& vertices() const { return m_vertices; }
    std::size_t vertexCount() const { return m_vertices.size(); }
    const EntityPtr& vertexAt(std::size_t index) const { return m_vertices[index]; }

    /// The index of the first vertex equal to `entity`, or none.
    std::optional<std::size_t> indexOf(const ordalis::CodeEntity& entity) const;
    /// The index of the first vertex equal to the vertex at `index` (often `index` itself).
    std::size_t firstEqualIndex(std::size_t index) const { return m_firstEqual[index]; }

    /// Appends `source` -> `target` to the source's edge list; both ends are looked up with
    /// `indexOf`, and nothing happens when either is not a vertex.
    void addEdge(const ordalis::CodeEntity& source, const ordalis::CodeEntity& target);
    /// Appends the edge to its source vertex's edge list. Both indices must be vertices.
    void addEdge(const Edge& edge);
    /// Makes room for `outgoing[v]` more edges leaving and `incoming[v]` more entering each
    /// vertex v (both lists as long as the vertices); changes no edge.
    void reserveEdges(const std::vector<std::size_t>& outgoing,
                      const std::vector<std::size_t>& incoming);
    /// Removes the first stored edge of `edge.source` that goes to `edge.target`; false when the
    /// graph has no such edge.
    bool removeEdge(const Edge& edge);

    /// The targets of the edges leaving `index`, in the order the edges were added.
    const std::vector<std::size_t>& targets(std::size_t index) const { return m_targets[index]; }
    /// The sources of the edges entering `index`, one per edge, in no particular order.
    const std::vector<std::size_t>& sources(std::size_t index) const { return m_sources[index]; }
    /// Every edge, vertex by vertex in index order, each vertex's edges in stored order.
    std::vector<Edge> edges() const;
    std::size_t edgeCount() const { return m_edgeCount; }

    /// True when the graph has no directed cycle; a self-loop counts as a cycle.
    bool isAcyclic() const;
    /// The back edges of a depth-first search over all vertices (roots and edges taken in
    /// stored order), self-loops left out. Reversing all of them makes the graph acyclic apart
    /// from its self-loops.
    std::vector<Edge> backEdges() const;

private:
    struct Lookup;

    std::vector<EntityPtr> m_vertices;
    std::vector<std::size_t> m_firstEqual;
    std::unique_ptr<Lookup> m_lookup;
    std::vector<std::vector<std::size_t>> m_targets;
    std::vector<std::vector<std::size_t>> m_sources;
    std::size_t m_edgeCount = 0;
};

} // namespace pelidor
