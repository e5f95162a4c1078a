#pragma once

#include "views/navigation/HeaderViewModel.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

namespace pelidor {

class PanelControlDelegate;
class UpdateAnalysisDelegate;

/// The strip at the top of a document window: the project's name and path, two toggles that
/// show or hide the navigation panel (segment 0) and the information panel (segment 1), each
/// on or off by itself, and the button that analyses the project again. It changes nothing
/// itself: it asks its delegates (the main window), which are borrowed and may be null (the
/// request is then dropped). Both segments start selected. Main thread.
class HeaderViewController final : public QWidget {
    Q_OBJECT

public:
    explicit HeaderViewController(QWidget* parent = nullptr);

    PanelControlDelegate* panelControlDelegate() const { return m_panelControlDelegate; }
    void setPanelControlDelegate(PanelControlDelegate* delegate) {
        m_panelControlDelegate = delegate;
    }
    UpdateAnalysisDelegate* updateAnalysisDelegate() const { return m_updateAnalysisDelegate; }
    void setUpdateAnalysisDelegate(UpdateAnalysisDelegate* delegate) {
        m_updateAnalysisDelegate = delegate;
    }
    /// Shown by the labels at the next show (without one they keep their first texts).
    const std::optional<HeaderViewModel>& viewModel() const { return m_viewModel; }
    void setViewModel(std::optional<HeaderViewModel> viewModel) {
        m_viewModel = std::move(viewModel);
    }

    /// Whether segment 0 (navigation) or 1 (information) is selected; false for other indexes.
    bool isSegmentSelected(int segment) const;
    /// Sets a segment's state without asking the delegate (the main window keeps the segments in
    /// step with the panels' widths).
    void setSegmentSelected(int segment, bool selected);
    /// A click on a segment, which has already flipped: asks the delegate to show or hide that
    /// panel as the segment now reads. Other indexes do nothing.
    void handleSegmentChange(int segment);

    // The menu commands: each flips its segment (also without a delegate), then asks the
    // delegate for that state.
    void toggleNavigationPanelMenuItemPressed();
    void toggleInformationPanelMenuItemPressed();
    /// The update button's action: `updateAnalysis` of the delegate, when there is one.
    void updateAnalysisButtonPressed();

    QLabel& projectTitleLabel() { return *m_projectTitleLabel; }
    QLabel& projectPathLabel() { return *m_projectPathLabel; }
    QToolButton& segmentButton(int segment) { return *m_segments[segment == 0 ? 0 : 1]; }
    /// The main window disables it while a run goes on.
    QPushButton& updateAnalysisButton() { return *m_updateAnalysisButton; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void togglePanel(int segment, void (PanelControlDelegate::*action)(bool));

    PanelControlDelegate* m_panelControlDelegate = nullptr;
    UpdateAnalysisDelegate* m_updateAnalysisDelegate = nullptr;
    std::optional<HeaderViewModel> m_viewModel;
    QLabel* m_projectTitleLabel;
    QLabel* m_projectPathLabel;
    QToolButton* m_segments[2];
    QPushButton* m_updateAnalysisButton;
};

} // namespace pelidor
