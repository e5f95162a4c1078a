#pragma once

#include "syntax/SyntaxNode.h"

#include <vector>

namespace ordalis::syntax {

/// `{ members }` of a type, extension or protocol.
class MemberBlock final : public TypedSyntax<MemberBlock> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::MemberBlock; }

    /// The member declarations in source order.
    std::vector<SyntaxNode> members() const { return nodeChildren(); }
};

} // namespace ordalis::syntax
