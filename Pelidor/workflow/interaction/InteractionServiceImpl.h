#pragma once

#include "annotations/frameworks/FrameworkService.h"
#include "annotations/history/HistoryService.h"
#include "annotations/tags/TagService.h"
#include "editing/GraphService.h"
#include "metrics/calculator/MetricsCalculator.h"
#include "support/GlobalQueue.h"
#include "support/MainQueue.h"
#include "workflow/interaction/AnalysisRunner.h"
#include "workflow/interaction/EditRecorder.h"
#include "workflow/interaction/InformationPanelTagService.h"
#include "workflow/interaction/InformationService.h"
#include "workflow/interaction/InteractionService.h"
#include "workflow/interaction/PanelPresenter.h"
#include "workflow/interaction/ProjectStructureService.h"
#include "workflow/run/AnalysisWorkflowDelegate.h"
#include "workflow/run/AnalysisWorkflowFactory.h"
#include "workflow/run/TrackingDataConverter.h"

#include <memory>
#include <string>
#include <vector>

namespace pelidor {

class AnalysisContent;

/// The coordinator of one analysis document: owns its per-document services and three
/// collaborators, to which it hands every request: the analysis runner (the runs and the demo
/// run), the edit recorder (the user's edits as undoable history entries) and the panel
/// presenter (the delegates and what the panels are shown).
///
/// Owned by a `std::shared_ptr` (made by `make`): the closures of recorded entries and queued
/// main-queue work hold it weakly and do nothing once it is gone. The content is referenced
/// weakly; the document keeps it alive. The queues are borrowed and must outlive the service.
/// Main thread.
class InteractionServiceImpl final : public InteractionService,
                                     public InformationPanelTagService,
                                     public AnalysisWorkflowDelegate,
                                     public std::enable_shared_from_this<InteractionServiceImpl> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    struct Dependencies {
        std::shared_ptr<AnalysisContent> content;
        std::unique_ptr<InformationService> informationService;
        /// Shared with the document and the history panel.
        std::shared_ptr<HistoryService> historyService;
        std::unique_ptr<MetricsCalculator> metricsCalculator;
        std::unique_ptr<TrackingDataConverter> trackingDataConverter;
        MainQueue* mainQueue = nullptr;
        GlobalQueue* globalQueue = nullptr;
        /// Builds the workflow of each run and of each demo run; borrowed, must outlive the
        /// service. Null: every run stops with the sheet of a failed analysis and the demo run
        /// does nothing.
        AnalysisWorkflowFactory* workflowFactory = nullptr;
    };

    /// Builds the project-structure, tag, framework and graph services over the content and
    /// the collaborators, and subscribes to the calculator's metrics and events (both delivered
    /// on the main queue). Every dependency is required.
    static std::shared_ptr<InteractionServiceImpl> make(Dependencies dependencies);
    InteractionServiceImpl(Passkey, Dependencies dependencies);
    InteractionServiceImpl(const InteractionServiceImpl&) = delete;
    InteractionServiceImpl& operator=(const InteractionServiceImpl&) = delete;

