#pragma once

#include "workflow/open/OpenPanelEntryKind.h"

#include <optional>
#include <string>
#include <string_view>

namespace pelidor {

/// What the open dialog asks while it is shown. Main thread only.
class OpenPanelDelegate {
public:
    virtual ~OpenPanelDelegate() = default;

    /// The highlighted entry changed; `path` is none when nothing is highlighted.
    virtual void panelSelectionDidChange(const std::optional<std::string>& path) = 0;
    /// Whether the entry at `path` is chosen, entered or neither.
    virtual OpenPanelEntryKind entryKind(std::string_view path, bool isDirectory) const = 0;
};

} // namespace pelidor
