#include "metrics/snapshot/GraphSnapshot.h"

#include <algorithm>
#include <optional>
#include <string_view>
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
        std::vector<std::size_t> children;
        children.reserve(node->subNodes.size());
        for (const auto& child : node->subNodes) {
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

// Numbers the distinct paths of the edges. The keys view the live graph's strings, which stay
// put while the snapshot is made.
class PathInterner {
public:
    explicit PathInterner(std::vector<std::string>& paths)
        : m_paths(paths) {}

    std::size_t indexOf(const std::string& path) {
        const auto [found, added] = m_index.try_emplace(path, m_paths.size());
        if (added)
            m_paths.push_back(path);
        return found->second;
    }

private:
    std::vector<std::string>& m_paths;
    std::unordered_map<std::string_view, std::size_t> m_index;
};

// The edges of one dependency come together and repeat their ids, so each field first compares
// with the path it had on the previous edge.
class EdgeField {
public:
    std::size_t indexOf(const NodeIdentifier& id, PathInterner& interner) {
        if (!m_last || *m_last != id.fullPath) {
            m_last = &id.fullPath;
            m_index = interner.indexOf(id.fullPath);
        }
        return m_index;
    }

private:
    const std::string* m_last = nullptr;
    std::size_t m_index = 0;
};

} // namespace

GraphSnapshot::GraphSnapshot(const GraphViewModel& graph, Contents contents) {
    if (contents == Contents::nodesAndEdges) {
        PathInterner interner(m_edgePaths);
        EdgeField source, destination, originalSource, originalDestination;
        m_edges.reserve(graph.edges.size());
        for (const auto& edge : graph.edges) {
            m_edges.push_back(
                {source.indexOf(edge.sourceNodeID, interner),
                 destination.indexOf(edge.destinationNodeID, interner),
                 originalSource.indexOf(edge.originalSourceNodeID, interner),
                 originalDestination.indexOf(edge.originalDestinationNodeID, interner)});
        }
    }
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
        found.push_back(next);
        const auto& children = m_nodes[next].subNodes;
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return found;
}

} // namespace pelidor
