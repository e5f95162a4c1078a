/*
 * Fills a title row with an entity's name and passes its rename and remove actions on to the
 * delegate.
 */
#include "views/frameworks/FrameworkEntityCell.h"

#include "views/frameworks/FrameworkEntityCellDelegate.h"

namespace pelidor {

FrameworkEntityCell::FrameworkEntityCell(QWidget* parent)
    : TitleRowCell(RowTitleField::Unchanged::reported, parent) {}

void FrameworkEntityCell::configure(const FrameworkEntityCellViewModel& viewModel) {
    setViewModel(viewModel, viewModel.entityName, viewModel.isEditable, viewModel.isDeletable);
}

void FrameworkEntityCell::setDelegate(FrameworkEntityCellDelegate* delegate) {
    if (!delegate)
        return setHandlers(nullptr, nullptr);
    // Both handlers hold the delegate by raw pointer; it must outlive them or be cleared with null
    // first.
    setHandlers(
        [delegate](const auto& row, const std::string& to) { delegate->renameEntity(row, to); },
        [delegate](const auto& row) { delegate->removeEntity(row); });
}

} // namespace pelidor
