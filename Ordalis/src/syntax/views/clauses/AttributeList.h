#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/Attribute.h"

#include <vector>

namespace ordalis::syntax {

/// The attributes of a declaration or type.
class AttributeList final : public TypedSyntax<AttributeList> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::AttributeList; }

    std::vector<Attribute> attributes() const { return childrenAs<Attribute>(); }
};

} // namespace ordalis::syntax
