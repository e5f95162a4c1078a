#pragma once

#include <QWidget>

#include <array>
#include <memory>

class QToolButton;

namespace pelidor {

class ColorProvider;
class FrameworksViewController;
class HistoryService;
class HistoryViewController;
class InteractionService;
class MainQueue;
class ProjectStructureViewController;
class TagsViewController;

/// The left-hand panel of a document window: four tabs (project structure, tags, frameworks,
/// history), one shown at a time, chosen by a row of four buttons; the chosen tab's button is
/// tinted in the palette's highlight colour, the others white. Every show returns to the
/// project-structure tab.
///
/// It makes the four panels over the document's services: the interaction service (held) for
/// the outline, tags and frameworks, and the content's one history service (held; the
/// document's undo and redo use the same one, `AnalysisDocumentFactory::scopedHistoryService`).
/// `colorProvider` and `mainQueue` are borrowed and must outlive the panel. Main thread.
class NewNavigationPanelViewController final : public QWidget {
    Q_OBJECT

public:
    enum class Tab { projectStructure, tags, frameworks, history };

    NewNavigationPanelViewController(std::shared_ptr<InteractionService> service,
                                     std::shared_ptr<HistoryService> historyService,
                                     ColorProvider& colorProvider, MainQueue& mainQueue,
                                     QWidget* parent = nullptr);
    ~NewNavigationPanelViewController() override;

    void showProjectStructure() { showTab(Tab::projectStructure); }
    void showTags() { showTab(Tab::tags); }
    void showFrameworks() { showTab(Tab::frameworks); }
    void showHistory() { showTab(Tab::history); }
    /// Tints the tab's button, shows its container and hides the other three.
    void showTab(Tab tab);
    /// The tab whose container is shown.
    Tab currentTab() const { return m_currentTab; }

    QToolButton& button(Tab tab) { return *m_buttons[static_cast<int>(tab)]; }
    QWidget& container(Tab tab) { return *m_containers[static_cast<int>(tab)]; }
    QWidget& divider() { return *m_divider; }
    ProjectStructureViewController& projectStructure() { return *m_projectStructure; }
    TagsViewController& tags() { return *m_tags; }
    FrameworksViewController& frameworks() { return *m_frameworks; }
    HistoryViewController& history() { return *m_history; }
    const std::shared_ptr<HistoryService>& historyService() const { return m_historyService; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::shared_ptr<InteractionService> m_service;
    std::shared_ptr<HistoryService> m_historyService;
    std::array<QToolButton*, 4> m_buttons{};
    std::array<QWidget*, 4> m_containers{};
    QWidget* m_divider = nullptr;
    ProjectStructureViewController* m_projectStructure = nullptr;
    TagsViewController* m_tags = nullptr;
    FrameworksViewController* m_frameworks = nullptr;
    HistoryViewController* m_history = nullptr;
    Tab m_currentTab = Tab::projectStructure;
};

} // namespace pelidor
