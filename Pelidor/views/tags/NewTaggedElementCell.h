#pragma once

#include "annotations/tags/NewTaggedElementCellViewModel.h"

#include <QWidget>

#include <optional>

namespace pelidor {

class AddRowField;
class MainQueue;
class NewTaggedElementCellDelegate;

/// The last row under an editable tag: a field for the name of a new element.
class NewTaggedElementCell final : public QWidget {
    Q_OBJECT

public:
    /// `mainQueue` runs the delayed focus step; borrowed, must outlive the cell's use.
    explicit NewTaggedElementCell(MainQueue& mainQueue, QWidget* parent = nullptr);

    /// Also asks for the keyboard focus 0.5 s later when the row `shouldFocus`.
    void configure(const NewTaggedElementCellViewModel& viewModel);
    /// Not owned; null for none.
    void setDelegate(NewTaggedElementCellDelegate* delegate) { m_delegate = delegate; }
    const std::optional<NewTaggedElementCellViewModel>& currentViewModel() const {
        return m_currentViewModel;
    }

    AddRowField& newElementTextField() { return *m_newElementTextField; }

private:
    MainQueue& m_mainQueue;
    AddRowField* m_newElementTextField;
    std::optional<NewTaggedElementCellViewModel> m_currentViewModel;
    NewTaggedElementCellDelegate* m_delegate = nullptr;
};

} // namespace pelidor
