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

/// A table from enumeration cases to their raw strings.
template <typename Enum, std::size_t N>
using RawValueTable = std::array<std::pair<Enum, std::string_view>, N>;

template <typename Enum, std::size_t N>
std::string_view rawValueIn(const RawValueTable<Enum, N>& table, Enum value) {
    for (const auto& [candidate, raw] : table) {
        if (candidate == value)
            return raw;
    }
    return {};
}

/// The case whose raw string is exactly `rawValue`.
template <typename Enum, std::size_t N>
std::optional<Enum> caseIn(const RawValueTable<Enum, N>& table, std::string_view rawValue) {
    for (const auto& [value, raw] : table) {
        if (raw == rawValue)
            return value;
    }
    return std::nullopt;
}

/// Both absent, or both present and canonically equal.
inline bool optionalNameEquals(const std::optional<std::string>& a,
                               const std::optional<std::string>& b) {
    return a.has_value() == b.has_value() && (!a || canonicalEquals(*a, *b));
}

/// `text` between double quotes, with quotes and backslashes inside escaped by a backslash.
std::string quotedText(std::string_view text);

} // namespace ordalis
