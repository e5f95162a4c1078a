/*
 * Views a dictionary type node whose key and value have separate roles, so `[String: [Int]]`
 * yields `String` and `[Int]` without counting children.
 */
#pragma once

#include "syntax/SyntaxNode.h"
#include "syntax/views/types/TypeSyntax.h"

namespace ordalis::syntax {

/// `[Key: Value]`.
class DictionaryType final : public TypedSyntax<DictionaryType> {
public:
    using TypedSyntax::TypedSyntax;
    static bool matches(SyntaxKind kind) { return kind == SyntaxKind::DictionaryType; }

    TypeSyntax keyType() const { return roleAs<TypeSyntax>(ChildRole::KeyType); }
    TypeSyntax valueType() const { return roleAs<TypeSyntax>(ChildRole::ValueType); }
};

} // namespace ordalis::syntax
