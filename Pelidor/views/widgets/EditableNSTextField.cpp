/*
 * Only passes the parent on; all editing behaviour comes from QLineEdit.
 */
#include "views/widgets/EditableNSTextField.h"

namespace pelidor {

EditableNSTextField::EditableNSTextField(QWidget* parent)
    : QLineEdit(parent) {}

} // namespace pelidor
