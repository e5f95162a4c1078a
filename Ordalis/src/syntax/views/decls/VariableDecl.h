#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/clauses/ModifierList.h"
#include "syntax/views/exprs/PatternBinding.h"

#include <vector>

namespace ordalis::syntax {

/// A `let` or `var` declaration with one or more pattern bindings (also a protocol property
/// requirement).
class VariableDecl final : public TypedSyntax<VariableDecl> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::VariableDecl; }

    /// Attributes written before the modifiers.
    AttributeList attributes() const { return roleAs<AttributeList>(ChildRole::Attributes); }
    /// Modifiers (`public`, `static`, `final`, ...).
    ModifierList modifiers() const { return roleAs<ModifierList>(ChildRole::Modifiers); }
    /// The `let` or `var` keyword.
    SyntaxNode bindingSpecifier() const { return roleAs<SyntaxNode>(ChildRole::Keyword); }
    /// The `PatternBindingList`.
    SyntaxNode bindingList() const { return roleAs<SyntaxNode>(ChildRole::Bindings); }
    /// The pattern bindings in source order.
    std::vector<PatternBinding> bindings() const {
        return childWithRole(ChildRole::Bindings).childrenAs<PatternBinding>();
    }
};

} // namespace ordalis::syntax
