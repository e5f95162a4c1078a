/*
 * Gives typed access to the parts of a `subscript` declaration node, each found by its role among
 * the node's children. Parameters and result are separate children here, whereas functions and
 * initializers group theirs under a `FunctionSignature`. Code that handles all three kinds
 * therefore needs its own path for subscripts.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/clauses/GenericParameterClause.h"
#include "syntax/views/clauses/GenericWhereClause.h"
#include "syntax/views/clauses/ModifierList.h"
#include "syntax/views/clauses/ParameterClause.h"
#include "syntax/views/clauses/ReturnClause.h"

namespace ordalis::syntax {

/// A `subscript` declaration.
class SubscriptDecl final : public TypedSyntax<SubscriptDecl> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::SubscriptDecl; }

    /// Attributes written before the modifiers.
    AttributeList attributes() const { return roleAs<AttributeList>(ChildRole::Attributes); }
    /// Modifiers (`public`, `static`, `final`, ...).
    ModifierList modifiers() const { return roleAs<ModifierList>(ChildRole::Modifiers); }
    /// The `subscript` keyword.
    SyntaxNode keyword() const { return roleAs<SyntaxNode>(ChildRole::Keyword); }
    GenericParameterClause genericParameterClause() const {
        return roleAs<GenericParameterClause>(ChildRole::GenericParameterClause);
    }
    // For `subscript(i: Int) -> T` this is the `(i: Int)` part.
    ParameterClause parameterClause() const {
        return roleAs<ParameterClause>(ChildRole::ParameterClause);
    }
    // The `-> T` part, read straight from the declaration and not through a signature view.
    ReturnClause returnClause() const { return roleAs<ReturnClause>(ChildRole::ReturnClause); }
    // Constraints written after the return clause, as in `-> T where T: P`.
    GenericWhereClause genericWhereClause() const {
        return roleAs<GenericWhereClause>(ChildRole::GenericWhereClause);
    }
    /// The accessor block (`AccessorBlock`).
    SyntaxNode accessorBlock() const { return roleAs<SyntaxNode>(ChildRole::Accessors); }
};

} // namespace ordalis::syntax
