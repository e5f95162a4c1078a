#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// A cast `x as T`, `x as? T` or `x as! T`.
class AsExpr final : public TypedSyntax<AsExpr> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::AsExpr; }

    SyntaxNode expression() const { return roleAs<SyntaxNode>(ChildRole::Expression); }
    /// The `as`, `as?` or `as!` token.
    SyntaxNode asKeyword() const { return roleAs<SyntaxNode>(ChildRole::Keyword); }
    /// The target type.
    TypeSyntax type() const { return roleAs<TypeSyntax>(ChildRole::Type); }
};

} // namespace ordalis::syntax
