/*
 * Views a closure node as an optional signature followed by its statements.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/ClosureSignature.h"

#include <vector>

namespace ordalis::syntax {

/// `{ signature in statements }`.
class ClosureExpr final : public TypedSyntax<ClosureExpr> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::ClosureExpr; }

    ClosureSignature signature() const { return roleAs<ClosureSignature>(ChildRole::Signature); }
    /// The statements (tokens and the signature excluded).
    std::vector<SyntaxNode> statements() const {
        std::vector<SyntaxNode> result = nodeChildren();
        // The signature is a node too, so `nodeChildren` includes it. In `{ x in f(x) }` the front
        // entry is dropped; in `{ f() }` nothing is. The empty test protects `front()` for `{}`.
        if (!result.empty() && result.front().role() == ChildRole::Signature)
            result.erase(result.begin());
        return result;
    }
};

} // namespace ordalis::syntax
