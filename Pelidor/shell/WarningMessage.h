#pragma once

#include <QString>

class QWidget;

namespace pelidor {

/// A warning box over `parent` (window-modal) or on its own, which closes itself; does not wait
/// for the user.
void showWarningMessage(QWidget* parent, const QString& title, const QString& text);

} // namespace pelidor