    // InteractionService.
    ordalis::Subject<LoadingStep>& loadingStateSubject() override;
    ordalis::Subject<std::shared_ptr<const TrackableEvent>>& trackableEventSubject() override;
    ProjectStructureServiceDelegate* projectStructureServiceDelegate() const override;
    void setProjectStructureServiceDelegate(ProjectStructureServiceDelegate* delegate) override;
    void presentNodes(const std::vector<NodeIdentifier>& ids) override;
    void searchOutline(const std::string& text) override;
    TagServiceDelegate* tagServiceDelegate() const override;
    void setTagServiceDelegate(TagServiceDelegate* delegate) override;
    void addTag(const std::string& name) override;
    void addTaggedElements(const std::vector<std::string>& elements, const std::string& tagName,
                           bool isVisible) override;
    void deleteTaggedElements(const std::vector<std::string>& elements, const std::string& tagName,
                              bool isVisible) override;
    TagMenuEntries tagMenuEntries(const NodeViewModel& node) const override;
    void setTagOpen(const std::string& name, bool open) override;
    void addToTag(const std::string& tagName, const NodeViewModel& node, bool hide) override;
    void searchTags(const std::string& text) override;
    void deleteTag(const std::string& name, const std::vector<std::string>& elements,
                   bool isVisible) override;
    void renameTag(const std::string& from, const std::string& to) override;
    void setTagVisible(const std::string& name, const std::vector<std::string>& elements,
                       bool visible) override;
    void renameTaggedElement(const std::string& from, const std::string& to,
                             const std::string& tagName) override;
    FrameworkServiceDelegate* frameworkServiceDelegate() const override;
    void setFrameworkServiceDelegate(FrameworkServiceDelegate* delegate) override;
    FrameworkMenuEntries frameworkMenuEntries(const NodeIdentifier& id) const override;
    void addToFramework(const std::string& frameworkName, const NodeViewModel& node) override;
    void addFramework(const std::string& name) override;
    void removeFramework(const std::string& name,
                         const std::vector<std::string>& entityNames) override;
    void renameFramework(const std::string& from, const std::string& to) override;
    void addFrameworkEntity(const std::string& entity, const std::string& framework) override;
    void removeFrameworkEntity(const std::string& entity, const std::string& framework) override;
    void renameFrameworkEntity(const std::string& from, const std::string& to,
                               const std::string& framework) override;
    void searchFrameworks(const std::string& text) override;
    void setFrameworkOpen(const std::string& name, bool open) override;
    GraphServiceDelegate* graphServiceDelegate() const override;
    void setGraphServiceDelegate(GraphServiceDelegate* delegate) override;
    void selectForContextMenu(const NodeViewModelPtr& node) override;
    void selectNodes(const std::vector<NodeIdentifier>& ids) override;
    void moveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) override;
    void toggleNode(const NodeViewModelPtr& node) override;
    InformationServiceDelegate* informationServiceDelegate() const override;
    void setInformationServiceDelegate(InformationServiceDelegate* delegate) override;
    void startAnalysis() override;
    void continueAnalysis() override;
    void startDemoAnalysis() override;
    void refreshTags() override;
    void resumeDocument() override;

    // AnalysisWorkflowDelegate: sent on, on the calling thread.
    void updateLoadingStep(const LoadingStep& step) override;
    void trackEvent(const TrackableEvent& event) override;

    // InformationPanelTagService.
    std::pair<std::vector<std::string>, std::vector<std::string>>
    tagNamesOfPresentedNodes() const override;
    void addPresentedNodes(const std::vector<std::string>& names,
                           const std::string& tagName) override;
    void removePresentedNodes(const std::vector<std::string>& names,
                              const std::string& tagName) override;

    // The collaborators, for tests and tools.
    AnalysisRunner& analysisRunner() { return *m_analysisRunner; }
    EditRecorder& editRecorder() { return *m_editRecorder; }
    PanelPresenter& panelPresenter() { return *m_panelPresenter; }

    // The owned services, for tests and tools.
    ProjectStructureService& projectStructureService() { return *m_projectStructureService; }
    TagService& tagService() { return *m_tagService; }
    FrameworkService& frameworkService() { return *m_frameworkService; }
    HistoryService& historyService() { return *m_historyService; }
    GraphService& graphService() { return *m_graphService; }
    InformationService& informationService() { return *m_informationService; }
    MetricsCalculator& metricsCalculator() { return *m_metricsCalculator; }
    TrackingDataConverter& trackingDataConverter() { return *m_trackingDataConverter; }

private:
    /// Makes the collaborators, which need the service's own weak reference.
    void makeCollaborators();

    std::unique_ptr<ProjectStructureService> m_projectStructureService;
    std::unique_ptr<TagService> m_tagService;
    std::unique_ptr<FrameworkService> m_frameworkService;
    std::shared_ptr<HistoryService> m_historyService;
    std::unique_ptr<GraphService> m_graphService;
    std::unique_ptr<InformationService> m_informationService;
    std::unique_ptr<MetricsCalculator> m_metricsCalculator;
    std::unique_ptr<TrackingDataConverter> m_trackingDataConverter;
    std::weak_ptr<AnalysisContent> m_content;
    MainQueue& m_mainQueue;
    GlobalQueue& m_globalQueue;
    AnalysisWorkflowFactory* m_workflowFactory = nullptr;
    // Declared after the services they borrow, so they go first.
    std::unique_ptr<PanelPresenter> m_panelPresenter;
    std::unique_ptr<EditRecorder> m_editRecorder;
    std::unique_ptr<AnalysisRunner> m_analysisRunner;
    std::vector<ordalis::Subscription> m_subscriptions;
};

} // namespace pelidor
