/*
 * Converts entity types to their text and back through one constexpr table, so both directions
 * share the same pairs.
 */
#include <ordalis/model/CodeEntityType.h>

#include <ordalis/support/RawValueTable.h>

namespace ordalis {

namespace {

// The 6 counts the rows, so a new enumerator needs a row and a larger size.
constexpr RawValueTable<CodeEntityType, 6> rawValues = {{{
    {CodeEntityType::class_, "class"},
    {CodeEntityType::protocol, "protocol"},
    {CodeEntityType::struct_, "struct"},
    {CodeEntityType::typealias, "typealias"},
    {CodeEntityType::enum_, "enum"},
    {CodeEntityType::unknown, "unknown"},
}}};

} // namespace

std::string_view rawValue(CodeEntityType type) {
    return rawValues.rawValue(type);
}

std::optional<CodeEntityType> codeEntityTypeFromRawValue(std::string_view rawValue) {
    return rawValues.value(rawValue);
}

} // namespace ordalis
