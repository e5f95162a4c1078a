#pragma once

#include "graph/model/EdgeViewModel.h"
#include "graph/model/NodeViewModel.h"

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelidor {

/// The displayed graph: the trees of nodes and the edges between them. A copy shares the node
/// objects (the lists are copied, the nodes are not). Not synchronised: one thread at a time.
class GraphViewModel final {
public:
    /// Documents whose parent links nest deeper than this are refused on reading.
    static constexpr std::size_t maxNestingDepth = 256;

    /// Stores `nodes` and `edges`; `nodesAsList` becomes `nodes` followed by `flatten(nodes)`.
    GraphViewModel(std::vector<NodeViewModelPtr> nodes, std::vector<EdgeViewModel> edges);
    GraphViewModel() = default;

    /// The nodes shown at the top: the roots and the sub-nodes of opened nodes.
    std::vector<NodeViewModelPtr> nodes;
    /// Every node of the trees once (the same objects as in `nodes` and the trees).
    std::vector<NodeViewModelPtr> nodesAsList;
    std::vector<EdgeViewModel> edges;

    /// The descendants of `node`: its sub-nodes, then `flatten` of that list; empty for a leaf.
    static std::vector<NodeViewModelPtr> flatten(const NodeViewModel& node);
    /// For each node in order: its sub-nodes, then `flatten` of them. For roots [A, B] with
    /// A: [A1, A2], A1: [X], B: [B1] this is [A1, A2, X, B1].
    static std::vector<NodeViewModelPtr> flatten(const std::vector<NodeViewModelPtr>& nodes);

    /// {"nodeIdentifier": ids of `nodes`, "nodesAsList": the stored list, "edges"}. Fails on a
    /// non-finite number or padding triggers nested too deep; nothing partial is returned.
    ordalis::Result<nlohmann::json, ordalis::JsonError> toJson() const;
    /// `toJson` as compact JSON text.
    ordalis::Result<std::string, ordalis::JsonError> toJsonText() const;

    /// Reads the form above and relinks the trees from each node's "parentNodeIdentifier";
    /// `nodes` becomes the nodes of the list whose ids "nodeIdentifier" names, in list order.
    /// Untrusted input: a node id given twice (canonically equal; the writer refuses it too, at
    /// the same key), parent links that form a cycle, a parent that is an entity node, trees deeper
    /// than `maxNestingDepth`, padding triggers deeper than `AdditionalPadding::maxTriggerDepth`
    /// and non-finite numbers are errors naming the place. `codingPath` is where `json` stands in
    /// an enclosing document
    /// ("graphViewModel"); it leads the path of an error. Never throws.
    static ordalis::Result<GraphViewModel, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});
    /// Parses `text` (JSON nested at most `ordalis::maxJsonDepth` deep) and decodes it.
    static ordalis::Result<GraphViewModel, ordalis::JsonError> fromJsonText(std::string_view text);
};

} // namespace pelidor
