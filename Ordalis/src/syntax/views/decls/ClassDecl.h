/*
 * Ties the ClassDecl kind to the accessors inherited from DeclGroupSyntax, adding only the kind
 * test in matches().
 */
#pragma once

#include "syntax/views/decls/DeclGroupSyntax.h"

namespace ordalis::syntax {

/// A `class` declaration.
class ClassDecl final : public DeclGroupSyntax<ClassDecl> {
public:
    using DeclGroupSyntax::DeclGroupSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::ClassDecl; }
};

} // namespace ordalis::syntax
