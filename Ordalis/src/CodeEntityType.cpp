/*
 * Converts entity types to their raw strings and back through one shared table, so both directions
 * agree. Matching is exact and case-sensitive: "class" is found, "Class" is not.
 */
#include "ordalis/CodeEntityType.h"

#include <array>
#include <utility>

namespace ordalis {

namespace {

constexpr std::array<std::pair<CodeEntityType, std::string_view>, 6> rawValues = {{
    {CodeEntityType::class_, "class"},
    {CodeEntityType::protocol, "protocol"},
    {CodeEntityType::struct_, "struct"},
    {CodeEntityType::typealias, "typealias"},
    {CodeEntityType::enum_, "enum"},
    {CodeEntityType::unknown, "unknown"},
}};

} // namespace

std::string_view rawValue(CodeEntityType type) {
    for (const auto& [value, raw] : rawValues) {
        if (value == type)
            return raw;
    }
    // A type without a table row gives an empty view, so a new enum case needs a row here.
    return {};
}

std::optional<CodeEntityType> codeEntityTypeFromRawValue(std::string_view rawValue) {
    for (const auto& [value, raw] : rawValues) {
        if (raw == rawValue)
            return value;
    }
    return std::nullopt;
}

} // namespace ordalis
