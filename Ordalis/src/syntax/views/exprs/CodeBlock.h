#pragma once

#include "syntax/SyntaxNode.h"

#include <vector>

namespace ordalis::syntax {

/// `{ statements }` of a function, initializer, accessor or statement.
class CodeBlock final : public TypedSyntax<CodeBlock> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::CodeBlock; }

    /// The statements in source order.
    std::vector<SyntaxNode> statements() const { return nodeChildren(); }
};

} // namespace ordalis::syntax
