#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ordalis::syntax {

/// The construct a node of the Swift syntax tree stands for. The names follow the Swift
/// grammar's own terms (a class declaration is `ClassDecl`, a simple type identifier is
/// `IdentifierType`, an identifier expression is `IdentifierExpr`). Lists are nodes of their own
/// whose children are the elements; an element owns its trailing comma. The list of kinds is
/// SyntaxKinds.def.
enum class SyntaxKind : std::uint8_t {
#define SYNTAX_KIND(name, group) name,
#include "syntax/SyntaxKinds.def"
};

/// Number of kinds; `SyntaxKind` values are 0 to `syntaxKindCount - 1`.
inline constexpr std::size_t syntaxKindCount = 0
#define SYNTAX_KIND(name, group) +1
#include "syntax/SyntaxKinds.def"
    ;

/// The kind's name as written in this enumeration (`"ClassDecl"`), used by the text dump.
std::string_view syntaxKindName(SyntaxKind kind);

/// Whether nodes of this kind are types (the kinds from `IdentifierType` to `SuppressedType`,
/// without the list and element kinds).
bool isTypeKind(SyntaxKind kind);

/// Whether nodes of this kind are declarations (`ClassDecl` to `ImportDecl`).
bool isDeclKind(SyntaxKind kind);

/// Whether nodes of this kind are expressions with a shape of their own (`IdentifierExpr` to
/// `DictionaryExpr`, without `LabeledExprList`, `LabeledExpr`, `ClosureSignature` and the
/// shorthand parameter kinds). Other expressions arrive as `Unknown` nodes.
bool isExprKind(SyntaxKind kind);

} // namespace ordalis::syntax
