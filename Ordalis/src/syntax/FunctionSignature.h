#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/ParameterClause.h"
#include "syntax/ReturnClause.h"

namespace ordalis::syntax {

/// Parameter clause, effect keywords (`async`, `throws`, `rethrows`) and return clause of a
/// function or initializer.
class FunctionSignature final : public TypedSyntax<FunctionSignature> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::FunctionSignature; }

    ParameterClause parameterClause() const {
        return roleAs<ParameterClause>(ChildRole::ParameterClause);
    }
    /// Absent without `->`.
    ReturnClause returnClause() const { return roleAs<ReturnClause>(ChildRole::ReturnClause); }
};

} // namespace ordalis::syntax
