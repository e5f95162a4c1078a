/*
 * Ties the `ProtocolDecl` node kind to the declaration-group view, whose base class supplies
 * everything but the kind test.
 */
#pragma once

#include "syntax/views/decls/DeclGroupSyntax.h"

namespace ordalis::syntax {

/// A `protocol` declaration.
class ProtocolDecl final : public DeclGroupSyntax<ProtocolDecl> {
public:
    using DeclGroupSyntax::DeclGroupSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::ProtocolDecl; }
};

} // namespace ordalis::syntax
