/*
 * Turns the end of an edit into either a report or a return to the last title set. An edit does
 * not change m_title, so the owner must call setTitle() for a new title to become the one
 * restored.
 */
#include "views/widgets/RowTitleField.h"

namespace pelidor {

RowTitleField::RowTitleField(Unchanged unchanged, QWidget* parent)
    : QLineEdit(parent)
    , m_unchanged(unchanged) {
    setFrame(false);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    connect(this, &QLineEdit::editingFinished, this, &RowTitleField::editingEnded);
}

void RowTitleField::setTitle(const QString& title, bool editable) {
    m_title = title;
    setText(title);
    setReadOnly(!editable);
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    // setText() leaves the cursor at the end, which would scroll a long title away from its
    // beginning.
    setCursorPosition(0);
}

void RowTitleField::editingEnded() {
    if (isReadOnly())
        return;
    const QString typed = text();
    if (m_unchanged == Unchanged::ignored && typed == m_title)
        return;
    if (typed.trimmed().isEmpty()) {
        setText(m_title);
        return;
    }
    emit edited(typed);
}

} // namespace pelidor
