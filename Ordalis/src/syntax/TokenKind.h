#pragma once

#include <cstdint>

namespace ordalis::syntax {

/// What a token of the syntax tree is.
enum class TokenKind : std::uint8_t {
    None,        ///< not a token
    Keyword,     ///< `class`, `func`, `let`, `inout`, `throws`, ...
    Identifier,  ///< names, including backticked names and `_`
    Punctuation, ///< `(`, `)`, `{`, `:`, `,`, `.`, `->`, `&`, `?`, `!`, `@`, ...
    Operator,    ///< operators in expressions and operator declarations
    Literal,     ///< number, string and regular-expression literal text
    Other,       ///< anything else the parser produced as a leaf
};

} // namespace ordalis::syntax
