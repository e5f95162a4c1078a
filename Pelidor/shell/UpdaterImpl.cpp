/*
 * Gives the menu's tooltip its localized text about missing update checks.
 */
#include "shell/UpdaterImpl.h"

#include "support/Localization.h"

namespace pelidor {

QString UpdaterImpl::unavailableReason() const {
    return trText("check_for_updates_unavailable_tooltip");
}

} // namespace pelidor
