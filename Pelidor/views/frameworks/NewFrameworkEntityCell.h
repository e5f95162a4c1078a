#pragma once

#include "annotations/frameworks/NewFrameworkEntityCellViewModel.h"
#include "views/frameworks/NewFrameworkEntityCellDelegate.h"
#include "views/widgets/AddRowCell.h"

namespace pelidor {

/// The last row under a framework: a field for the name of a new entity.
class NewFrameworkEntityCell final : public AddRowCell<NewFrameworkEntityCellViewModel> {
public:
    using AddRowCell::AddRowCell;

    /// Not owned; null for none.
    void setDelegate(NewFrameworkEntityCellDelegate* delegate) {
        setEntered([delegate](const std::string& name, const NewFrameworkEntityCellViewModel& row) {
            if (delegate)
                delegate->addEntity(name, row);
        });
    }
};

} // namespace pelidor
