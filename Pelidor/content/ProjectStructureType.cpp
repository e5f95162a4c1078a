/*
 * Converts outline kinds to and from their text through one constexpr table, so both directions
 * read the same pairs; a new kind needs its own row and a larger table size.
 */
#include "content/ProjectStructureType.h"

#include <ordalis/support/RawValueTable.h>

namespace pelidor {

namespace {

constexpr ordalis::RawValueTable<ProjectStructureType, 4> rawValues{{{
    {ProjectStructureType::module, "module"},
    {ProjectStructureType::group, "group"},
    {ProjectStructureType::sourcefile, "sourcefile"},
    {ProjectStructureType::entity, "entity"},
}}};

} // namespace

std::string_view rawValue(ProjectStructureType type) {
    return rawValues.rawValue(type);
}

std::optional<ProjectStructureType> projectStructureTypeFromRawValue(std::string_view text) {
    return rawValues.value(text);
}

} // namespace pelidor
