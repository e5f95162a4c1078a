#pragma once

#include <optional>
#include <string_view>

namespace pelidor {

/// The kind of an outline element. The raw value (the case name) is also its JSON form.
enum class ProjectStructureType { module, group, sourcefile, entity };

/// "module", "group", "sourcefile" or "entity".
std::string_view rawValue(ProjectStructureType type);

/// The case whose raw value is `text` (exact, case-sensitive), or nothing.
std::optional<ProjectStructureType> projectStructureTypeFromRawValue(std::string_view text);

} // namespace pelidor
