#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/ParameterClause.h"
#include "syntax/views/clauses/ReturnClause.h"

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
