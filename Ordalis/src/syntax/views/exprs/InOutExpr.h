/*
 * Views an in-out argument node; the operand is found by role, so `&x` yields `x` without the `&`.
 */
#pragma once

#include "syntax/SyntaxNode.h"

namespace ordalis::syntax {

/// `&x`.
class InOutExpr final : public TypedSyntax<InOutExpr> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::InOutExpr; }

    SyntaxNode expression() const { return roleAs<SyntaxNode>(ChildRole::Expression); }
};

} // namespace ordalis::syntax
