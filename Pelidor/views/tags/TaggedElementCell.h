#pragma once

#include "annotations/tags/TaggedElementCellViewModel.h"
#include "views/widgets/TitleRowCell.h"

namespace pelidor {

class TaggedElementCellDelegate;

/// An element's row under its tag: the element's name and its delete button. Ending an edit
/// without a change still asks for the rename.
class TaggedElementCell final : public TitleRowCell<TaggedElementCellViewModel> {
public:
    explicit TaggedElementCell(QWidget* parent = nullptr);

    void configure(const TaggedElementCellViewModel& viewModel);
    /// Not owned; null for none.
    void setDelegate(TaggedElementCellDelegate* delegate);
};

} // namespace pelidor
