#include "analysis/DependencyVisitor.h"

#include "syntax/VariableDecl.h"

// Variable declarations. Until it records anything, this visit only publishes its location and
// lets the walk go into the declaration.

namespace ordalis {

syntax::VisitAction DependencyVisitor::visitVariableDecl(const syntax::VariableDecl& node) {
    publishLocation(node);
    return syntax::VisitAction::VisitChildren;
}

} // namespace ordalis
