/*
 * Turns two user commands into GraphService calls: one opens or closes a single node, the other
 * compiles names into patterns and shows or hides the nodes they match.
 */
#include "editing/GraphUserActions.h"

#include "graph/model/GraphConstants.h"

#include <utility>

namespace pelidor {

void toggleNode(GraphService& service, NodeViewModel& node) {
    if (node.subNodes.empty())
        return;
    if (!node.opened) {
        service.openNode(node);
        return;
    }
    // The former size has to be read before the defaults replace it, because shiftSiblings is
    // given it after the close.
    const double oldWidth = node.width;
    const double oldHeight = node.height;
    node.opened = false;
    node.width = defaultNodeWidth;
    node.height = defaultNodeHeight;
    service.closeNode(node);
    service.shiftSiblings(node, true, oldWidth, oldHeight);
}

std::vector<TitlePattern> hidingPatterns(const std::vector<std::string>& names) {
    std::vector<TitlePattern> patterns;
    patterns.reserve(names.size());
    for (const std::string& name : names) {
        if (auto pattern = TitlePattern::compile(name))
            patterns.push_back(std::move(*pattern));
    }
    return patterns;
}

void applyHidingPatterns(GraphService& service, const std::vector<std::string>& names,
                         bool visible) {
    service.setNodes(hidingPatterns(names), visible);
}

} // namespace pelidor
