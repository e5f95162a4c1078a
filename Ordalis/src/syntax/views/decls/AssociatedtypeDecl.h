/*
 * Typed view of an `associatedtype` requirement, reading each part by its child role. It derives
 * from TypedSyntax directly, not from DeclGroupSyntax, as it has no member block or generic
 * parameter clause.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/clauses/GenericWhereClause.h"
#include "syntax/views/clauses/InheritanceClause.h"
#include "syntax/views/clauses/ModifierList.h"
#include "syntax/views/clauses/TypeInitializerClause.h"

namespace ordalis::syntax {

/// An `associatedtype` requirement of a protocol.
class AssociatedtypeDecl final : public TypedSyntax<AssociatedtypeDecl> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::AssociatedtypeDecl; }

    /// Attributes written before the modifiers.
    AttributeList attributes() const { return roleAs<AttributeList>(ChildRole::Attributes); }
    /// Modifiers (`public`, `static`, `final`, ...).
    ModifierList modifiers() const { return roleAs<ModifierList>(ChildRole::Modifiers); }
    /// The `associatedtype` keyword.
    SyntaxNode keyword() const { return roleAs<SyntaxNode>(ChildRole::Keyword); }
    /// The identifier token.
    SyntaxNode name() const { return roleAs<SyntaxNode>(ChildRole::Name); }
    // The `: P` part; its inheritedTypes() gives the constraints one by one.
    InheritanceClause inheritanceClause() const {
        return roleAs<InheritanceClause>(ChildRole::InheritanceClause);
    }
    /// The default `= Type`.
    TypeInitializerClause initializer() const {
        // The child is a TypeInitializerClause, whose value is a type; InitializerClause holds an
        // expression instead.
        return roleAs<TypeInitializerClause>(ChildRole::Initializer);
    }
    // The `where` part, as in `associatedtype A: P where A.B == C`.
    GenericWhereClause genericWhereClause() const {
        return roleAs<GenericWhereClause>(ChildRole::GenericWhereClause);
    }
};

} // namespace ordalis::syntax
