#pragma once

#include "syntax/SyntaxNode.h"

namespace ordalis::syntax {

/// One modifier such as `public`, `private(set)`, `static`, `final`, `weak`.
class DeclModifier final : public TypedSyntax<DeclModifier> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::DeclModifier; }

    /// The modifier token.
    SyntaxNode name() const { return roleAs<SyntaxNode>(ChildRole::Name); }
};

} // namespace ordalis::syntax
