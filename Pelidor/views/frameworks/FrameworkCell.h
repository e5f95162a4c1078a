#pragma once

#include "annotations/frameworks/FrameworkCellViewModel.h"

#include <QWidget>

#include <optional>

class QToolButton;

namespace pelidor {

class FrameworkCellDelegate;
class RowTitleField;

/// A framework's row: the framework mark, its name and its delete button.
class FrameworkCell final : public QWidget {
    Q_OBJECT

public:
    explicit FrameworkCell(QWidget* parent = nullptr);

    void configure(const FrameworkCellViewModel& viewModel);
    /// Not owned; null for none.
    void setDelegate(FrameworkCellDelegate* delegate) { m_delegate = delegate; }
    const std::optional<FrameworkCellViewModel>& currentViewModel() const {
        return m_currentViewModel;
    }

    RowTitleField& titleLabel() { return *m_titleLabel; }
    QToolButton& deleteButton() { return *m_deleteButton; }

private:
    RowTitleField* m_titleLabel;
    QToolButton* m_deleteButton;
    std::optional<FrameworkCellViewModel> m_currentViewModel;
    FrameworkCellDelegate* m_delegate = nullptr;
};

} // namespace pelidor
