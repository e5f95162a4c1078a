#pragma once

#include "annotations/tags/TagCellViewModel.h"
#include "views/widgets/TitleRowCell.h"

class QLabel;

namespace pelidor {

class TagCellDelegate;

/// A tag's row: the framework mark of a companion tag, the title, the visibility button (shown
/// dimmed while the tag is hidden) and the delete button.
class TagCell final : public TitleRowCell<TagCellViewModel> {
public:
    explicit TagCell(QWidget* parent = nullptr);

    void configure(const TagCellViewModel& viewModel);
    /// Not owned; null for none.
    void setDelegate(TagCellDelegate* delegate);

    QLabel& isFrameworkIcon() { return *m_isFrameworkIcon; }
    QToolButton& enabledButton() { return *m_enabledButton; }
    /// The visibility button's alpha: 1.0 while the tag is shown, 0.6 while hidden.
    double enabledButtonAlpha() const;

private:
    QLabel* m_isFrameworkIcon;
    QToolButton* m_enabledButton;
    TagCellDelegate* m_delegate = nullptr;
};

} // namespace pelidor
