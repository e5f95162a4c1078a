/*
 * Turns the end of an edit into a report of the typed name, and lets a focus request wait on a
 * queue without keeping the field alive.
 */
#include "views/widgets/AddRowField.h"

#include "support/MainQueue.h"

#include <QPointer>

namespace pelidor {

AddRowField::AddRowField(QWidget* parent)
    : EditableNSTextField(parent) {
    // The width hint is ignored, so the row decides how wide the field is.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(this, &QLineEdit::editingFinished, this, &AddRowField::editingEnded);
}

void AddRowField::focusLater(MainQueue& mainQueue, double seconds) {
    mainQueue.asyncAfter(seconds, [field = QPointer<AddRowField>(this)] {
        if (field && field->isVisible())
            field->setFocus(Qt::OtherFocusReason);
    });
}

void AddRowField::editingEnded() {
    const QString typed = text();
    if (typed.trimmed().isEmpty())
        return;
    // Emptied before the signal: if a receiver makes the edit end again, the text is blank and the
    // name is not reported twice.
    clear();
    emit entered(typed);
}

} // namespace pelidor
