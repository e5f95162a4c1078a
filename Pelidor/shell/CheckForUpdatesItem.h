#pragma once

class QAction;
class QMenu;

namespace pelidor {

class Updater;

/// Adds "Check for Updates…" to `menu`: it asks `updater` (which outlives the menu), and is
/// disabled, with the reason as its tooltip, when the updater cannot check.
QAction* addCheckForUpdatesItem(QMenu& menu, Updater& updater);

} // namespace pelidor
