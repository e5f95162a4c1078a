#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/GenericArgumentClause.h"

namespace ordalis::syntax {

/// A generic type in expression position with explicit arguments: `Foo<Bar>` in `Foo<Bar>.make()`.
class SpecializeExpr final : public TypedSyntax<SpecializeExpr> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::SpecializeExpr; }

    /// The `IdentifierExpr` or `MemberAccessExpr`.
    SyntaxNode expression() const { return roleAs<SyntaxNode>(ChildRole::Expression); }
    GenericArgumentClause genericArgumentClause() const {
        return roleAs<GenericArgumentClause>(ChildRole::GenericArgumentClause);
    }
};

} // namespace ordalis::syntax
