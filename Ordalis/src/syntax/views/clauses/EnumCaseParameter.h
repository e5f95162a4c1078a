/*
 * Typed view of one associated value within an enum case's parentheses. Its accessors look up
 * children by role, and EnumCaseParameterClause::parameters() gathers these views from its list.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/InitializerClause.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// One associated value: optional label, type, default value, trailing comma.
class EnumCaseParameter final : public TypedSyntax<EnumCaseParameter> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::EnumCaseParameter; }

    /// The label token.
    SyntaxNode firstName() const { return roleAs<SyntaxNode>(ChildRole::FirstName); }
    // The token after the first name, as `x` in `_ x: Int`.
    SyntaxNode secondName() const { return roleAs<SyntaxNode>(ChildRole::SecondName); }
    TypeSyntax type() const { return roleAs<TypeSyntax>(ChildRole::Type); }
    InitializerClause defaultValue() const {
        return roleAs<InitializerClause>(ChildRole::DefaultValue);
    }
};

} // namespace ordalis::syntax
