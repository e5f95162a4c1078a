#include "analysis/DependencyVisitor.h"

#include "syntax/AsExpr.h"
#include "syntax/ClosureSignature.h"
#include "syntax/FunctionCallExpr.h"
#include "syntax/IdentifierExpr.h"
#include "syntax/InOutExpr.h"

// Expressions and closure signatures. Until they record anything, these visits only publish
// their location and let the walk go into the expression.

namespace ordalis {

syntax::VisitAction DependencyVisitor::visitAsExpr(const syntax::AsExpr& node) {
    publishLocation(node);
    return syntax::VisitAction::VisitChildren;
}

syntax::VisitAction DependencyVisitor::visitIdentifierExpr(const syntax::IdentifierExpr& node) {
    publishLocation(node);
    return syntax::VisitAction::VisitChildren;
}

syntax::VisitAction DependencyVisitor::visitFunctionCallExpr(const syntax::FunctionCallExpr& node) {
    publishLocation(node);
    return syntax::VisitAction::VisitChildren;
}

syntax::VisitAction DependencyVisitor::visitClosureSignature(const syntax::ClosureSignature& node) {
    publishLocation(node);
    return syntax::VisitAction::VisitChildren;
}

// `&x` records nothing; its operand is visited as an expression of its own.
syntax::VisitAction DependencyVisitor::visitInOutExpr(const syntax::InOutExpr& node) {
    publishLocation(node);
    return syntax::VisitAction::VisitChildren;
}

} // namespace ordalis
