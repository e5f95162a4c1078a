#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/GenericArgumentClause.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// A member type identifier `A.B` or `A.B<...>`: base type, `.`, name, arguments.
class MemberType final : public TypedSyntax<MemberType> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::MemberType; }

    TypeSyntax baseType() const { return roleAs<TypeSyntax>(ChildRole::BaseType); }
    /// The member name token.
    SyntaxNode name() const { return roleAs<SyntaxNode>(ChildRole::Name); }
    GenericArgumentClause genericArgumentClause() const {
        return roleAs<GenericArgumentClause>(ChildRole::GenericArgumentClause);
    }
};

} // namespace ordalis::syntax
