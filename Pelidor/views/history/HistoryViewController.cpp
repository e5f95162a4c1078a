#include "views/history/HistoryViewController.h"

#include "annotations/history/HistoryService.h"
#include "views/history/ActionTableViewCell.h"
#include "views/widgets/StackView.h"
#include "views/widgets/ViewLocalization.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelidor {

HistoryViewController::HistoryViewController(HistoryService* service, QWidget* parent)
    : QWidget(parent)
    , m_service(service)
    , m_historyTableView(new QScrollArea(this))
    , m_cards(new StackView)
    , m_clearButton(new QPushButton(this))
    , m_undoButton(new QPushButton(this))
    , m_redoButton(new QPushButton(this)) {
    auto* layout = new QVBoxLayout(this);
    m_historyTableView->setWidgetResizable(true);
    m_historyTableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_historyTableView->setFrameShape(QFrame::NoFrame);
    m_cards->stackLayout().setSpacing(8);
    m_historyTableView->setWidget(m_cards);
    layout->addWidget(m_historyTableView, 1);
    auto* buttons = new QHBoxLayout;
    setLocalizedKey(*m_clearButton, "history_tab_clear_button");
    setLocalizedKey(*m_undoButton, "history_tab_undo_button");
    setLocalizedKey(*m_redoButton, "history_tab_redo_button");
    for (QPushButton* button : {m_clearButton, m_undoButton, m_redoButton}) {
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

HistoryViewController::~HistoryViewController() {
    if (m_service && m_service->delegate() == this)
        m_service->setDelegate(nullptr);
}

void HistoryViewController::update(const HistoryViewModel& viewModel) {
    m_viewModel = viewModel;
    m_clearButton->setEnabled(viewModel.canClear);
    m_undoButton->setEnabled(viewModel.canUndo);
    m_redoButton->setEnabled(viewModel.canRedo);
    // Cards are reused in place, so a reload does not rebuild what is already there.
    QLayout& cards = m_cards->stackLayout();
    const int wanted = static_cast<int>(viewModel.history.size());
    while (cards.count() > wanted) {
        QLayoutItem* item = cards.takeAt(cards.count() - 1);
        delete item->widget();
        delete item;
    }
    for (int row = 0; row < wanted; ++row) {
        ActionTableViewCell* cell = card(row);
        if (!cell) {
            cell = new ActionTableViewCell;
            m_cards->addArrangedSubview(cell);
        }
        cell->configure(viewModel.history[static_cast<std::size_t>(row)]);
    }
}

int HistoryViewController::cardCount() const {
    return m_cards->stackLayout().count();
}

ActionTableViewCell* HistoryViewController::card(int row) const {
    if (row < 0 || row >= cardCount())
        return nullptr;
    return static_cast<ActionTableViewCell*>(m_cards->stackLayout().itemAt(row)->widget());
}

void HistoryViewController::clearButtonPressed() {
    if (m_service)
        m_service->clear();
}

void HistoryViewController::undoButtonPressed() {
    if (m_service && m_service->undoManager().canUndo())
        m_service->undoManager().undo();
}

void HistoryViewController::redoButtonPressed() {
    if (m_service && m_service->undoManager().canRedo())
        m_service->undoManager().redo();
}

} // namespace pelidor
