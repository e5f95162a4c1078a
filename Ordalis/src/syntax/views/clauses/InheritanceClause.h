#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/InheritedType.h"

#include <vector>

namespace ordalis::syntax {

/// `: A, B & C` of a type, extension, associated type or generic parameter.
class InheritanceClause final : public TypedSyntax<InheritanceClause> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::InheritanceClause; }

    /// The `InheritedTypeList`.
    SyntaxNode typeList() const { return roleAs<SyntaxNode>(ChildRole::Elements); }
    /// The inherited types in source order.
    std::vector<InheritedType> inheritedTypes() const {
        return childWithRole(ChildRole::Elements).childrenAs<InheritedType>();
    }
};

} // namespace ordalis::syntax
