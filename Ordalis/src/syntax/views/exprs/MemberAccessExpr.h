#pragma once

#include "syntax/SyntaxNode.h"

namespace ordalis::syntax {

/// `base.name`, or `.name` without a base.
class MemberAccessExpr final : public TypedSyntax<MemberAccessExpr> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::MemberAccessExpr; }

    /// Null for an implicit member `.name`.
    SyntaxNode base() const { return roleAs<SyntaxNode>(ChildRole::Base); }
    /// The member name token.
    SyntaxNode name() const { return roleAs<SyntaxNode>(ChildRole::Name); }
};

} // namespace ordalis::syntax
