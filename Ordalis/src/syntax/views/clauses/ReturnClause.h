/*
 * Typed view of the `-> Type` part of function and closure signatures; type() picks the child by
 * role, without the arrow.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// `-> Type`.
class ReturnClause final : public TypedSyntax<ReturnClause> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::ReturnClause; }

    TypeSyntax type() const { return roleAs<TypeSyntax>(ChildRole::Type); }
};

} // namespace ordalis::syntax
