/*
 * Ties the EnumDecl kind to the accessors inherited from DeclGroupSyntax, adding only the kind
 * test in matches().
 */
#pragma once

#include "syntax/views/decls/DeclGroupSyntax.h"

namespace ordalis::syntax {

/// A `enum` declaration.
class EnumDecl final : public DeclGroupSyntax<EnumDecl> {
public:
    using DeclGroupSyntax::DeclGroupSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::EnumDecl; }
};

} // namespace ordalis::syntax
