#pragma once

#include <string>
#include <vector>

namespace pelidor {

/// The framework entries of the canvas context menu.
struct FrameworkMenuEntries {
    /// Every framework's name, in list order.
    std::vector<std::string> allNames;
    /// The frameworks that already list every chosen node: shown checked, without action.
    std::vector<std::string> chosenNames;
    /// Whether the add-to-framework entry is enabled: every chosen node is an entity.
    bool isEnabled = true;

    friend bool operator==(const FrameworkMenuEntries&, const FrameworkMenuEntries&) = default;
};

} // namespace pelidor
