/*
 * Gives typed access to the parts of an `init` declaration node. Each accessor finds its child by
 * role and not by position, so a part the source leaves out does not shift the others. There is no
 * name accessor, because the `init` keyword stands where a function has its name.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/clauses/FunctionSignature.h"
#include "syntax/views/clauses/GenericParameterClause.h"
#include "syntax/views/clauses/GenericWhereClause.h"
#include "syntax/views/clauses/ModifierList.h"
#include "syntax/views/exprs/CodeBlock.h"

namespace ordalis::syntax {

/// An `init` declaration (also a protocol requirement).
class InitializerDecl final : public TypedSyntax<InitializerDecl> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::InitializerDecl; }

    /// Attributes written before the modifiers.
    AttributeList attributes() const { return roleAs<AttributeList>(ChildRole::Attributes); }
    /// Modifiers (`public`, `static`, `final`, ...).
    ModifierList modifiers() const { return roleAs<ModifierList>(ChildRole::Modifiers); }
    /// The `init` keyword.
    SyntaxNode keyword() const { return roleAs<SyntaxNode>(ChildRole::Keyword); }
    GenericParameterClause genericParameterClause() const {
        return roleAs<GenericParameterClause>(ChildRole::GenericParameterClause);
    }
    /// The parameter clause and effects.
    FunctionSignature signature() const { return roleAs<FunctionSignature>(ChildRole::Signature); }
    // The `where` clause has a role of its own, apart from the `<...>` clause, so constraints may
    // sit in either place.
    GenericWhereClause genericWhereClause() const {
        return roleAs<GenericWhereClause>(ChildRole::GenericWhereClause);
    }
    // Absent for a protocol requirement such as `init(x: Int)`.
    CodeBlock body() const { return roleAs<CodeBlock>(ChildRole::Body); }
};

} // namespace ordalis::syntax
