/*
 * Adds only the kind test for `StructDecl` nodes; the rest of the view comes from
 * `DeclGroupSyntax`.
 */
#pragma once

#include "syntax/views/decls/DeclGroupSyntax.h"

namespace ordalis::syntax {

/// A `struct` declaration.
class StructDecl final : public DeclGroupSyntax<StructDecl> {
public:
    using DeclGroupSyntax::DeclGroupSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::StructDecl; }
};

} // namespace ordalis::syntax
