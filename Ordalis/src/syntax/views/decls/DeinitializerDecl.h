#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/clauses/ModifierList.h"
#include "syntax/views/exprs/CodeBlock.h"

namespace ordalis::syntax {

/// A `deinit` declaration.
class DeinitializerDecl final : public TypedSyntax<DeinitializerDecl> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::DeinitializerDecl; }

    /// Attributes written before the modifiers.
    AttributeList attributes() const { return roleAs<AttributeList>(ChildRole::Attributes); }
    /// Modifiers (`public`, `static`, `final`, ...).
    ModifierList modifiers() const { return roleAs<ModifierList>(ChildRole::Modifiers); }
    /// The `deinit` keyword.
    SyntaxNode keyword() const { return roleAs<SyntaxNode>(ChildRole::Keyword); }
    CodeBlock body() const { return roleAs<CodeBlock>(ChildRole::Body); }
};

} // namespace ordalis::syntax
