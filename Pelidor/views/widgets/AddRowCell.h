#pragma once

#include "views/widgets/AddRowField.h"

#include <QHBoxLayout>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace pelidor {

class MainQueue;

/// The last row under a tag or framework, for its view model (one with a `placeholder` and a
/// `shouldFocus`): a field whose non-blank text goes to `entered` with the view model.
template <typename ViewModel> class AddRowCell : public QWidget {
public:
    /// `mainQueue` runs the delayed focus step; borrowed, must outlive the cell's use.
    explicit AddRowCell(MainQueue& mainQueue, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_mainQueue(mainQueue)
        , m_newElementTextField(new AddRowField(this)) {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_newElementTextField);
        QObject::connect(m_newElementTextField, &AddRowField::entered, this,
                         [this](const QString& text) {
                             if (m_currentViewModel && m_entered)
                                 m_entered(text.toStdString(), *m_currentViewModel);
                         });
    }

    /// Also asks for the keyboard focus 0.5 s later when the row `shouldFocus`.
    void configure(const ViewModel& viewModel) {
        m_currentViewModel = viewModel;
        m_newElementTextField->setPlaceholderText(QString::fromStdString(viewModel.placeholder));
        if (viewModel.shouldFocus)
            m_newElementTextField->focusLater(m_mainQueue, 0.5);
    }
    const std::optional<ViewModel>& currentViewModel() const { return m_currentViewModel; }
    AddRowField& newElementTextField() { return *m_newElementTextField; }

protected:
    /// Told of a typed name; none: nothing is passed on.
    void setEntered(std::function<void(const std::string&, const ViewModel&)> entered) {
        m_entered = std::move(entered);
    }

private:
    MainQueue& m_mainQueue;
    AddRowField* m_newElementTextField;
    std::optional<ViewModel> m_currentViewModel;
    std::function<void(const std::string&, const ViewModel&)> m_entered;
};

} // namespace pelidor
