/*
 * Flattens the live node objects of a graph into an index-based copy that can be read without
 * them. The constructor runs one SnapshotBuilder over the node list and then over the roots; the
 * builder's index of known objects makes both lists refer to the same copies. Links back to an
 * ancestor are dropped while copying, which is what lets descendants walk without a visited set
 * and still end.
 */
#include "metrics/calculator/GraphSnapshot.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace pelidor {

namespace {

class SnapshotBuilder {
public:
    explicit SnapshotBuilder(std::vector<GraphSnapshot::Node>& nodes)
        : m_nodes(nodes) {}

    std::optional<std::size_t> indexOf(const NodeViewModelPtr& node) {
        if (!node)
            return std::nullopt;
        if (auto known = m_index.find(node.get()); known != m_index.end())
            return known->second;
        const std::size_t index = m_nodes.size();
        m_index.emplace(node.get(), index);
        m_nodes.push_back({node->id, node->type, node->isMovedToFramework, {}});
        m_onPath.push_back(node.get());
        // Gathered apart from m_nodes, since the recursive calls append to it and may move its
        // elements.
        std::vector<std::size_t> children;
        children.reserve(node->subNodes.size());
        for (const auto& child : node->subNodes) {
            // Must come before indexOf, which would find the ancestor already indexed and return
            // it as a child, closing the cycle.
            if (child && std::find(m_onPath.begin(), m_onPath.end(), child.get()) != m_onPath.end())
                continue;
            if (const auto childIndex = indexOf(child))
                children.push_back(*childIndex);
        }
        m_onPath.pop_back();
        m_nodes[index].subNodes = std::move(children);
        return index;
    }

private:
    std::vector<GraphSnapshot::Node>& m_nodes;
    std::unordered_map<const NodeViewModel*, std::size_t> m_index;
    std::vector<const NodeViewModel*> m_onPath;
};

} // namespace

GraphSnapshot::GraphSnapshot(const GraphViewModel& graph)
    : m_edges(graph.edges) {
    SnapshotBuilder builder(m_nodes);
    m_nodes.reserve(graph.nodesAsList.size());
    m_nodesAsList.reserve(graph.nodesAsList.size());
    for (const auto& node : graph.nodesAsList) {
        if (const auto index = builder.indexOf(node))
            m_nodesAsList.push_back(*index);
    }
    for (const auto& node : graph.nodes) {
        if (const auto index = builder.indexOf(node))
            m_rootNodes.push_back(*index);
    }
}

std::vector<std::size_t> GraphSnapshot::descendants(std::size_t index) const {
    std::vector<std::size_t> found;
    std::vector<std::size_t> stack(m_nodes[index].subNodes.rbegin(),
                                   m_nodes[index].subNodes.rend());
    while (!stack.empty()) {
        const std::size_t next = stack.back();
        stack.pop_back();
        // A node under two parents is found once per path: with A over B and C, both over D, A
        // gives B, D, C, D.
        found.push_back(next);
        const auto& children = m_nodes[next].subNodes;
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return found;
}

} // namespace pelidor
