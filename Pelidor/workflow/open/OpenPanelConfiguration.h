#pragma once

#include <string>
#include <vector>

namespace pelidor {

/// How the open dialog is set up before it is shown.
struct OpenPanelConfiguration {
    /// The text above the file list.
    std::string message;
    /// The title of the confirm button.
    std::string prompt;
    bool allowsMultipleSelection = false;
    /// Plain folders cannot be chosen; a folder that is a project still can (see
    /// `OpenPanelDelegate::entryKind`).
    bool canChooseDirectories = false;
    bool canCreateDirectories = false;
    bool canChooseFiles = true;
    bool showsResizeIndicator = true;
    /// Extensions without the dot, as the analysis service opens them.
    std::vector<std::string> allowedFileTypes;
    /// The target pop-up is shown below the file list, expanded.
    bool accessoryViewDisclosed = true;

    bool operator==(const OpenPanelConfiguration&) const = default;
};

} // namespace pelidor
