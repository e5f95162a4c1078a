#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace pelidor {

/// The project and target chosen in the open-project panel so far. A new value for every
/// change; the starting selection has no targets, no index and no path.
struct ProjectSelection {
    /// The target names of the chosen project, sorted.
    std::vector<std::string> targetOptions;
    /// The index in `targetOptions` of the chosen target.
    std::optional<std::size_t> selectedTargetOptionIndex;
    /// The path of the chosen project or workspace.
    std::optional<std::string> projectPath;

    /// The chosen target's name; none without an index (or one past the list).
    std::optional<std::string> selectedTargetName() const;

    bool operator==(const ProjectSelection&) const = default;
};

} // namespace pelidor
