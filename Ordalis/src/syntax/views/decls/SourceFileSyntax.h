#pragma once

#include "syntax/SyntaxNode.h"

#include <vector>

namespace ordalis::syntax {

/// The root: the top-level statements and declarations of a file.
class SourceFile final : public TypedSyntax<SourceFile> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::SourceFile; }

    /// The top-level items in source order (tokens excluded).
    std::vector<SyntaxNode> statements() const { return nodeChildren(); }
};

} // namespace ordalis::syntax
