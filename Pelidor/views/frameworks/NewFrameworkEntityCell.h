#pragma once

#include "annotations/frameworks/NewFrameworkEntityCellViewModel.h"

#include <QWidget>

#include <optional>

namespace pelidor {

class AddRowField;
class MainQueue;
class NewFrameworkEntityCellDelegate;

/// The last row under an framework: a field for the name of a new entity.
class NewFrameworkEntityCell final : public QWidget {
    Q_OBJECT

public:
    /// `mainQueue` runs the delayed focus step; borrowed, must outlive the cell's use.
    explicit NewFrameworkEntityCell(MainQueue& mainQueue, QWidget* parent = nullptr);

    /// Also asks for the keyboard focus 0.5 s later when the row `shouldFocus`.
    void configure(const NewFrameworkEntityCellViewModel& viewModel);
    /// Not owned; null for none.
    void setDelegate(NewFrameworkEntityCellDelegate* delegate) { m_delegate = delegate; }
    const std::optional<NewFrameworkEntityCellViewModel>& currentViewModel() const {
        return m_currentViewModel;
    }

    AddRowField& newElementTextField() { return *m_newElementTextField; }

private:
    MainQueue& m_mainQueue;
    AddRowField* m_newElementTextField;
    std::optional<NewFrameworkEntityCellViewModel> m_currentViewModel;
    NewFrameworkEntityCellDelegate* m_delegate = nullptr;
};

} // namespace pelidor
