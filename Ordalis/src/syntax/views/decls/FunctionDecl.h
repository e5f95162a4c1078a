#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/clauses/FunctionSignature.h"
#include "syntax/views/clauses/GenericParameterClause.h"
#include "syntax/views/clauses/GenericWhereClause.h"
#include "syntax/views/clauses/ModifierList.h"
#include "syntax/views/exprs/CodeBlock.h"

namespace ordalis::syntax {

/// A `func` declaration, including operator functions and protocol requirements.
class FunctionDecl final : public TypedSyntax<FunctionDecl> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::FunctionDecl; }

    /// Attributes written before the modifiers.
    AttributeList attributes() const { return roleAs<AttributeList>(ChildRole::Attributes); }
    /// Modifiers (`public`, `static`, `final`, ...).
    ModifierList modifiers() const { return roleAs<ModifierList>(ChildRole::Modifiers); }
    /// The `func` keyword.
    SyntaxNode keyword() const { return roleAs<SyntaxNode>(ChildRole::Keyword); }
    /// The identifier or operator token.
    SyntaxNode name() const { return roleAs<SyntaxNode>(ChildRole::Name); }
    GenericParameterClause genericParameterClause() const {
        return roleAs<GenericParameterClause>(ChildRole::GenericParameterClause);
    }
    /// Parameter clause, effects and return clause.
    FunctionSignature signature() const { return roleAs<FunctionSignature>(ChildRole::Signature); }
    GenericWhereClause genericWhereClause() const {
        return roleAs<GenericWhereClause>(ChildRole::GenericWhereClause);
    }
    /// Absent for a protocol requirement.
    CodeBlock body() const { return roleAs<CodeBlock>(ChildRole::Body); }
};

} // namespace ordalis::syntax
