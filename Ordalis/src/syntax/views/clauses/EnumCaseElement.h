#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/EnumCaseParameterClause.h"
#include "syntax/views/clauses/InitializerClause.h"

namespace ordalis::syntax {

/// One element of a `case`: name, associated value, raw value and trailing comma.
class EnumCaseElement final : public TypedSyntax<EnumCaseElement> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::EnumCaseElement; }

    /// The identifier token.
    SyntaxNode name() const { return roleAs<SyntaxNode>(ChildRole::Name); }
    /// The associated value `(...)`.
    EnumCaseParameterClause parameterClause() const {
        return roleAs<EnumCaseParameterClause>(ChildRole::AssociatedValue);
    }
    /// The `= value` part.
    InitializerClause rawValue() const { return roleAs<InitializerClause>(ChildRole::RawValue); }
};

} // namespace ordalis::syntax
