/*
 * Typed view of an `extension`, reading its parts by child role. It derives from TypedSyntax and
 * not DeclGroupSyntax because an extension refers to an existing type: it offers extendedType() in
 * place of name(), and no generic parameter clause.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/clauses/GenericWhereClause.h"
#include "syntax/views/clauses/InheritanceClause.h"
#include "syntax/views/clauses/MemberBlock.h"
#include "syntax/views/clauses/ModifierList.h"
#include "syntax/views/types/TypeSyntax.h"

#include <vector>

namespace ordalis::syntax {

/// An `extension` declaration.
class ExtensionDecl final : public TypedSyntax<ExtensionDecl> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::ExtensionDecl; }

    /// Attributes written before the modifiers.
    AttributeList attributes() const { return roleAs<AttributeList>(ChildRole::Attributes); }
    /// Modifiers (`public`, `static`, `final`, ...).
    ModifierList modifiers() const { return roleAs<ModifierList>(ChildRole::Modifiers); }
    /// The `extension` keyword.
    SyntaxNode keyword() const { return roleAs<SyntaxNode>(ChildRole::Keyword); }
    /// The type after `extension`, without clauses.
    TypeSyntax extendedType() const { return roleAs<TypeSyntax>(ChildRole::ExtendedType); }
    // The conformances the extension adds, as `: P` in `extension A: P`.
    InheritanceClause inheritanceClause() const {
        return roleAs<InheritanceClause>(ChildRole::InheritanceClause);
    }
    // The conditions after `where`, as in `extension Array where Element: Equatable`;
    // extendedType() does not include them.
    GenericWhereClause genericWhereClause() const {
        return roleAs<GenericWhereClause>(ChildRole::GenericWhereClause);
    }
    // The braces with the declarations inside; members() reads its result through this block.
    MemberBlock memberBlock() const { return roleAs<MemberBlock>(ChildRole::MemberBlock); }
    /// The member declarations.
    std::vector<SyntaxNode> members() const { return memberBlock().members(); }
};

} // namespace ordalis::syntax
