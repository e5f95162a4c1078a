/*
 * Fills a title row with a framework's name behind a leading mark, and turns its rename and remove
 * actions into delegate calls.
 */
#include "views/frameworks/FrameworkCell.h"

#include "views/frameworks/FrameworkCellDelegate.h"

#include <QLabel>

namespace pelidor {

FrameworkCell::FrameworkCell(QWidget* parent)
    : TitleRowCell(RowTitleField::Unchanged::ignored, parent) {
    auto* mark = new QLabel(this);
    mark->setPixmap(panelIcon(PanelIcon::framework).pixmap(16, 16));
    mark->setFixedSize(16, 16);
    insertWidget(0, mark);
}

void FrameworkCell::configure(const FrameworkCellViewModel& viewModel) {
    setViewModel(viewModel, viewModel.name, viewModel.isRenameable, viewModel.deleteOptionEnabled);
}

void FrameworkCell::setDelegate(FrameworkCellDelegate* delegate) {
    if (!delegate)
        return setHandlers(nullptr, nullptr);
    // The handlers capture the raw pointer, so the delegate must stay alive until it is replaced
    // or reset with null.
    setHandlers(
        [delegate](const auto& row, const std::string& to) { delegate->renameFramework(row, to); },
        [delegate](const auto& row) { delegate->removeFramework(row); });
}

} // namespace pelidor
