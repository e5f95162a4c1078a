#pragma once

#include "annotations/history/HistoryServiceDelegate.h"
#include "annotations/history/HistoryViewModel.h"

#include <QWidget>

#include <optional>

class QPushButton;

namespace pelidor {

class ActionTableViewCell;
class CellOutlineView;
class HistoryService;

/// The History tab: the recorded actions as cards, newest first (none can be selected), above
/// the Clear, Undo and Redo buttons, which the view model enables.
///
/// It registers as the history service's delegate when made (receiving the view model at once)
/// and unregisters when destroyed, only while it is still the delegate: another window of the
/// same content may have taken the slot. `service` (may be null) is borrowed and must outlive
/// the panel. Main thread.
class HistoryViewController final : public QWidget, public HistoryServiceDelegate {
    Q_OBJECT

public:
    explicit HistoryViewController(HistoryService* service, QWidget* parent = nullptr);
    ~HistoryViewController() override;

    // HistoryServiceDelegate.
    void update(const HistoryViewModel& viewModel) override;

    const std::optional<HistoryViewModel>& viewModel() const { return m_viewModel; }
    QPushButton& clearButton() { return *m_clearButton; }
    QPushButton& undoButton() { return *m_undoButton; }
    QPushButton& redoButton() { return *m_redoButton; }
    int cardCount() const;
    /// The card of row `row`, newest first (made now if it is not shown yet); null out of range.
    ActionTableViewCell* card(int row);

private:
    void clearButtonPressed();
    void undoButtonPressed();
    void redoButtonPressed();

    HistoryService* m_service;
    QWidget* makeCard(int row);
    int cardHeight(int row) const;

    CellOutlineView* m_historyTableView;
    /// A card's height without and with a description.
    int m_cardHeights[2] = {0, 0};
    QPushButton* m_clearButton;
    QPushButton* m_undoButton;
    QPushButton* m_redoButton;
    std::optional<HistoryViewModel> m_viewModel;
};

} // namespace pelidor
