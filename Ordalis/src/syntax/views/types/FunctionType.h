/*
 * Views a function type node, giving its arguments as a list node or as typed elements, and its
 * return type.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TupleTypeElement.h"
#include "syntax/views/types/TypeSyntax.h"

#include <vector>

namespace ordalis::syntax {

/// `(A, B) async throws -> R`: `(`, the argument list, `)`, effects, `->`, return type.
class FunctionType final : public TypedSyntax<FunctionType> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::FunctionType; }

    /// The `TupleTypeElementList`.
    SyntaxNode argumentList() const { return roleAs<SyntaxNode>(ChildRole::Arguments); }
    // Goes through the list node because the elements are its children, not the function type's.
    // `(A, B) -> R` yields two entries, in source order.
    std::vector<TupleTypeElement> arguments() const {
        return childWithRole(ChildRole::Arguments).childrenAs<TupleTypeElement>();
    }
    TypeSyntax returnType() const { return roleAs<TypeSyntax>(ChildRole::ReturnType); }
};

} // namespace ordalis::syntax
