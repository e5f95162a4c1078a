/*
 * Looks up the chosen target's name, giving none when the index is missing or out of range.
 */
#include "workflow/open/ProjectSelection.h"

namespace pelidor {

std::optional<std::string> ProjectSelection::selectedTargetName() const {
    if (!selectedTargetOptionIndex || *selectedTargetOptionIndex >= targetOptions.size())
        return std::nullopt;
    return targetOptions[*selectedTargetOptionIndex];
}

} // namespace pelidor
