#pragma once

#include <string>

namespace ordalis::syntax {

/// Why a Swift file gave no tree. Syntax errors are not parse failures: the parser recovers and
/// the tree holds `Error` nodes and missing tokens instead.
struct ParseError {
    enum class Kind {
        Unreadable,   ///< the file cannot be opened or read, or is no regular file
        FileTooLarge, ///< the file is over the parser's size limit; it was not read
        InvalidUtf8,  ///< the text is not valid UTF-8
        TooLarge,     ///< the text does not fit 32-bit offsets
        ParserFailed, ///< the parser gave up (work or time limit)
        OutOfMemory   ///< memory ran out while parsing or building the tree
    };
    Kind kind = Kind::ParserFailed;
    /// One line for people: what failed and where ("cannot read /a/b.swift: No such file").
    std::string message;
};

} // namespace ordalis::syntax
