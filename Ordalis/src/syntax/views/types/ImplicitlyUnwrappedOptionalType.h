/*
 * Views a `Wrapped!` type node. Its kind differs from `OptionalType`, so code that treats `T!`
 * like `T?` must test for both kinds.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// `Wrapped!`.
class ImplicitlyUnwrappedOptionalType final : public TypedSyntax<ImplicitlyUnwrappedOptionalType> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) {
        return kind == SyntaxKind::ImplicitlyUnwrappedOptionalType;
    }

    TypeSyntax wrappedType() const { return roleAs<TypeSyntax>(ChildRole::WrappedType); }
};

} // namespace ordalis::syntax
