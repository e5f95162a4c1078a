/*
 * Walks a subtree with an explicit stack, sending each node to the visit for its kind and calling
 * `leave` once its children are done. `walk` draws on the tree's own budget, so a later walk of
 * the same tree starts with what earlier ones left. `dispatch` picks the overridable visit. Its
 * cases and the default visits both come from SyntaxViews.def, so an entry there adds both.
 */
#include "syntax/SyntaxVisitor.h"

#include "syntax/Syntax.h"
#include "syntax/SyntaxTree.h"

#include <vector>

namespace ordalis::syntax {

SyntaxVisitor::~SyntaxVisitor() = default;

bool SyntaxVisitor::walk(const SyntaxNode& root) {
    if (root.isNull())
        return true;
    WorkBudget& budget = root.tree()->walkBudget();
    // A node whose children are visited stays on the stack, marked, below them, so that it is
    // left once they are done.
    struct Pending {
        SyntaxNode node;
        bool leaving = false;
    };
    std::vector<Pending> pending{{root}};
    while (!pending.empty()) {
        // Entering and leaving each cost a step: a node with two childless children takes four.
        // When the budget runs out, the `leave` calls still pending do not run.
        if (!budget.take())
            return false;
        // Copied, because `pop_back` ends the life of the element.
        const Pending next = pending.back();
        pending.pop_back();
        if (next.leaving) {
            leave(next.node);
            continue;
        }
        const std::size_t childCount = next.node.childCount();
        // A childless node is still visited, but never pushed back for leaving.
        if (dispatch(next.node) == VisitAction::SkipChildren || childCount == 0)
            continue;
        pending.push_back({next.node, true});
        for (std::size_t i = childCount; i > 0; --i)
            pending.push_back({next.node.child(i - 1)});
    }
    return true;
}

void SyntaxVisitor::leave(const SyntaxNode&) {}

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
