#include "syntax/SyntaxVisitor.h"

#include "syntax/Syntax.h"

#include <vector>

namespace ordalis::syntax {

SyntaxVisitor::~SyntaxVisitor() = default;

void SyntaxVisitor::walk(const SyntaxNode& root) {
    if (root.isNull())
        return;
    std::vector<SyntaxNode> pending{root};
    while (!pending.empty()) {
        SyntaxNode node = pending.back();
        pending.pop_back();
        if (dispatch(node) == VisitAction::SkipChildren)
            continue;
        for (std::size_t i = node.childCount(); i > 0; --i)
            pending.push_back(node.child(i - 1));
    }
}

VisitAction SyntaxVisitor::dispatch(const SyntaxNode& node) {
    switch (node.kind()) {
#define SYNTAX_VIEW(name)                                                                          \
    case SyntaxKind::name:                                                                         \
        return visit##name(name(node));
#include "syntax/SyntaxViews.def"
    case SyntaxKind::Token:
        return visitToken(node);
    default:
        return visitOther(node);
    }
}

#define SYNTAX_VIEW(name)                                                                          \
    VisitAction SyntaxVisitor::visit##name(const name&) {                                          \
        return VisitAction::VisitChildren;                                                         \
    }
#include "syntax/SyntaxViews.def"

VisitAction SyntaxVisitor::visitToken(const SyntaxNode&) {
    return VisitAction::VisitChildren;
}
VisitAction SyntaxVisitor::visitOther(const SyntaxNode&) {
    return VisitAction::VisitChildren;
}

} // namespace ordalis::syntax
