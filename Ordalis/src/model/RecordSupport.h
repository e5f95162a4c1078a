#pragma once

#include <ordalis/support/CanonicalString.h>

#include <cstddef>
#include <cstdint>
#include <array>
#include <optional>
#include <utility>
#include <string>
#include <string_view>

namespace ordalis {

/// Feeds values in order into one hash, so a record hashes exactly what its equality compares.
class Hasher {
public:
    void combine(std::size_t value) {
        // The 64-bit golden-ratio mix of boost::hash_combine.
        m_value ^= value + 0x9e3779b97f4a7c15ULL + (m_value << 12) + (m_value >> 4);
    }
    void combineName(std::string_view name) { combine(canonicalHash(name)); }
    std::size_t value() const { return m_value; }

private:
    std::size_t m_value = 0;
};

/// Both absent, or both present and canonically equal.
inline bool optionalNameEquals(const std::optional<std::string>& a,
                               const std::optional<std::string>& b) {
    return a.has_value() == b.has_value() && (!a || canonicalEquals(*a, *b));
}

/// `text` between double quotes, with quotes and backslashes inside escaped by a backslash.
std::string quotedText(std::string_view text);

} // namespace ordalis
