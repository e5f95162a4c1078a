#pragma once

#include "graph/NodeViewModel.h"

#include <string>

namespace pelidor::testing {

/// A closed 100 by 100 node at the origin whose title is the last part of `path`.
inline NodeViewModelPtr makeNode(const std::string& path, NodeType type = NodeType::group,
                                 std::int64_t hierarchyLevel = 1) {
    NodeIdentifier id{path};
    std::string title = id.name();
    return NodeViewModel::create(std::move(id), 0.0, 0.0, 0, 0, 100.0, 100.0, std::move(title),
                                 type, hierarchyLevel);
}

} // namespace pelidor::testing
