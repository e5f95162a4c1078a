#include "shell/CheckForUpdatesItem.h"

#include "shell/Updater.h"

#include "support/Localization.h"

#include <QAction>
#include <QMenu>

namespace pelidor {

QAction* addCheckForUpdatesItem(QMenu& menu, Updater& updater) {
    QAction* action = menu.addAction(trText("check_for_updates_menu_item"));
    action->setEnabled(updater.canCheckForUpdates());
    action->setToolTip(updater.canCheckForUpdates() ? QString() : updater.unavailableReason());
    // Menus hide tooltips unless told: the reason is the point of a disabled item.
    menu.setToolTipsVisible(true);
    QObject::connect(action, &QAction::triggered, &menu, [&updater] { updater.checkForUpdates(); });
    return action;
}

} // namespace pelidor
