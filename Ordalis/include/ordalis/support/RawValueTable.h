#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace ordalis {

/// The string raw values of an enumeration's cases, looked up both ways (exact match).
template <typename Enum, std::size_t Count> struct RawValueTable {
    std::array<std::pair<Enum, std::string_view>, Count> entries;

    constexpr std::string_view rawValue(Enum value) const {
        for (const auto& [candidate, text] : entries) {
            if (candidate == value)
                return text;
        }
        return {};
    }

    constexpr std::optional<Enum> value(std::string_view text) const {
        for (const auto& [candidate, candidateText] : entries) {
            if (candidateText == text)
                return candidate;
        }
        return std::nullopt;
    }
};

} // namespace ordalis
