#pragma once

namespace pelidor {

/// What the open dialog lets the user do with an entry of the folder it shows.
enum class OpenPanelEntryKind {
    /// Chosen as a file: a project or workspace (on Linux, a folder) or a file of an allowed type.
    choosable,
    /// A folder that is only entered.
    enterable,
    /// Shown but neither chosen nor entered.
    unavailable,
};

} // namespace pelidor
