/*
 * Builds the tabbed side panel and switches between its four panels. The constructor makes one
 * button and one container per tab, in the same order as the `Tab` enumerators, so a tab's number
 * indexes both arrays. Clicks, the public show methods and the show event all end in `showTab`,
 * the one place that records the current tab and changes tints and visibility. The destructor
 * deletes the panels by hand, because they use services that this object may be the last to hold.
 */
#include "views/navigation/NewNavigationPanelViewController.h"

#include "annotations/history/HistoryService.h"
#include "views/frameworks/FrameworksViewController.h"
#include "views/history/HistoryViewController.h"
#include "views/structure/ProjectStructureViewController.h"
#include "views/tags/TagsViewController.h"
#include "views/widgets/ViewLocalization.h"
#include "workflow/interaction/InteractionService.h"

#include <QHBoxLayout>
#include <QPalette>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelidor {

NewNavigationPanelViewController::NewNavigationPanelViewController(
    std::shared_ptr<InteractionService> service, std::shared_ptr<HistoryService> historyService,
    ColorProvider& colorProvider, MainQueue& mainQueue, QWidget* parent)
    : QWidget(parent)
    , m_service(std::move(service))
    , m_historyService(std::move(historyService)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 4, 6, 4);
    const char* keys[4] = {"navigation_project_structure_tab", "navigation_tags_tab",
                           "navigation_frameworks_tab", "navigation_history_tab"};
    // The loop number is cast to `Tab` on a click, so `keys`, `panels` and the enumerators must
    // keep one order; a new tab has to be added to all three and to the counts of 4.
    for (int tab = 0; tab < 4; ++tab) {
        auto* button = new QToolButton(this);
        setLocalizedKey(*button, keys[tab]);
        button->setAutoRaise(true);
        buttons->addWidget(button, 1);
        connect(button, &QToolButton::clicked, this,
                [this, tab] { showTab(static_cast<Tab>(tab)); });
        m_buttons[tab] = button;
    }
    layout->addLayout(buttons);
    m_divider = new QWidget(this);
    m_divider->setFixedHeight(1);
    m_divider->setAutoFillBackground(true);
    QPalette black = m_divider->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_divider->setPalette(black);
    layout->addWidget(m_divider);

    // The panels start without a parent; adding each to its container's layout below makes it a
    // child of that container.
    m_projectStructure = new ProjectStructureViewController(m_service, colorProvider);
    m_tags = new TagsViewController(m_service.get(), mainQueue);
    m_frameworks = new FrameworksViewController(m_service.get(), mainQueue);
    m_history = new HistoryViewController(m_historyService.get());
    const std::array<QWidget*, 4> panels{m_projectStructure, m_tags, m_frameworks, m_history};
    for (int tab = 0; tab < 4; ++tab) {
        auto* container = new QWidget(this);
        auto* containerLayout = new QVBoxLayout(container);
        containerLayout->setContentsMargins(0, 0, 0, 0);
        containerLayout->addWidget(panels[tab]);
        // All containers share the stretch of 1, but a layout gives hidden widgets no room, so the
        // shown one fills the panel.
        layout->addWidget(container, 1);
        m_containers[tab] = container;
    }
    // Must follow both loops, since `showTab` touches every button and container.
    showProjectStructure();
}

// The panels unregister from the services before the services may go with this panel.
NewNavigationPanelViewController::~NewNavigationPanelViewController() {
    // The destructor body runs while the shared pointers still hold the services; left to
    // `QWidget`, the children would be deleted only after those members were gone. A deleted child
    // leaves its parent, so it is not deleted twice.
    delete m_projectStructure;
    delete m_tags;
    delete m_frameworks;
    delete m_history;
}

void NewNavigationPanelViewController::showTab(Tab tab) {
    m_currentTab = tab;
    // Read at each switch, so a changed highlight colour reaches the buttons at the next one.
    const QColor accent = palette().color(QPalette::Highlight);
    for (int index = 0; index < 4; ++index) {
        const bool selected = index == static_cast<int>(tab);
        QPalette tint = m_buttons[index]->palette();
        tint.setColor(QPalette::ButtonText, selected ? accent : QColor(Qt::white));
        m_buttons[index]->setPalette(tint);
        m_containers[index]->setVisible(selected);
    }
}

void NewNavigationPanelViewController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restored window, and keep the tab.
    // Any other show resets it, so a tab chosen while the panel is hidden is lost.
    if (!event->spontaneous())
        showProjectStructure();
}

} // namespace pelidor
