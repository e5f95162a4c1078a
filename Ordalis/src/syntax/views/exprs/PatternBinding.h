#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/clauses/InitializerClause.h"
#include "syntax/views/clauses/TypeAnnotation.h"

namespace ordalis::syntax {

/// One binding of a variable declaration: `a: A = x`, with its trailing comma.
class PatternBinding final : public TypedSyntax<PatternBinding> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::PatternBinding; }

    /// An `IdentifierPattern`, `TuplePattern` or `WildcardPattern`.
    SyntaxNode pattern() const { return roleAs<SyntaxNode>(ChildRole::Pattern); }
    TypeAnnotation typeAnnotation() const {
        return roleAs<TypeAnnotation>(ChildRole::TypeAnnotation);
    }
    /// The `= value` part.
    InitializerClause initializer() const {
        return roleAs<InitializerClause>(ChildRole::Initializer);
    }
    /// The `AccessorBlock` of a computed property or observers.
    SyntaxNode accessorBlock() const { return roleAs<SyntaxNode>(ChildRole::Accessors); }
};

} // namespace ordalis::syntax
