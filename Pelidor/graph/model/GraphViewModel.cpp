/*
 * Builds the flat node list of a graph from its trees and hands JSON work to the graph coders,
 * whose thrown errors come back as a `Result`.
 */
#include "graph/model/GraphViewModel.h"

#include "graph/model/GraphJsonCoding.h"

#include <utility>

namespace pelidor {

namespace {

// Appends the descendants of `nodes`, not `nodes` themselves. All direct sub-nodes of a node come
// before anything deeper: if a holds b and c, b holds d and c holds e, then a yields b, c, d, e.
void appendFlattened(const std::vector<NodeViewModelPtr>& nodes,
                     std::vector<NodeViewModelPtr>& result) {
    for (const auto& node : nodes) {
        result.insert(result.end(), node->subNodes.begin(), node->subNodes.end());
        appendFlattened(node->subNodes, result);
    }
}

} // namespace

// `nodesAsList` starts as a copy of the member `nodes`, which must therefore be declared first.
GraphViewModel::GraphViewModel(std::vector<NodeViewModelPtr> nodes_,
                               std::vector<EdgeViewModel> edges_)
    : nodes(std::move(nodes_))
    , nodesAsList(nodes)
    , edges(std::move(edges_)) {
    appendFlattened(nodes, nodesAsList);
}

std::vector<NodeViewModelPtr> GraphViewModel::flatten(const NodeViewModel& node) {
    // Starts with the direct sub-nodes, since `appendFlattened` adds only what lies below the
    // nodes it is given.
    std::vector<NodeViewModelPtr> result(node.subNodes);
    appendFlattened(node.subNodes, result);
    return result;
}

std::vector<NodeViewModelPtr> GraphViewModel::flatten(const std::vector<NodeViewModelPtr>& nodes) {
    std::vector<NodeViewModelPtr> result;
    appendFlattened(nodes, result);
    return result;
}

ordalis::Result<nlohmann::json, ordalis::JsonError> GraphViewModel::toJson() const {
    return graphjson::catchingEncode([this] { return graphjson::encodeGraph(*this); });
}

ordalis::Result<std::string, ordalis::JsonError> GraphViewModel::toJsonText() const {
    return ordalis::encodeJson([this] { return graphjson::encodeGraph(*this); });
}

ordalis::Result<GraphViewModel, ordalis::JsonError>
GraphViewModel::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return graphjson::decodeAt(json, codingPath, graphjson::decodeGraph);
}

ordalis::Result<GraphViewModel, ordalis::JsonError>
GraphViewModel::fromJsonText(std::string_view text) {
    return ordalis::decodeJson(text, graphjson::decodeGraph);
}

} // namespace pelidor
