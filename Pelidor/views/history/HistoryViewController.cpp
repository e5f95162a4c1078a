/*
 * Shows the history service's view model as a list of cards and passes button presses back to the
 * service. Data flows one way: update() stores the model, sets the buttons and reloads the table,
 * whose callbacks then read the stored model by row number. The button handlers only call the
 * service and change no widget themselves, so the display follows when the service next delivers a
 * model.
 */
#include "views/history/HistoryViewController.h"

#include "annotations/history/HistoryService.h"
#include "views/history/ActionTableViewCell.h"
#include "views/widgets/CellOutlineView.h"
#include "views/widgets/ViewLocalization.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelidor {

HistoryViewController::HistoryViewController(HistoryService* service, QWidget* parent)
    : QWidget(parent)
    , m_service(service)
    , m_historyTableView(new CellOutlineView(this))
    , m_clearButton(new QPushButton(this))
    , m_undoButton(new QPushButton(this))
    , m_redoButton(new QPushButton(this)) {
    auto* layout = new QVBoxLayout(this);
    m_historyTableView->setRootIsDecorated(false);
    m_historyTableView->setFrameShape(QFrame::NoFrame);
    // Two sample cards are measured in advance, so a row's height is known without building its
    // card. The bool serves as the index: 0 without a description, 1 with one. Every row gets one
    // of these two heights, however long its texts are.
    for (const bool described : {false, true}) {
        ActionViewModel sample;
        sample.description.text = described ? "d" : "";
        ActionTableViewCell prototype;
        prototype.configure(sample);
        // The outline's spacing of 8 points between rows.
        m_cardHeights[described] = prototype.sizeHint().height() + 8;
    }
    m_historyTableView->setRowHeights([this](int row, int) { return cardHeight(row); });
    m_historyTableView->setCellFactory([this](int row, int) { return makeCard(row); });
    layout->addWidget(m_historyTableView, 1);
    auto* buttons = new QHBoxLayout;
    setLocalizedKey(*m_clearButton, "history_tab_clear_button");
    setLocalizedKey(*m_undoButton, "history_tab_undo_button");
    setLocalizedKey(*m_redoButton, "history_tab_redo_button");
    for (QPushButton* button : {m_clearButton, m_undoButton, m_redoButton}) {
        // Disabled until a view model enables them, so without a service they stay that way.
        button->setEnabled(false);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(m_clearButton, &QPushButton::clicked, this, &HistoryViewController::clearButtonPressed);
    connect(m_undoButton, &QPushButton::clicked, this, &HistoryViewController::undoButtonPressed);
    connect(m_redoButton, &QPushButton::clicked, this, &HistoryViewController::redoButtonPressed);

    // Last: registering hands over the view model at once.
    if (m_service)
        m_service->setDelegate(this);
}

// Clears the slot so that the service is not left with a pointer to a destroyed panel.
HistoryViewController::~HistoryViewController() {
    if (m_service && m_service->delegate() == this)
        m_service->setDelegate(nullptr);
}

void HistoryViewController::update(const HistoryViewModel& viewModel) {
    // Stored before the reload, because the height and card callbacks read m_viewModel and would
    // otherwise work from the previous history.
    m_viewModel = viewModel;
    m_clearButton->setEnabled(viewModel.canClear);
    m_undoButton->setEnabled(viewModel.canUndo);
    m_redoButton->setEnabled(viewModel.canRedo);
    // One zero per action: three actions give {0, 0, 0}.
    m_historyTableView->reload(std::vector<int>(viewModel.history.size(), 0));
}

QWidget* HistoryViewController::makeCard(int row) {
    // The same guard as in cardHeight(), covering the time before the first model and rows outside
    // the current history.
    if (!m_viewModel || row < 0 || row >= static_cast<int>(m_viewModel->history.size()))
        return nullptr;
    auto* card = new ActionTableViewCell;
    card->configure(m_viewModel->history[static_cast<std::size_t>(row)]);
    return card;
}

int HistoryViewController::cardHeight(int row) const {
    if (!m_viewModel || row < 0 || row >= static_cast<int>(m_viewModel->history.size()))
        return 0;
    // The negated empty() picks the height: an empty text gives index 0, any other gives 1.
    return m_cardHeights[!m_viewModel->history[static_cast<std::size_t>(row)]
                              .description.text.empty()];
}

int HistoryViewController::cardCount() const {
    return m_historyTableView->rowCount();
}

ActionTableViewCell* HistoryViewController::card(int row) {
    // The cast holds because makeCard() is the table's cell factory and creates nothing but this
    // type; a null cell stays null.
    return static_cast<ActionTableViewCell*>(m_historyTableView->cell(row));
}

void HistoryViewController::clearButtonPressed() {
    if (m_service)
        m_service->clear();
}

void HistoryViewController::undoButtonPressed() {
    // Asked again at the time of the click, since the button's state dates from the last view
    // model. Redo does the same.
    if (m_service && m_service->undoManager().canUndo())
        m_service->undoManager().undo();
}

void HistoryViewController::redoButtonPressed() {
    if (m_service && m_service->undoManager().canRedo())
        m_service->undoManager().redo();
}

} // namespace pelidor
