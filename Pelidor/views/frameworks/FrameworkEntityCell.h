#pragma once

#include "annotations/frameworks/FrameworkEntityCellViewModel.h"
#include "views/widgets/TitleRowCell.h"

namespace pelidor {

class FrameworkEntityCellDelegate;

/// An entity's row under its framework: the entity's name and its delete button. Ending an edit
/// without a change still asks for the rename, which the service refuses.
class FrameworkEntityCell final : public TitleRowCell<FrameworkEntityCellViewModel> {
public:
    explicit FrameworkEntityCell(QWidget* parent = nullptr);

    void configure(const FrameworkEntityCellViewModel& viewModel);
    /// Not owned; null for none.
    void setDelegate(FrameworkEntityCellDelegate* delegate);
};

} // namespace pelidor
