/*
 * Opens a warning box without blocking; the box is deleted when the user closes it.
 */
#include "shell/WarningMessage.h"

#include <QMessageBox>

namespace pelidor {

void showWarningMessage(QWidget* parent, const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace pelidor
