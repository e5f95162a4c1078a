#pragma once

#include "annotations/frameworks/FrameworkService.h"
#include "annotations/history/HistoryService.h"
#include "annotations/tags/TagAddition.h"
#include "annotations/tags/TagDeletionScope.h"
#include "annotations/tags/TagService.h"
#include "content/ActionType.h"
#include "editing/GraphService.h"
#include "metrics/calculator/MetricCalculationEvent.h"
#include "metrics/calculator/MetricsCalculator.h"
#include "support/GlobalQueue.h"
#include "support/MainQueue.h"
#include "workflow/analysis/AnalysisResult.h"
#include "workflow/run/AnalysisWorkflow.h"
#include "workflow/run/AnalysisWorkflowDelegate.h"
#include "workflow/run/AnalysisWorkflowFactory.h"
#include "workflow/interaction/InformationPanelTagService.h"
#include "workflow/interaction/InformationService.h"
#include "workflow/interaction/InteractionService.h"
#include "workflow/interaction/ProjectStructureService.h"
#include "workflow/run/TrackingDataConverter.h"

#include <QUuid>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelidor {

class AnalysisContent;

/// The coordinator of one analysis document: owns its per-document services, records the
/// user's edits as undoable history entries and pushes fresh view models to the panels.
///
/// Owned by a `std::shared_ptr` (made by `make`): the closures of recorded entries and queued
/// main-queue work hold it weakly and do nothing once it is gone. The content is referenced
/// weakly; the document keeps it alive. The queues are borrowed and must outlive the service.
/// Main thread, except `updateInformation` and the `perform...` steps, which hand every panel
/// update to the main queue when called elsewhere.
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
        /// Builds the workflow of each run; borrowed, must outlive the service. Null: every run
        /// stops with the sheet of a failed analysis (a demo document needs none).
        AnalysisWorkflowFactory* workflowFactory = nullptr;
    };

    /// Builds the project-structure, tag, framework and graph services over the content and
    /// subscribes to the calculator's metrics and events (both delivered on the main queue).
    /// Every dependency is required.
    static std::shared_ptr<InteractionServiceImpl> make(Dependencies dependencies);
    InteractionServiceImpl(Passkey, Dependencies dependencies);
    InteractionServiceImpl(const InteractionServiceImpl&) = delete;
    InteractionServiceImpl& operator=(const InteractionServiceImpl&) = delete;

    // InteractionService.
    ordalis::Subject<LoadingStep>& loadingStateSubject() override { return m_loadingStateSubject; }
    ordalis::Subject<std::shared_ptr<const TrackableEvent>>& trackableEventSubject() override {
        return m_trackableEventSubject;
    }
    ProjectStructureServiceDelegate* projectStructureServiceDelegate() const override {
        return m_projectStructureServiceDelegate;
    }
    void setProjectStructureServiceDelegate(ProjectStructureServiceDelegate* delegate) override;
    void presentNodes(const std::vector<NodeIdentifier>& ids) override;
    void searchOutline(const std::string& text) override;
    TagServiceDelegate* tagServiceDelegate() const override { return m_tagServiceDelegate; }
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
    FrameworkServiceDelegate* frameworkServiceDelegate() const override {
        return m_frameworkServiceDelegate;
    }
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
    GraphServiceDelegate* graphServiceDelegate() const override { return m_graphServiceDelegate; }
    void setGraphServiceDelegate(GraphServiceDelegate* delegate) override;
    void selectForContextMenu(const NodeViewModelPtr& node) override;
    void selectNodes(const std::vector<NodeIdentifier>& ids) override;
    void moveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) override;
    void toggleNode(const NodeViewModelPtr& node) override;
    InformationServiceDelegate* informationServiceDelegate() const override {
        return m_informationServiceDelegate;
    }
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

    /// The stored metrics; writing stores them and refreshes the information panel for the
    /// presented nodes.
    std::optional<InformationViewModel> informationViewModel() const;
    void setInformationViewModel(std::optional<InformationViewModel> viewModel);
    /// Refreshes the information panel for `ids` from the stored metrics; nothing without them.
    /// Any thread: the delegate is reached (and read) on the main thread.
    void updateInformation(const std::vector<NodeIdentifier>& ids);
    /// `new` folded into the stored metrics, or `new` itself when none are stored.
    InformationViewModel mergeCalculatedMetrics(const InformationViewModel& calculated) const;
    void handle(MetricCalculationEvent event);
    bool calculatingMetrics() const { return m_calculatingMetrics; }

    // The steps of a run. The source, visualisation and positioning phases run on a global
    // queue; from the frameworks phase on, everything runs on the main thread, so that once the
    // panels hold the content only the main thread changes it.
    /// Builds the workflow, makes the run's identifier and runs the source phase; then goes on
    /// (`continueAnalysis`) or stops at an error sheet. Global queue.
    void runSourceAnalysis(const std::string& projectPath, const std::string& targetName);
    /// The visualisation and positioning phases; hands outline, graph and external packages to
    /// the frameworks phase on the main queue. Nothing without a workflow. Global queue.
    void runVisualization(const AnalysisResult& result);
    /// Stores outline and graph, detects and applies the frameworks, sends its record, shows
    /// the results, adds the framework columns, applies the tags, then (in a main-queue task of
    /// its own) starts the initial calculation. Main thread.
    /// `edgeCache`, when given, is the graph's (`GraphServiceImpl::projectEdgeCache`).
    void
    runFrameworksPhase(std::shared_ptr<OutlineViewModel> outline, GraphViewModel graph,
                       const std::map<std::string, std::vector<std::string>>& externalFrameworks,
                       std::shared_ptr<const EdgeCache> edgeCache = nullptr);
    /// Makes a framework with a hidden companion tag for each entry whose name no framework and
    /// no tag has yet, lists the entities no framework lists yet and moves every entity's
    /// outline elements into it. Main thread.
    void applyFrameworks(const std::map<std::string, std::vector<std::string>>& frameworks);
    /// Outline and graph to their panels. Main thread.
    void showPhaseResults(const std::shared_ptr<OutlineViewModel>& outline,
                          const GraphViewModel& graph);
    /// A column per framework, stacked from the top, with its entities and their edges. Main
    /// thread.
    void addFrameworkNodes();
    /// The metrics record, the end of the record stream and of the run, then the additional
    /// calculation. Nothing when no run is in progress. Main thread.
    void runMetricsPhase();
    /// `finished` with the largest hierarchy level of `graph` (0 without nodes), then the final
    /// results to the panels. Main thread.
    void finishAnalysis(const GraphViewModel& graph);
    void showFinalResults(const GraphViewModel& graph);
    /// The demo run over the demo analysis service. Global queue.
    void runDemoAnalysis();
    void dispatchGlobal(QualityOfService qos, std::function<void()> work);

    /// The identifier of the current run, or none.
    std::optional<QUuid> currentAnalysisProcessUUID() const { return m_currentAnalysisProcessUUID; }
    const std::optional<AnalysisResult>& analysisResult() const { return m_analysisResult; }

    /// Whether a run is between its start and its metrics phase.
    bool analysisInProgress() const { return m_analysisInProgress; }
    void setAnalysisInProgress(bool inProgress) { m_analysisInProgress = inProgress; }
    /// What a run does when a calculation ends while it is in progress; submitted to the
    /// user-initiated global queue.
    void setMetricsPhase(std::function<void()> metricsPhase) {
        m_metricsPhase = std::move(metricsPhase);
    }

    // The steps behind the recorded actions; the run uses them too.
    /// Hides (`visible` false) or shows the nodes whose whole title matches one of `patterns`
    /// (each compiled once; invalid ones skipped); with `refresh` the canvas gets the graph.
    void applyHidingPatterns(const std::vector<std::string>& patterns, bool visible, bool refresh);
    TagAddition performAddTag(const std::string& name, bool isEditable, bool createdByFramework);
    void performSetTagVisible(const std::string& name, const std::vector<std::string>& elements,
                              bool visible, bool refresh);
    void performDeleteTag(const std::string& name, const std::vector<std::string>& elements,
                          TagDeletionScope scope = TagDeletionScope::allTags);
    void performRestoreTag(const std::string& name, const std::vector<std::string>& elements,
                           bool isVisible);
    void performRenameTag(const std::string& from, const std::string& to);
    /// The elements appended, in order.
    std::vector<std::string> performAddTaggedElements(const std::vector<std::string>& elements,
                                                      const std::string& tagName, bool isVisible,
                                                      bool refresh);
    /// The elements removed, in their former order.
    std::vector<std::string> performDeleteTaggedElements(const std::vector<std::string>& elements,
                                                         const std::string& tagName);
    /// False, changing nothing, when the tag holds `to` already (or `from` equals it).
    bool performRenameTaggedElement(const std::string& from, const std::string& to,
                                    const std::string& tagName);
    /// False, changing nothing, when a framework or a tag has that name.
    bool performAddFramework(const std::string& name);
    void performRemoveFramework(const std::string& name,
                                const std::vector<std::string>& entityNames);
    /// The framework back with the entities it listed when it was removed; nothing when a
    /// framework or a tag has its name again.
    void performRestoreFramework(const std::string& name,
                                 const std::vector<std::string>& entityNames);
    bool performRenameFramework(const std::string& from, const std::string& to);
    bool performAddFrameworkEntity(const std::string& entity, const std::string& framework);
    /// False, changing nothing, when the framework did not list the entity.
    bool performRemoveFrameworkEntity(const std::string& entity, const std::string& framework);
    bool performRenameFrameworkEntity(const std::string& from, const std::string& to,
                                      const std::string& framework);
    /// Nothing when a node is no longer in the content's graph.
    void performMove(const std::vector<NodeViewModelPtr>& nodes, QPointF offset);
    /// Nothing for a node without sub-nodes or one no longer in the content's graph.
    void performToggle(const NodeViewModelPtr& node);

    // The owned services, for the run and for tests.
    ProjectStructureService& projectStructureService() { return *m_projectStructureService; }
    TagService& tagService() { return *m_tagService; }
    FrameworkService& frameworkService() { return *m_frameworkService; }
    HistoryService& historyService() { return *m_historyService; }
    GraphService& graphService() { return *m_graphService; }
    InformationService& informationService() { return *m_informationService; }
    MetricsCalculator& metricsCalculator() { return *m_metricsCalculator; }
    TrackingDataConverter& trackingDataConverter() { return *m_trackingDataConverter; }

