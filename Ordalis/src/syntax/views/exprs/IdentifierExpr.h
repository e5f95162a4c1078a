#pragma once

#include "syntax/SyntaxNode.h"

namespace ordalis::syntax {

/// A name used as an expression (`foo`, `Foo`, `self`); a member name after a dot is not one.
class IdentifierExpr final : public TypedSyntax<IdentifierExpr> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::IdentifierExpr; }

    /// The identifier token.
    SyntaxNode identifier() const { return roleAs<SyntaxNode>(ChildRole::Name); }
};

} // namespace ordalis::syntax
