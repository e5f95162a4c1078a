#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// One generic parameter `T: P` with its trailing comma.
class GenericParameter final : public TypedSyntax<GenericParameter> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::GenericParameter; }

    /// The identifier token.
    SyntaxNode name() const { return roleAs<SyntaxNode>(ChildRole::Name); }
    /// The constraint after the colon.
    TypeSyntax inheritedType() const { return roleAs<TypeSyntax>(ChildRole::Type); }
};

} // namespace ordalis::syntax
