/*
 * Feeds an element's name and its edit and delete flags to the shared title row, and routes that
 * row's handlers to the delegate.
 */
#include "views/tags/TaggedElementCell.h"

#include "views/tags/TaggedElementCellDelegate.h"

namespace pelidor {

TaggedElementCell::TaggedElementCell(QWidget* parent)
    : TitleRowCell(RowTitleField::Unchanged::reported, parent) {}

void TaggedElementCell::configure(const TaggedElementCellViewModel& viewModel) {
    setViewModel(viewModel, viewModel.name, viewModel.isEditable, viewModel.isDeletable);
}

void TaggedElementCell::setDelegate(TaggedElementCellDelegate* delegate) {
    // The handlers below call the raw pointer unchecked, so passing null here is how to detach a
    // delegate before it is destroyed.
    if (!delegate)
        return setHandlers(nullptr, nullptr);
    setHandlers(
        [delegate](const auto& row, const std::string& to) { delegate->renameElement(row, to); },
        [delegate](const auto& row) { delegate->deleteElement(row); });
}

} // namespace pelidor
