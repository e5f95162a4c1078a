/*
 * Joins a text field and an add button, sending both Return and a click to enterPressed(). That
 * method checks the text itself, because Return arrives even while the button is disabled.
 */
#include "views/widgets/NewNameBar.h"

#include "views/widgets/EditableNSTextField.h"
#include "views/widgets/PanelIcons.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace pelidor {

NewNameBar::NewNameBar(QWidget* parent)
    : QWidget(parent)
    , m_textField(new EditableNSTextField(this))
    , m_addButton(new QPushButton(panelIcon(PanelIcon::add), QString(), this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_textField, 1);
    layout->addWidget(m_addButton);
    m_addButton->setEnabled(false);
    connect(m_textField, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_addButton->setEnabled(!text.trimmed().isEmpty()); });
    connect(m_textField, &QLineEdit::returnPressed, this, &NewNameBar::enterPressed);
    connect(m_addButton, &QPushButton::clicked, this, &NewNameBar::enterPressed);
}

void NewNameBar::enterPressed() {
    const QString typed = m_textField->text();
    if (typed.trimmed().isEmpty())
        return;
    // The signal goes out before the field is cleared, so a directly connected slot still finds
    // the text there; the local copy keeps the argument independent of the field.
    emit added(typed);
    m_textField->clear();
    m_addButton->setEnabled(false);
}

} // namespace pelidor
