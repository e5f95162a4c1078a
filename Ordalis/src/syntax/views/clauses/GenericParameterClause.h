#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/GenericParameterSyntax.h"

#include <vector>

namespace ordalis::syntax {

/// `<T: P, U>` of a declaration.
class GenericParameterClause final : public TypedSyntax<GenericParameterClause> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::GenericParameterClause; }

    /// The `GenericParameterList` (the text between the angle brackets).
    SyntaxNode parameterList() const { return roleAs<SyntaxNode>(ChildRole::Parameters); }
    std::vector<GenericParameter> parameters() const {
        return childWithRole(ChildRole::Parameters).childrenAs<GenericParameter>();
    }
};

} // namespace ordalis::syntax
