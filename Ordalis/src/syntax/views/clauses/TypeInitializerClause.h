#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// `= Type` of a typealias or associated type.
class TypeInitializerClause final : public TypedSyntax<TypeInitializerClause> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::TypeInitializerClause; }

    /// The aliased type.
    TypeSyntax value() const { return roleAs<TypeSyntax>(ChildRole::Type); }
};

} // namespace ordalis::syntax
