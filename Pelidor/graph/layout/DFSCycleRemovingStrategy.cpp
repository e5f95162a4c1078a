#include "graph/layout/DFSCycleRemovingStrategy.h"

#include "graph/layout/DependencyGraph.h"

#include <cassert>
#include <cstddef>
#include <vector>

namespace pelidor {

namespace {

template <typename Element> class Stack {
public:
    void push(Element element) { m_elements.push_back(std::move(element)); }
    Element pop() {
        assert(!m_elements.empty());
        Element element = std::move(m_elements.back());
        m_elements.pop_back();
        return element;
    }
    const Element& peek() const {
        assert(!m_elements.empty());
        return m_elements.back();
    }
    bool isEmpty() const { return m_elements.empty(); }

private:
    std::vector<Element> m_elements;
};

// The walk's bookkeeping. Marks are generation stamps, so clearing them at a dead end is O(1).
class Walk {
public:
    explicit Walk(DependencyGraph& graph)
        : m_graph(graph)
        , m_visited(graph.vertexCount(), false)
        , m_markGeneration(graph.vertexCount(), 0) {}

    bool isVisited(std::size_t vertex) const { return m_visited[vertex]; }
    void runFrom(std::size_t start);

private:
    bool isMarked(std::size_t vertex) const { return m_markGeneration[vertex] == m_generation; }
    void clearMarks() { ++m_generation; }
    bool examineEdgesOf(std::size_t top);

    DependencyGraph& m_graph;
    std::vector<bool> m_visited;
    std::vector<std::size_t> m_markGeneration;
    std::size_t m_generation = 1;
    Stack<std::size_t> m_stack;
    std::vector<std::size_t> m_out;
};

void Walk::runFrom(std::size_t start) {
    m_visited[start] = true;
    clearMarks();
    m_stack.push(start);
    while (!m_stack.isEmpty()) {
        std::size_t top = m_stack.peek();
        // Taken once per pass: reversing edges changes the live lists underneath.
        m_out = m_graph.targets(top);
        if (m_out.empty()) {
            clearMarks();
            m_stack.pop();
            if (m_stack.isEmpty() && top + 1 < m_graph.vertexCount())
                m_stack.push(top + 1);
            continue;
        }
        if (!examineEdgesOf(top))
            m_stack.pop();
    }
}

// True when an edge led to an unvisited vertex, which is now on the stack.
bool Walk::examineEdgesOf(std::size_t top) {
    for (std::size_t target : m_out) {
        if (!m_visited[target]) {
            m_visited[target] = true;
            m_markGeneration[target] = m_generation;
            m_stack.push(target);
            return true;
        }
        if (isMarked(target)) {
            m_graph.removeEdge({top, target});
            m_graph.addEdge({target, top});
        }
    }
    return false;
}

void reverse(DependencyGraph& graph, const std::vector<DependencyGraph::Edge>& edges) {
    for (const auto& edge : edges) {
        graph.removeEdge(edge);
        graph.addEdge({edge.target, edge.source});
    }
}

} // namespace

DependencyGraph& DFSCycleRemovingStrategy::removeCycles(DependencyGraph& graph) const {
    if (graph.isAcyclic())
        return graph;
    Walk walk(graph);
    // Starting again wherever the walk has not been keeps unreachable cycles from surviving.
    for (std::size_t start = 0; start < graph.vertexCount(); ++start) {
        if (!walk.isVisited(start))
            walk.runFrom(start);
    }
    // The walk forgets its path at every dead end and can miss a cycle through an older part of
    // it; reversing the remaining back edges of a plain search orders every vertex.
    reverse(graph, graph.backEdges());
    return graph;
}

} // namespace pelidor
