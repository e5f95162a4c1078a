#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/AttributeList.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// A type with a specifier (`inout`, `borrowing`, ...) and/or attributes (`@escaping`,
/// `@Sendable`).
class AttributedType final : public TypedSyntax<AttributedType> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::AttributedType; }

    /// The specifier token.
    SyntaxNode specifier() const { return roleAs<SyntaxNode>(ChildRole::Specifier); }
    AttributeList attributes() const { return roleAs<AttributeList>(ChildRole::Attributes); }
    TypeSyntax baseType() const { return roleAs<TypeSyntax>(ChildRole::BaseType); }
};

} // namespace ordalis::syntax
