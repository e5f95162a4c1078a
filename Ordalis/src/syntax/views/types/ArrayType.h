/*
 * Views an array type node; the element may be any type node, so `[[Int]]` yields `[Int]`, itself
 * an array type.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// `[Element]`.
class ArrayType final : public TypedSyntax<ArrayType> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::ArrayType; }

    TypeSyntax elementType() const { return roleAs<TypeSyntax>(ChildRole::Type); }
};

} // namespace ordalis::syntax
