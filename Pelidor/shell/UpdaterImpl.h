#pragma once

#include "shell/Updater.h"

class QAction;
class QMenu;

namespace pelidor {

/// The updater on Linux: the program comes with the system's packages, which bring its updates,
/// so it never checks by itself.
class UpdaterImpl final : public Updater {
public:
    bool canCheckForUpdates() const override { return false; }
    QString unavailableReason() const override;
    void checkForUpdates() override {}
};

/// Adds "Check for Updates…" to `menu`: it asks `updater` (which outlives the menu), disabled
/// with the reason as its tooltip when the updater cannot check.
QAction* addCheckForUpdatesAction(QMenu& menu, Updater& updater);

} // namespace pelidor
