#pragma once

#include "syntax/SyntaxNode.h"

#include <vector>

namespace ordalis::syntax {

/// `where T: P, U == V`.
class GenericWhereClause final : public TypedSyntax<GenericWhereClause> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::GenericWhereClause; }

    /// The `GenericRequirementList`.
    SyntaxNode requirementList() const { return roleAs<SyntaxNode>(ChildRole::Requirements); }
    /// The `GenericRequirement` nodes; each holds a `ConformanceRequirement` or
    /// `SameTypeRequirement`.
    std::vector<SyntaxNode> requirements() const {
        return childWithRole(ChildRole::Requirements).nodeChildren();
    }
};

} // namespace ordalis::syntax
