#pragma once

#include <QLineEdit>

namespace pelidor {

/// A one-line text field whose cut, copy, paste and select-all shortcuts (Control-X/C/V/A, the
/// Command keys on macOS) work without an Edit menu: QLineEdit handles them itself. Other
/// modifier combinations, such as Control-Shift-C, are left to the line edit's own handling.
class EditableNSTextField : public QLineEdit {
    Q_OBJECT

public:
    explicit EditableNSTextField(QWidget* parent = nullptr);
};

} // namespace pelidor
