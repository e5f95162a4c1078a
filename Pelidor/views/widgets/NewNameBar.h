#pragma once

#include <QWidget>

class QPushButton;

namespace pelidor {

class EditableNSTextField;

/// A panel's field for the name of a new tag or framework, with its add button. The button is
/// enabled exactly while the text is not blank once trimmed. Enter or the button with such a text
/// reports it as typed (untrimmed), then empties the field and disables the button; with a blank
/// text nothing happens and the text stays.
class NewNameBar final : public QWidget {
    Q_OBJECT

public:
    explicit NewNameBar(QWidget* parent = nullptr);

    EditableNSTextField& textField() { return *m_textField; }
    QPushButton& addButton() { return *m_addButton; }

signals:
    void added(const QString& text);

private:
    void enterPressed();

    EditableNSTextField* m_textField;
    QPushButton* m_addButton;
};

} // namespace pelidor
