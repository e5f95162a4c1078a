#pragma once

#include "graph/model/NodeIdentifier.h"

#include <utility>
#include <vector>

namespace pelidor {

/// Which edges the graph view draws: those connecting, leaving or entering the selected nodes,
/// or all. A tagged value; `selectedNodeIds` is empty for `all`. Not stored, no equality.
struct EdgeDrawMode {
    enum class Case { connecting, outgoing, incoming, all };

    Case kind = Case::all;
    std::vector<NodeIdentifier> selectedNodeIds;

    static EdgeDrawMode connecting(std::vector<NodeIdentifier> selectedNodeIds) {
        return {Case::connecting, std::move(selectedNodeIds)};
    }
    static EdgeDrawMode outgoing(std::vector<NodeIdentifier> selectedNodeIds) {
        return {Case::outgoing, std::move(selectedNodeIds)};
    }
    static EdgeDrawMode incoming(std::vector<NodeIdentifier> selectedNodeIds) {
        return {Case::incoming, std::move(selectedNodeIds)};
    }
    static EdgeDrawMode all() { return {Case::all, {}}; }
};

} // namespace pelidor
