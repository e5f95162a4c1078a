#include "analysis/DependencyVisitor.h"

#include "syntax/FunctionDecl.h"
#include "syntax/InitializerDecl.h"
#include "syntax/TypealiasDecl.h"

// Functions, initializers and typealiases. Until they record anything, these visits only
// publish their location and let the walk go into the declaration.

namespace ordalis {

syntax::VisitAction DependencyVisitor::visitTypealiasDecl(const syntax::TypealiasDecl& node) {
    publishLocation(node);
    return syntax::VisitAction::VisitChildren;
}

syntax::VisitAction DependencyVisitor::visitInitializerDecl(const syntax::InitializerDecl& node) {
    publishLocation(node);
    return syntax::VisitAction::VisitChildren;
}

syntax::VisitAction DependencyVisitor::visitFunctionDecl(const syntax::FunctionDecl& node) {
    publishLocation(node);
    return syntax::VisitAction::VisitChildren;
}

} // namespace ordalis
