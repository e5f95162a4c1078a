#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ordalis::syntax {

/// Prepares Swift source for tree-sitter-swift 0.7.1, which loses declarations around `#if`
/// inside type bodies and marks a Void argument `f(())` as missing text. It blanks (overwrites
/// with spaces) each `#if`, `#elseif`, `#else` and `#endif` directive line, so that every branch
/// parses as ordinary code, and each Void argument `()` (with its label and the comma that
/// separates it), and the specifier `sending` after `:` or `->` (the grammar has no such
/// specifier and would make it the type), and the thrown type of a typed `throws(E)`. So too
/// what else the grammar cannot read and loses the declarations after: the argument of
/// `nonisolated(unsafe)`; `#error`, `#warning` and `#sourceLocation` lines; the `#` of a
/// freestanding macro without arguments (`#_sourceLocation`); `await` after `try`; a function
/// type used as a value, `(() -> T).self`, up to its `.self`; an unnamed label `_:` in a function
/// type; and the attribute of a declaration that follows a statement in a `case` body. Line breaks
/// and all other bytes stay, so offsets and lines are those of the source. Directives inside string
/// literals and comments are left alone. Lone CR line ends become LF for the parser, whose
/// statement separation only knows LF, and NUL bytes become spaces (the grammar's scanner overreads
/// on them).
class SourcePreparer {
public:
    /// A blanked byte range [start, end) of the source.
    struct Span {
        std::uint32_t start = 0;
        std::uint32_t end = 0;
    };
    struct Prepared {
        std::string text;
        std::vector<Span> blanked; ///< in source order, not overlapping
    };

    /// Prepares `source` (whose size fits 32 bits). Never fails; unterminated strings and
    /// comments end at the end of the text.
    static Prepared prepare(std::string_view source);
};

} // namespace ordalis::syntax
