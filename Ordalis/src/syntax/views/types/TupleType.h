#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TupleTypeElement.h"

#include <vector>

namespace ordalis::syntax {

/// `(A, b: B)`, also a parenthesised single type.
class TupleType final : public TypedSyntax<TupleType> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::TupleType; }

    /// The `TupleTypeElementList`.
    SyntaxNode elementList() const { return roleAs<SyntaxNode>(ChildRole::Elements); }
    std::vector<TupleTypeElement> elements() const {
        return childWithRole(ChildRole::Elements).childrenAs<TupleTypeElement>();
    }
};

} // namespace ordalis::syntax
