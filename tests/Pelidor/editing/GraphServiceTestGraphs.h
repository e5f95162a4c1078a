#pragma once

#include "content/AnalysisContent.h"
#include "editing/GraphServiceImpl.h"
#include "graph/model/EdgeViewModel.h"
#include "graph/model/GraphViewModel.h"
#include "graph/model/NodeViewModel.h"

#include "Pelidor/graph/model/GraphTestNodes.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pelidor::testing {

/// Adds a closed 100 by 100 sub-node `name` to `parent` in grid cell (`column`, `layer`).
inline NodeViewModelPtr addChild(const NodeViewModelPtr& parent, const std::string& name,
                                 NodeType type, std::int64_t column = 0, std::int64_t layer = 0) {
    NodeViewModelPtr node =
        makeNode(parent->id.fullPath + "/" + name, type, parent->hierarchyLevel + 1);
    node->xColumn = column;
    node->yLayer = layer;
    parent->addSubNode(node);
    return node;
}

/// A content holding the graph of `roots` and `edges`, and its graph service.
struct ServiceFixture {
    explicit ServiceFixture(std::vector<NodeViewModelPtr> roots = {},
                            std::vector<EdgeViewModel> edges = {})
        : content(std::make_shared<AnalysisContent>(false))
        , service(content) {
        content->graphViewModel = GraphViewModel(std::move(roots), std::move(edges));
    }

    GraphViewModel& graph() { return *content->graphViewModel; }

    std::shared_ptr<AnalysisContent> content;
    GraphServiceImpl service;
};

inline EdgeViewModel makeEdge(const std::string& source, const std::string& destination,
                              const std::string& originalSource,
                              const std::string& originalDestination) {
    return {NodeIdentifier{source}, NodeIdentifier{destination}, NodeIdentifier{originalSource},
            NodeIdentifier{originalDestination}};
}

/// An edge between two entities as the analysis makes it: drawn and original ends the same.
inline EdgeViewModel makeEdge(const std::string& source, const std::string& destination) {
    return makeEdge(source, destination, source, destination);
}

/// "x y width height", in points.
inline std::string frameText(const NodeViewModel& node) {
    char text[128];
    std::snprintf(text, sizeof text, "%g %g %g %g", node.xPosition, node.yPosition, node.width,
                  node.height);
    return text;
}

/// The ids of `nodes`, space-separated, in order.
inline std::string idsText(const std::vector<NodeViewModelPtr>& nodes) {
    std::string text;
    for (const NodeViewModelPtr& node : nodes)
        text += (text.empty() ? "" : " ") + node->id.fullPath;
    return text;
}

/// One line per edge: "source > destination (originalSource > originalDestination)".
inline std::string edgesText(const std::vector<EdgeViewModel>& edges, std::size_t from = 0) {
    std::string text;
    for (std::size_t index = from; index < edges.size(); ++index) {
        const EdgeViewModel& edge = edges[index];
        text += edge.sourceNodeID.fullPath + " > " + edge.destinationNodeID.fullPath + " (" +
                edge.originalSourceNodeID.fullPath + " > " +
                edge.originalDestinationNodeID.fullPath + ")\n";
    }
    return text;
}

} // namespace pelidor::testing
