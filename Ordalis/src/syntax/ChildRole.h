#pragma once

#include <cstdint>
#include <string_view>

namespace ordalis::syntax {

/// The part a child plays in its parent; the typed accessors find children by it. Children
/// without a named part have `None`.
enum class ChildRole : std::uint8_t {
    None,
    Name,
    Keyword,
    Attributes,
    Modifiers,
    GenericParameterClause,
    InheritanceClause,
    GenericWhereClause,
    GenericArgumentClause,
    MemberBlock,
    Body,
    Signature,
    ParameterClause,
    ReturnClause,
    Bindings,
    Pattern,
    TypeAnnotation,
    Initializer,
    Accessors,
    Type,
    BaseType,
    KeyType,
    ValueType,
    WrappedType,
    ReturnType,
    LeftType,
    RightType,
    ExtendedType,
    Elements,
    Parameters,
    FirstName,
    SecondName,
    DefaultValue,
    AssociatedValue,
    RawValue,
    Requirements,
    Arguments,
    CalledExpression,
    TrailingClosure,
    Base,
    Expression,
    Label,
    Captures,
    Specifier,
};

/// The role's name in lowerCamel case (`"genericParameterClause"`), used by the text dump.
std::string_view childRoleName(ChildRole role);

} // namespace ordalis::syntax
