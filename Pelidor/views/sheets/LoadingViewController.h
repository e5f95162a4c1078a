#pragma once

#include "views/sheets/LoadingViewModel.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace pelidor {

class AnimatedLoadingView;
class ElidedLabel;

/// The sheet a window shows while a run is in progress: the animated icon, a status line naming
/// the phase, and the path of the file being analysed. A new sheet for every presentation.
/// Main thread only.
class LoadingViewController final : public QWidget {
    Q_OBJECT

public:
    explicit LoadingViewController(QWidget* parent = nullptr);

    /// Sets the value and shows it at once.
    void setViewModel(LoadingViewModel viewModel);
    const std::optional<LoadingViewModel>& viewModel() const { return m_viewModel; }
    /// Shows the value; without one nothing changes.
    void update();

    AnimatedLoadingView& animatedView() { return *m_animatedView; }
    QLabel& statusTextField() { return *m_statusTextField; }
    ElidedLabel& filepathTextField() { return *m_filepathTextField; }

private:
    AnimatedLoadingView* m_animatedView;
    QLabel* m_statusTextField;
    ElidedLabel* m_filepathTextField;
    std::optional<LoadingViewModel> m_viewModel;
};

} // namespace pelidor
