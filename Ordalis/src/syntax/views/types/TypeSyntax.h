#pragma once

#include "syntax/SyntaxNode.h"

namespace ordalis::syntax {

/// Any type node (`isTypeKind`).
class TypeSyntax final : public TypedSyntax<TypeSyntax> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return isTypeKind(kind); }
};

} // namespace ordalis::syntax
