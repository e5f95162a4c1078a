/*
 * Ties the ActorDecl kind to the accessors inherited from DeclGroupSyntax, adding only the kind
 * test in matches().
 */
#pragma once

#include "syntax/views/decls/DeclGroupSyntax.h"

namespace ordalis::syntax {

/// A `actor` declaration.
class ActorDecl final : public DeclGroupSyntax<ActorDecl> {
public:
    using DeclGroupSyntax::DeclGroupSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::ActorDecl; }
};

} // namespace ordalis::syntax
