#pragma once

#include "annotations/tags/TaggedElementCellViewModel.h"

#include <QWidget>

#include <optional>

class QToolButton;

namespace pelidor {

class RowTitleField;
class TaggedElementCellDelegate;

/// An element's row under its tag: the element's name and its delete button.
class TaggedElementCell final : public QWidget {
    Q_OBJECT

public:
    explicit TaggedElementCell(QWidget* parent = nullptr);

    void configure(const TaggedElementCellViewModel& viewModel);
    /// Not owned; null for none.
    void setDelegate(TaggedElementCellDelegate* delegate) { m_delegate = delegate; }
    const std::optional<TaggedElementCellViewModel>& currentViewModel() const {
        return m_currentViewModel;
    }

    RowTitleField& titleLabel() { return *m_titleLabel; }
    QToolButton& deleteButton() { return *m_deleteButton; }

private:
    RowTitleField* m_titleLabel;
    QToolButton* m_deleteButton;
    std::optional<TaggedElementCellViewModel> m_currentViewModel;
    TaggedElementCellDelegate* m_delegate = nullptr;
};

} // namespace pelidor
