#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/GenericArgumentClause.h"

namespace ordalis::syntax {

/// A simple type identifier `N` or `N<...>`.
class IdentifierType final : public TypedSyntax<IdentifierType> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::IdentifierType; }

    /// The name token.
    SyntaxNode name() const { return roleAs<SyntaxNode>(ChildRole::Name); }
    GenericArgumentClause genericArgumentClause() const {
        return roleAs<GenericArgumentClause>(ChildRole::GenericArgumentClause);
    }
};

} // namespace ordalis::syntax
