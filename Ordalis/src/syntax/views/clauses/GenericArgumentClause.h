/*
 * Reads the arguments of `<A, B>` in two steps: find the child with the Arguments role, then view
 * that list's children.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/GenericArgument.h"

#include <vector>

namespace ordalis::syntax {

/// `<A, B>` of a specialised type or expression.
class GenericArgumentClause final : public TypedSyntax<GenericArgumentClause> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::GenericArgumentClause; }

    /// The `GenericArgumentList`.
    SyntaxNode argumentList() const { return roleAs<SyntaxNode>(ChildRole::Arguments); }
    // For `<A, B>` this gives two views; type() on each leaves out the trailing comma.
    std::vector<GenericArgument> arguments() const {
        return childWithRole(ChildRole::Arguments).childrenAs<GenericArgument>();
    }
};

} // namespace ordalis::syntax
