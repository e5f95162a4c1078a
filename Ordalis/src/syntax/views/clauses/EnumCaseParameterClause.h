#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/EnumCaseParameter.h"

#include <vector>

namespace ordalis::syntax {

/// The associated value `(x: Int, Y)` of an enum case element.
class EnumCaseParameterClause final : public TypedSyntax<EnumCaseParameterClause> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::EnumCaseParameterClause; }

    /// The `EnumCaseParameterList`.
    SyntaxNode parameterList() const { return roleAs<SyntaxNode>(ChildRole::Parameters); }
    std::vector<EnumCaseParameter> parameters() const {
        return childWithRole(ChildRole::Parameters).childrenAs<EnumCaseParameter>();
    }
};

} // namespace ordalis::syntax
