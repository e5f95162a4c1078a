#pragma once

#include <QString>

namespace pelidor {

/// Checks for a newer version of the application.
class Updater {
public:
    virtual ~Updater() = default;
    /// Whether checking is possible at all on this system.
    virtual bool canCheckForUpdates() const = 0;
    /// Why not, for the menu item's tooltip; empty when it can.
    virtual QString unavailableReason() const = 0;
    /// Looks for an update, with dialogs of its own; nothing when it cannot.
    virtual void checkForUpdates() = 0;
};

} // namespace pelidor
