#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/FunctionParameter.h"

#include <vector>

namespace ordalis::syntax {

/// `(a: A, b: B)` of a function, initializer, subscript or closure signature.
class ParameterClause final : public TypedSyntax<ParameterClause> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::ParameterClause; }

    /// The `FunctionParameterList`.
    SyntaxNode parameterList() const { return roleAs<SyntaxNode>(ChildRole::Parameters); }
    std::vector<FunctionParameter> parameters() const {
        return childWithRole(ChildRole::Parameters).childrenAs<FunctionParameter>();
    }
};

} // namespace ordalis::syntax
