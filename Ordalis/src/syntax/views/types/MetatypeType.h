/*
 * Views a metatype node as a base type and a closing token: `A.B.Type` splits into `A.B` and
 * `Type`, the latter stored under the `Name` role.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// `T.Type` or `T.Protocol`.
class MetatypeType final : public TypedSyntax<MetatypeType> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::MetatypeType; }

    TypeSyntax baseType() const { return roleAs<TypeSyntax>(ChildRole::BaseType); }
    /// The `Type` or `Protocol` token.
    SyntaxNode metatypeSpecifier() const { return roleAs<SyntaxNode>(ChildRole::Name); }
};

} // namespace ordalis::syntax
