#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/ParameterClause.h"
#include "syntax/views/clauses/ReturnClause.h"

namespace ordalis::syntax {

/// The part of a closure before `in`: capture list, parameters, effects, return clause.
class ClosureSignature final : public TypedSyntax<ClosureSignature> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::ClosureSignature; }

    /// The capture list `[weak self]`.
    SyntaxNode captures() const { return roleAs<SyntaxNode>(ChildRole::Captures); }
    /// The parenthesised `(a: Int)` form.
    ParameterClause parameterClause() const {
        return roleAs<ParameterClause>(ChildRole::ParameterClause);
    }
    /// The `ClosureShorthandParameterList` of the `a, b` form.
    SyntaxNode shorthandParameters() const { return roleAs<SyntaxNode>(ChildRole::Parameters); }
    ReturnClause returnClause() const { return roleAs<ReturnClause>(ChildRole::ReturnClause); }
};

} // namespace ordalis::syntax
