#pragma once

#include <ordalis/support/Export.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace ordalis {

/// Names are compared, ordered and hashed by Unicode canonical equivalence: two strings are equal
/// when their NFC forms are, and order is the code-point order of the NFC forms. ASCII text takes
/// a fast path (plain byte order). Text that is not valid UTF-8 is compared by its bytes.

/// The NFC form of `text`; `text` itself when it is ASCII or not valid UTF-8.
ORDALIS_EXPORT std::string canonicalForm(std::string_view text);

/// Negative, zero or positive as `a` orders before, with or after `b`.
ORDALIS_EXPORT int canonicalCompare(std::string_view a, std::string_view b);

ORDALIS_EXPORT bool canonicalEquals(std::string_view a, std::string_view b);

/// A hash that agrees with `canonicalEquals`.
ORDALIS_EXPORT std::size_t canonicalHash(std::string_view text);

/// Function objects for containers keyed by names.
struct CanonicalLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        return canonicalCompare(a, b) < 0;
    }
};

struct CanonicalEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return canonicalEquals(a, b); }
};

struct CanonicalHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return canonicalHash(text); }
};

} // namespace ordalis
