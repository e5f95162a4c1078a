#pragma once

#include "annotations/tags/NewTaggedElementCellViewModel.h"
#include "views/tags/NewTaggedElementCellDelegate.h"
#include "views/widgets/AddRowCell.h"

namespace pelidor {

/// The last row under an editable tag: a field for the name of a new element.
class NewTaggedElementCell final : public AddRowCell<NewTaggedElementCellViewModel> {
public:
    using AddRowCell::AddRowCell;

    /// Not owned; null for none.
    void setDelegate(NewTaggedElementCellDelegate* delegate) {
        setEntered([delegate](const std::string& name, const NewTaggedElementCellViewModel& row) {
            if (delegate)
                delegate->addElement(name, row);
        });
    }
};

} // namespace pelidor
