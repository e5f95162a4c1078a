/*
 * Typed view of a declaration's modifiers. The DeclModifier nodes are direct children of this
 * list, so modifiers() needs no role lookup first.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/DeclModifier.h"

#include <vector>

namespace ordalis::syntax {

/// The modifiers of a declaration.
class ModifierList final : public TypedSyntax<ModifierList> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::ModifierList; }

    std::vector<DeclModifier> modifiers() const { return childrenAs<DeclModifier>(); }
};

} // namespace ordalis::syntax
