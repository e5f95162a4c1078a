#pragma once

#include "annotations/frameworks/FrameworkCellViewModel.h"
#include "views/widgets/TitleRowCell.h"

namespace pelidor {

class FrameworkCellDelegate;

/// A framework's row: the framework mark, its name and its delete button.
class FrameworkCell final : public TitleRowCell<FrameworkCellViewModel> {
public:
    explicit FrameworkCell(QWidget* parent = nullptr);

    void configure(const FrameworkCellViewModel& viewModel);
    /// Not owned; null for none.
    void setDelegate(FrameworkCellDelegate* delegate);
};

} // namespace pelidor
