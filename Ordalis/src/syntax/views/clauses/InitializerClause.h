#pragma once

#include "syntax/SyntaxNode.h"

namespace ordalis::syntax {

/// `= value` of a binding, a default argument or a raw value.
class InitializerClause final : public TypedSyntax<InitializerClause> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::InitializerClause; }

    /// The expression.
    SyntaxNode value() const { return roleAs<SyntaxNode>(ChildRole::Expression); }
};

} // namespace ordalis::syntax
