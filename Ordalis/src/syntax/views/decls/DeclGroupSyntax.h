#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/clauses/GenericParameterClause.h"
#include "syntax/views/clauses/GenericWhereClause.h"
#include "syntax/views/clauses/InheritanceClause.h"
#include "syntax/views/clauses/MemberBlock.h"
#include "syntax/views/clauses/ModifierList.h"

#include <vector>

namespace ordalis::syntax {

/// The accessors that class, struct, enum, actor and protocol declarations share: attributes,
/// modifiers, keyword, name, generic parameter clause, inheritance clause, generic where clause
/// and member block. Any of them may be null (absent, or lost to a syntax error).
template <typename Derived> class DeclGroupSyntax : public TypedSyntax<Derived> {
public:
    using TypedSyntax<Derived>::TypedSyntax;

    /// Attributes written before the modifiers.
    AttributeList attributes() const {
        return this->template roleAs<AttributeList>(ChildRole::Attributes);
    }
    /// Modifiers (`public`, `static`, `final`, ...).
    ModifierList modifiers() const {
        return this->template roleAs<ModifierList>(ChildRole::Modifiers);
    }
    /// The introducing keyword (`class`, `struct`, ...).
    SyntaxNode keyword() const { return this->template roleAs<SyntaxNode>(ChildRole::Keyword); }
    /// The identifier token.
    SyntaxNode name() const { return this->template roleAs<SyntaxNode>(ChildRole::Name); }
    GenericParameterClause genericParameterClause() const {
        return this->template roleAs<GenericParameterClause>(ChildRole::GenericParameterClause);
    }
    InheritanceClause inheritanceClause() const {
        return this->template roleAs<InheritanceClause>(ChildRole::InheritanceClause);
    }
    GenericWhereClause genericWhereClause() const {
        return this->template roleAs<GenericWhereClause>(ChildRole::GenericWhereClause);
    }
    MemberBlock memberBlock() const {
        return this->template roleAs<MemberBlock>(ChildRole::MemberBlock);
    }
    /// The member declarations.
    std::vector<SyntaxNode> members() const { return memberBlock().members(); }
};

} // namespace ordalis::syntax