private:
    using Work = std::function<void(InteractionServiceImpl&)>;

    /// Runs `work` now on the main thread, else later there while the service exists.
    void onMain(Work work);
    /// A closure that runs `work` on the service while it exists.
    std::function<void()> weakly(Work work);
    /// History first: records `type`, then runs `execute`.
    void record(ActionType type, Work execute, Work inverse);
    /// Execute first: runs `execute`, which sets a shared success cell, and records `type` only
    /// when it succeeded.
    void recordIfDone(ActionType type, std::function<bool(InteractionServiceImpl&)> execute,
                      Work inverse);
    /// Records an entry whose work was already done.
    void recordDone(ActionType type, Work execute, Work inverse);

    void sendTagCells(std::vector<TagCellViewModel> rows);
    void sendAllTagCells();
    void sendGraph();
    void sendOutline();
    void resetCanvasCache();
    void recalculateCompletely();
    /// Moves one entity into a framework it now lists: companion tag, outline, graph.
    void placeEntityInFramework(const std::string& entity, const std::string& framework);
    const Tag* firstTag(const std::string& title) const;
    std::vector<NodeIdentifier> presentedNodeIds() const;
    /// The run's identifier, or a new one (not stored) when none is set.
    QUuid runIdentifier() const;
    /// The sheet of a failed analysis; the run stops.
    void stopWithFailure(const std::string& projectPath);
    /// The metrics phase, on the main thread, once the initial calculation has ended.
    void armMetricsPhase();

    std::unique_ptr<ProjectStructureService> m_projectStructureService;
    std::unique_ptr<TagService> m_tagService;
    std::unique_ptr<FrameworkService> m_frameworkService;
    std::shared_ptr<HistoryService> m_historyService;
    std::unique_ptr<GraphService> m_graphService;
    std::unique_ptr<InformationService> m_informationService;
    std::unique_ptr<MetricsCalculator> m_metricsCalculator;
    std::weak_ptr<AnalysisContent> m_content;
    bool m_calculatingMetrics = false;
    std::unique_ptr<TrackingDataConverter> m_trackingDataConverter;
    AnalysisWorkflowFactory* m_workflowFactory = nullptr;
    std::unique_ptr<AnalysisWorkflow> m_analysisWorkflow;
    std::optional<AnalysisResult> m_analysisResult;
    std::optional<QUuid> m_currentAnalysisProcessUUID;
    std::optional<TrackingDataConverter::Clock::time_point> m_metricCalculationStartTime;
    // Set by the run's background phases, read on the main thread.
    std::atomic<bool> m_analysisInProgress = false;
    std::function<void()> m_metricsPhase;
    MainQueue& m_mainQueue;
    GlobalQueue& m_globalQueue;
    FrameworkServiceDelegate* m_frameworkServiceDelegate = nullptr;
    ProjectStructureServiceDelegate* m_projectStructureServiceDelegate = nullptr;
    TagServiceDelegate* m_tagServiceDelegate = nullptr;
    GraphServiceDelegate* m_graphServiceDelegate = nullptr;
    InformationServiceDelegate* m_informationServiceDelegate = nullptr;
    ordalis::Subject<LoadingStep> m_loadingStateSubject;
    ordalis::Subject<std::shared_ptr<const TrackableEvent>> m_trackableEventSubject;
    std::vector<ordalis::Subscription> m_subscriptions;
};

} // namespace pelidor
