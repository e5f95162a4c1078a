#pragma once

#include "syntax/SyntaxNode.h"

namespace ordalis::syntax {

/// `A & B`.
class CompositionType final : public TypedSyntax<CompositionType> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::CompositionType; }

    /// The `CompositionTypeElementList` of `CompositionTypeElement`s (type, `&`).
    SyntaxNode elementList() const { return roleAs<SyntaxNode>(ChildRole::Elements); }
};

} // namespace ordalis::syntax
