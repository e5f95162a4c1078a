#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/clauses/EnumCaseElement.h"
#include "syntax/views/clauses/ModifierList.h"

#include <vector>

namespace ordalis::syntax {

/// A `case` declaration of an enum with one or more elements.
class EnumCaseDecl final : public TypedSyntax<EnumCaseDecl> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::EnumCaseDecl; }

    /// Attributes written before the modifiers.
    AttributeList attributes() const { return roleAs<AttributeList>(ChildRole::Attributes); }
    /// Modifiers (`public`, `static`, `final`, ...).
    ModifierList modifiers() const { return roleAs<ModifierList>(ChildRole::Modifiers); }
    /// The `case` keyword.
    SyntaxNode keyword() const { return roleAs<SyntaxNode>(ChildRole::Keyword); }
    /// The `EnumCaseElementList`.
    SyntaxNode elementList() const { return roleAs<SyntaxNode>(ChildRole::Elements); }
    /// The elements in source order.
    std::vector<EnumCaseElement> elements() const {
        return childWithRole(ChildRole::Elements).childrenAs<EnumCaseElement>();
    }
};

} // namespace ordalis::syntax
