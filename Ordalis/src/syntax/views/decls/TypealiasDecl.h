/*
 * Gives typed access to the parts of a `typealias` declaration node, each found by its role. The
 * aliased type is not returned directly: it sits inside the clause that `initializer` returns,
 * together with the `=`.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/clauses/GenericParameterClause.h"
#include "syntax/views/clauses/GenericWhereClause.h"
#include "syntax/views/clauses/ModifierList.h"
#include "syntax/views/clauses/TypeInitializerClause.h"

namespace ordalis::syntax {

/// A `typealias` declaration.
class TypealiasDecl final : public TypedSyntax<TypealiasDecl> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::TypealiasDecl; }

    /// Attributes written before the modifiers.
    AttributeList attributes() const { return roleAs<AttributeList>(ChildRole::Attributes); }
    /// Modifiers (`public`, `static`, `final`, ...).
    ModifierList modifiers() const { return roleAs<ModifierList>(ChildRole::Modifiers); }
    /// The `typealias` keyword.
    SyntaxNode keyword() const { return roleAs<SyntaxNode>(ChildRole::Keyword); }
    /// The identifier token.
    SyntaxNode name() const { return roleAs<SyntaxNode>(ChildRole::Name); }
    // The alias's own parameters: in `typealias Pair<T> = (T, T)` this is the first `<T>`, not
    // arguments of the aliased type.
    GenericParameterClause genericParameterClause() const {
        return roleAs<GenericParameterClause>(ChildRole::GenericParameterClause);
    }
    /// The `= Type` part.
    TypeInitializerClause initializer() const {
        return roleAs<TypeInitializerClause>(ChildRole::Initializer);
    }
    // Follows the aliased type in the source, as in `typealias L<T> = [T] where T: P`, but is a
    // separate child and not part of `initializer`.
    GenericWhereClause genericWhereClause() const {
        return roleAs<GenericWhereClause>(ChildRole::GenericWhereClause);
    }
};

} // namespace ordalis::syntax
