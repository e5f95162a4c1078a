#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace pelidor::testing {

/// Types `text` into `field` and ends the edit, as leaving the field or pressing Enter does.
inline void endEditing(QLineEdit& field, const QString& text) {
    field.setText(text);
    emit field.editingFinished();
}

/// Deletes the cells that reloads dropped (they go with `deleteLater`).
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Whether `widget` is the one that takes the keys of its window (set also in a window that the
/// offscreen platform never activates).
inline bool hasWindowFocus(const QWidget& widget) {
    return widget.window()->focusWidget() == &widget;
}

} // namespace pelidor::testing
