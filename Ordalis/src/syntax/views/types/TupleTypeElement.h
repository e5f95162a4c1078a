#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// One element of a tuple type or of a function type's argument list, with its trailing comma.
class TupleTypeElement final : public TypedSyntax<TupleTypeElement> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::TupleTypeElement; }

    /// The label token.
    SyntaxNode firstName() const { return roleAs<SyntaxNode>(ChildRole::FirstName); }
    SyntaxNode secondName() const { return roleAs<SyntaxNode>(ChildRole::SecondName); }
    TypeSyntax type() const { return roleAs<TypeSyntax>(ChildRole::Type); }
};

} // namespace ordalis::syntax
