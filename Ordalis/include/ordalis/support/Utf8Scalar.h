#pragma once

#include <ordalis/support/Export.h>

#include <cstddef>
#include <optional>
#include <string_view>

namespace ordalis {

/// One Unicode scalar value read from UTF-8, and the number of bytes (1 to 4) it took.
struct Utf8Scalar {
    char32_t value = 0;
    std::size_t length = 0;

    bool operator==(const Utf8Scalar&) const = default;
};

/// The scalar whose UTF-8 sequence starts `bytes`, when that sequence is well-formed as Unicode
/// defines it: no overlong form, no surrogate (U+D800...U+DFFF), nothing above U+10FFFF, no
/// stray continuation byte, not cut short. Absent otherwise (and for no bytes at all); what a
/// bad byte becomes is the caller's choice.
ORDALIS_EXPORT std::optional<Utf8Scalar> decodeUtf8(std::string_view bytes);

/// Whether the whole of `text` is well-formed UTF-8 (see `decodeUtf8`).
ORDALIS_EXPORT bool isWellFormedUtf8(std::string_view text);

} // namespace ordalis
