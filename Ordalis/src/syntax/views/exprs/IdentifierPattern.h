#pragma once

#include "syntax/SyntaxNode.h"

namespace ordalis::syntax {

/// The pattern `a` of `let a`.
class IdentifierPattern final : public TypedSyntax<IdentifierPattern> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::IdentifierPattern; }

    /// The identifier token.
    SyntaxNode identifier() const { return roleAs<SyntaxNode>(ChildRole::Name); }
};

} // namespace ordalis::syntax
