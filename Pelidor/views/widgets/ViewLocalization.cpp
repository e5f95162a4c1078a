/*
 * Looks up a key with trText() and puts the result into a control's text, placeholder, tab title
 * or tool tip. The key is not kept, so showing another translation takes a new call.
 */
#include "views/widgets/ViewLocalization.h"

#include "support/Localization.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace pelidor {

void setLocalizedKey(QLineEdit& field, const char* key) {
    field.setText(trText(key));
}

void setLocalizedKey(QLabel& label, const char* key) {
    label.setText(trText(key));
}

void setLocalizedPlaceholder(QLineEdit& field, const char* key) {
    field.setPlaceholderText(trText(key));
}

void setLocalizedKey(QTabWidget& tabs, int index, const char* key) {
    // An index outside the tabs, such as the -1 that indexOf() returns for an unknown page, is
    // ignored before the key is looked up.
    if (index >= 0 && index < tabs.count())
        tabs.setTabText(index, trText(key));
}

void setLocalizedToolTip(QTabWidget& tabs, int index, const char* key) {
    if (index >= 0 && index < tabs.count())
        tabs.setTabToolTip(index, trText(key));
}

void setLocalizedKey(QAbstractButton& button, const char* key) {
    button.setText(trText(key));
}

void setLocalizedKey(QAction& action, const char* key) {
    action.setText(trText(key));
}

void setLocalizedToolTip(QWidget& widget, const char* key) {
    widget.setToolTip(trText(key));
}

} // namespace pelidor
