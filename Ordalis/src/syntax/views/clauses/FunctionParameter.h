#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/clauses/InitializerClause.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// One parameter: attributes, labels, type, `...`, default value and trailing comma.
class FunctionParameter final : public TypedSyntax<FunctionParameter> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::FunctionParameter; }

    /// Attributes written before the modifiers.
    AttributeList attributes() const { return roleAs<AttributeList>(ChildRole::Attributes); }
    /// The first name (argument label) token.
    SyntaxNode firstName() const { return roleAs<SyntaxNode>(ChildRole::FirstName); }
    /// The second name token.
    SyntaxNode secondName() const { return roleAs<SyntaxNode>(ChildRole::SecondName); }
    /// The type; `inout` and attributes make it an `AttributedType`.
    TypeSyntax type() const { return roleAs<TypeSyntax>(ChildRole::Type); }
    InitializerClause defaultValue() const {
        return roleAs<InitializerClause>(ChildRole::DefaultValue);
    }
};

} // namespace ordalis::syntax
