#pragma once

#include "annotations/frameworks/FrameworkEntityCellViewModel.h"

#include <QWidget>

#include <optional>

class QToolButton;

namespace pelidor {

class FrameworkEntityCellDelegate;
class RowTitleField;

/// An entity's row under its framework: the entity's name and its delete button.
class FrameworkEntityCell final : public QWidget {
    Q_OBJECT

public:
    explicit FrameworkEntityCell(QWidget* parent = nullptr);

    void configure(const FrameworkEntityCellViewModel& viewModel);
    /// Not owned; null for none.
    void setDelegate(FrameworkEntityCellDelegate* delegate) { m_delegate = delegate; }
    const std::optional<FrameworkEntityCellViewModel>& currentViewModel() const {
        return m_currentViewModel;
    }

    RowTitleField& titleLabel() { return *m_titleLabel; }
    QToolButton& deleteButton() { return *m_deleteButton; }

private:
    RowTitleField* m_titleLabel;
    QToolButton* m_deleteButton;
    std::optional<FrameworkEntityCellViewModel> m_currentViewModel;
    FrameworkEntityCellDelegate* m_delegate = nullptr;
};

} // namespace pelidor
