#pragma once

#include "syntax/SyntaxNode.h"

#include <vector>

namespace ordalis::syntax {

/// The first node of `kind` in pre-order below (and including) `root`; null if none.
inline SyntaxNode firstOfKind(SyntaxNode root, SyntaxKind kind) {
    std::vector<SyntaxNode> pending{root};
    while (!pending.empty()) {
        SyntaxNode node = pending.back();
        pending.pop_back();
        if (!node.isNull() && node.kind() == kind)
            return node;
        for (std::size_t i = node.childCount(); i > 0; --i)
            pending.push_back(node.child(i - 1));
    }
    return {};
}

} // namespace ordalis::syntax
