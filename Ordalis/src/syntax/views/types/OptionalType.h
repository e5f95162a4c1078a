#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// `Wrapped?`.
class OptionalType final : public TypedSyntax<OptionalType> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::OptionalType; }

    TypeSyntax wrappedType() const { return roleAs<TypeSyntax>(ChildRole::WrappedType); }
};

} // namespace ordalis::syntax
