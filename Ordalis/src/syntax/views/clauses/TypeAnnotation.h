/*
 * Typed view of a binding's `: Type`; type() picks the child with the Type role, so the result
 * leaves out the colon.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// `: Type` of a binding.
class TypeAnnotation final : public TypedSyntax<TypeAnnotation> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::TypeAnnotation; }

    TypeSyntax type() const { return roleAs<TypeSyntax>(ChildRole::Type); }
};

} // namespace ordalis::syntax
