/*
 * Compares and hashes strings by Unicode canonical equivalence, so a precomposed accented letter
 * equals the plain letter followed by a combining accent. ASCII text is already in NFC and skips
 * utf8proc; other text goes through canonicalForm, which keeps the bytes as given when they cannot
 * be normalized.
 */
#include <ordalis/support/CanonicalString.h>

#include <utf8proc.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace ordalis {

namespace {

bool isAscii(std::string_view text) {
    for (unsigned char c : text) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

// Returns false when `text` is not valid UTF-8; `out` then holds nothing useful.
bool normalize(std::string_view text, std::string& out) {
    utf8proc_uint8_t* result = nullptr;
    const utf8proc_ssize_t length =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                     static_cast<utf8proc_ssize_t>(text.size()), &result,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    if (length < 0)
        return false;
    // utf8proc allocates the result with malloc, so it needs free, even when the assign below
    // throws.
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(result, &std::free);
    out.assign(reinterpret_cast<const char*>(result), static_cast<std::size_t>(length));
    return true;
}

int compareBytes(std::string_view a, std::string_view b) {
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

std::string canonicalForm(std::string_view text) {
    std::string normalized;
    if (isAscii(text) || !normalize(text, normalized))
        return std::string(text);
    return normalized;
}

int canonicalCompare(std::string_view a, std::string_view b) {
    if (isAscii(a) && isAscii(b))
        return compareBytes(a, b);
    // UTF-8 byte order is code-point order, so the NFC forms compare as bytes.
    return compareBytes(canonicalForm(a), canonicalForm(b));
}

bool canonicalEquals(std::string_view a, std::string_view b) {
    if (a == b)
        return true;
    // Differing ASCII strings are their own NFC forms, so they cannot be equivalent.
    if (isAscii(a) && isAscii(b))
        return false;
    return canonicalForm(a) == canonicalForm(b);
}

std::size_t canonicalHash(std::string_view text) {
    if (isAscii(text))
        return std::hash<std::string_view>{}(text);
    // The Kelvin sign U+212A normalizes to an ASCII K, so both branches must hash alike; the
    // standard guarantees this for string and string_view.
    return std::hash<std::string>{}(canonicalForm(text));
}

} // namespace ordalis
