#pragma once

// Localised texts written into widgets while they are built: each setter looks the key up once
// (`trText`: the installed id-based translation, else the key itself) and stores only the text,
// so a later change of language is not followed.

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace pelidor {

/// The field's text.
void setLocalizedKey(QLineEdit& field, const char* key);
/// The label's text (a label is a text field that cannot be edited).
void setLocalizedKey(QLabel& label, const char* key);
/// The field's placeholder.
void setLocalizedPlaceholder(QLineEdit& field, const char* key);
/// The label of the tab at `index`; nothing for an index out of range.
void setLocalizedKey(QTabWidget& tabs, int index, const char* key);
/// The tool tip of the tab at `index`; nothing for an index out of range.
void setLocalizedToolTip(QTabWidget& tabs, int index, const char* key);
/// The button's title.
void setLocalizedKey(QAbstractButton& button, const char* key);
/// The action's (menu item's) title.
void setLocalizedKey(QAction& action, const char* key);
/// The widget's tool tip.
void setLocalizedToolTip(QWidget& widget, const char* key);

} // namespace pelidor
