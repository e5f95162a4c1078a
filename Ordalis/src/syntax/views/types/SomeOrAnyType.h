#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// `some P` or `any P`.
class SomeOrAnyType final : public TypedSyntax<SomeOrAnyType> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::SomeOrAnyType; }

    /// The `some` or `any` token.
    SyntaxNode specifier() const { return roleAs<SyntaxNode>(ChildRole::Specifier); }
    TypeSyntax baseType() const { return roleAs<TypeSyntax>(ChildRole::BaseType); }
};

} // namespace ordalis::syntax
