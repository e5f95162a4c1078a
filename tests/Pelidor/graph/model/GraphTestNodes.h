#pragma once

#include "graph/model/NodeViewModel.h"

#include <string>
#include <vector>

namespace pelidor::testing {

/// A closed 100 by 100 node at the origin whose title is the last part of `path`.
inline NodeViewModelPtr makeNode(const std::string& path, NodeType type = NodeType::group,
                                 std::int64_t hierarchyLevel = 1) {
    NodeIdentifier id{path};
    std::string title = id.name();
    return NodeViewModel::create(std::move(id), 0.0, 0.0, 0, 0, 100.0, 100.0, std::move(title),
                                 type, hierarchyLevel);
}

/// The full paths of `nodes`, separated by blanks.
inline std::string ids(const std::vector<NodeViewModelPtr>& nodes) {
    std::string text;
    for (const auto& node : nodes)
        text += (text.empty() ? "" : " ") + node->id.fullPath;
    return text;
}

} // namespace pelidor::testing
