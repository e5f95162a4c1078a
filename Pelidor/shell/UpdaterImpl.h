#pragma once

#include "shell/Updater.h"

namespace pelidor {

/// The updater on Linux: the program comes with the system's packages, which bring its updates,
/// so it never checks by itself.
class UpdaterImpl final : public Updater {
public:
    bool canCheckForUpdates() const override { return false; }
    QString unavailableReason() const override;
    void checkForUpdates() override {}
};

} // namespace pelidor
