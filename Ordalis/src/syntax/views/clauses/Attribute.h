#pragma once

#include "syntax/SyntaxNode.h"

namespace ordalis::syntax {

/// One attribute. A custom attribute (`@Published`, `@MainActor`) has its name as an
/// `IdentifierType` child; a built-in one (`@objc`, `@available(...)`, `@escaping`) has its name as
/// a plain token. Arguments (`(iOS 13, *)`) follow as direct children.
class Attribute final : public TypedSyntax<Attribute> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::Attribute; }

    /// The `IdentifierType` (custom) or the name token (built-in).
    SyntaxNode attributeName() const { return roleAs<SyntaxNode>(ChildRole::Name); }
};

} // namespace ordalis::syntax
