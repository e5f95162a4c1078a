#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/exprs/ClosureExpr.h"

#include <vector>

namespace ordalis::syntax {

/// A call `f(x)`, `Foo()`, `Set<String>()`, with trailing closures.
class FunctionCallExpr final : public TypedSyntax<FunctionCallExpr> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::FunctionCallExpr; }

    SyntaxNode calledExpression() const { return roleAs<SyntaxNode>(ChildRole::CalledExpression); }
    /// The `LabeledExprList`.
    SyntaxNode argumentList() const { return roleAs<SyntaxNode>(ChildRole::Arguments); }
    /// The `LabeledExpr` arguments.
    std::vector<SyntaxNode> arguments() const {
        return childWithRole(ChildRole::Arguments).nodeChildren();
    }
    /// The first trailing closure.
    ClosureExpr trailingClosure() const { return roleAs<ClosureExpr>(ChildRole::TrailingClosure); }
};

} // namespace ordalis::syntax
