#pragma once

#include "annotations/tags/TagCellViewModel.h"

#include <QWidget>

#include <optional>

class QLabel;
class QToolButton;

namespace pelidor {

class RowTitleField;
class TagCellDelegate;

/// A tag's row: its title, the framework mark of a companion tag, the visibility button (shown
/// dimmed while the tag is hidden) and the delete button.
class TagCell final : public QWidget {
    Q_OBJECT

public:
    explicit TagCell(QWidget* parent = nullptr);

    void configure(const TagCellViewModel& viewModel);
    /// Not owned; null for none.
    void setDelegate(TagCellDelegate* delegate) { m_delegate = delegate; }
    const std::optional<TagCellViewModel>& currentViewModel() const { return m_currentViewModel; }

    RowTitleField& titleLabel() { return *m_titleLabel; }
    QLabel& isFrameworkIcon() { return *m_isFrameworkIcon; }
    QToolButton& enabledButton() { return *m_enabledButton; }
    QToolButton& deleteButton() { return *m_deleteButton; }
    /// The visibility button's alpha: 1.0 while the tag is shown, 0.6 while hidden.
    double enabledButtonAlpha() const;

private:
    void enabledButtonPressed();
    void deleteButtonPressed();

    RowTitleField* m_titleLabel;
    QLabel* m_isFrameworkIcon;
    QToolButton* m_enabledButton;
    QToolButton* m_deleteButton;
    std::optional<TagCellViewModel> m_currentViewModel;
    TagCellDelegate* m_delegate = nullptr;
};

} // namespace pelidor
