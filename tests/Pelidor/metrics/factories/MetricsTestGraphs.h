#pragma once

#include "Pelidor/graph/model/GraphTestNodes.h"

#include "graph/model/GraphViewModel.h"
#include "metrics/records/MetricSet.h"
#include "metrics/snapshot/GraphSnapshot.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pelidor::testing {

/// Builds a graph from paths: a node's parent is the node of its path without the last part.
/// `depend` adds the edges of one entity dependency the way the converter does: one for each
/// pair of an ancestor-or-self of either end, carrying the two entities as originals.
class TestGraph {
public:
    NodeViewModelPtr add(const std::string& path, NodeType type) {
        const auto slash = path.rfind('/');
        const std::int64_t level = std::count(path.begin(), path.end(), '/') + 1;
        auto node = makeNode(path, type, level);
        if (slash == std::string::npos)
            m_roots.push_back(node);
        else
            m_nodes.at(path.substr(0, slash))->addSubNode(node);
        m_nodes[path] = node;
        return node;
    }

    NodeViewModelPtr node(const std::string& path) const { return m_nodes.at(path); }

    void depend(const std::string& from, const std::string& to) {
        for (const auto& source : ancestorsOrSelf(from)) {
            for (const auto& destination : ancestorsOrSelf(to)) {
                if (source != destination)
                    m_edges.push_back({{source}, {destination}, {from}, {to}});
            }
        }
    }

    /// Just one edge, as given.
    void edge(const std::string& from, const std::string& to) {
        m_edges.push_back({{from}, {to}, {from}, {to}});
    }

    GraphViewModel build() const { return GraphViewModel(m_roots, m_edges); }

private:
    static std::vector<std::string> ancestorsOrSelf(const std::string& path) {
        std::vector<std::string> paths{path};
        for (auto slash = path.rfind('/'); slash != std::string::npos && slash > 0;
             slash = path.rfind('/', slash - 1))
            paths.push_back(path.substr(0, slash));
        return paths;
    }

    std::vector<NodeViewModelPtr> m_roots;
    std::map<std::string, NodeViewModelPtr> m_nodes;
    std::vector<EdgeViewModel> m_edges;
};

/// The index of the node of `path` in `snapshot`.
inline std::size_t indexOf(const GraphSnapshot& snapshot, const std::string& path) {
    for (std::size_t i = 0; i < snapshot.nodes().size(); ++i) {
        if (snapshot.nodes()[i].id.fullPath == path)
            return i;
    }
    ADD_FAILURE() << "no node " << path;
    return 0;
}

/// The values of a set's metrics, absent ones as -1.
inline std::vector<double> values(const MetricSet& set) {
    std::vector<double> found;
    for (const auto& metric : set.metrics())
        found.push_back(metric.value.value_or(-1.0));
    return found;
}

} // namespace pelidor::testing
