// The analysis run and the demo run of `InteractionServiceImpl`.

#include "workflow/interaction/InteractionServiceImpl.h"

#include "annotations/catalogue/SystemFrameworkCatalogue.h"
#include "content/AnalysisContent.h"
#include "editing/GraphServiceImpl.h"
#include "workflow/run/AnalysisErrorViewModel.h"
#include "workflow/analysis/AnalysisServiceMock.h"
#include "workflow/run/AnalysisWorkflowImpl.h"
#include "workflow/interaction/DemoProjectGenerator.h"
#include "usage/MetricsPhaseData.h"
#include "workflow/analysis/ProjectHierarchyConverterImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include <ordalis/support/CanonicalString.h>

#include <QtGlobal>

#include <algorithm>
#include <cassert>
#include <chrono>

namespace pelidor {

namespace {

using Clock = TrackingDataConverter::Clock;

// Keeps a graph in a copyable closure without copying its lists.
struct PhaseResults {
    std::shared_ptr<OutlineViewModel> outline;
    GraphViewModel graph;
    // Framework name to its entity names, the shape `applyFrameworks` takes; the demo run leaves
    // it empty.
    std::map<std::string, std::vector<std::string>> externalFrameworks;
    // Built with the graph, off the main thread: for a large graph it takes long.
    std::shared_ptr<const EdgeCache> edgeCache;
};

} // namespace

// Delegate of the workflow.

void InteractionServiceImpl::updateLoadingStep(const LoadingStep& step) {
    // Reached from the run's thread as well as from the main thread, with no hop in between.
    m_loadingStateSubject.send(step);
}

void InteractionServiceImpl::trackEvent(const TrackableEvent& event) {
    // The event comes in by reference and is often a local of the caller, like `record` in
    // `runMetricsPhase`; the clone gives the receivers a copy that outlives that scope.
    m_trackableEventSubject.send(std::shared_ptr<const TrackableEvent>(event.clone()));
}

void InteractionServiceImpl::dispatchGlobal(QualityOfService qos, std::function<void()> work) {
    m_globalQueue.async(qos, std::move(work));
}

QUuid InteractionServiceImpl::runIdentifier() const {
    // Until a run has set the member, two calls give two different identifiers. The phases
    // therefore store theirs before the first record is made, so that all records of one run can
    // be matched.
    return m_currentAnalysisProcessUUID.value_or(QUuid::createUuid());
}

void InteractionServiceImpl::armMetricsPhase() {
    // The calculator's end arrives on the main queue and submits this to a global queue; the
    // metrics phase changes the run's state and the panels, so it goes back to the main thread.
    setMetricsPhase([weak = weak_from_this(), &mainQueue = m_mainQueue] {
        // The queue is captured by reference and must outlive the stored closure. The service is
        // held weakly and locked only on the main queue, so if it is gone by then the phase is
        // dropped.
        mainQueue.async([weak] {
            if (const auto self = weak.lock())
                self->runMetricsPhase();
        });
    });
}

// Starting.

void InteractionServiceImpl::startAnalysis() {
    // Without content or with an empty target name nothing is touched: the old metrics stay and no
    // run is marked as started.
    const auto content = m_content.lock();
    assert(content);
    if (!content || content->targetName().empty())
        return;
    // An empty model instead of none, because `PanelPresenterImpl::updateInformation` sends
    // nothing while no model is stored, and the panel would go on showing the previous run's
    // numbers.
    content->informationViewModel = InformationViewModel{};
    updateInformation(presentedNodeIds());
    // Set before the dispatch: the run clears this flag on its own thread when it fails, and a
    // write after the dispatch could turn it back on.
    m_analysisInProgress = true;
    armMetricsPhase();
    // The run holds the service while a phase runs on its thread.
    dispatchGlobal(QualityOfService::userInitiated,
                   [self = shared_from_this(), path = content->projectPath(),
                    target = content->targetName()] { self->runSourceAnalysis(path, target); });
}

// Second half of a run. `runSourceAnalysis` enters it directly when there were no errors; after
// errors the run waits until this is called. A missing result ends the process.
void InteractionServiceImpl::continueAnalysis() {
    if (!m_analysisResult)
        qFatal("Can't process missing analysis result.");
    // A run stopped at its error sheet is in progress again.
    m_analysisInProgress = true;
    // The result is copied into the closure, so the visualization keeps its own data even if a
    // later run replaces the member.
    dispatchGlobal(QualityOfService::userInitiated,
                   [self = shared_from_this(), result = *m_analysisResult] {
                       self->runVisualization(result);
                   });
}

// The in-progress flag is not set here but in `runDemoAnalysis`, once its source analysis has
// succeeded.
void InteractionServiceImpl::startDemoAnalysis() {
    armMetricsPhase();
    dispatchGlobal(QualityOfService::background,
                   [self = shared_from_this()] { self->runDemoAnalysis(); });
}

// Recalculates metrics for a graph the content already holds. It marks no run as in progress, so
// unless one is under way, a metrics phase triggered by this calculation returns at its first
// check. Without a graph only the tags are refreshed.
void InteractionServiceImpl::resumeDocument() {
    refreshTags();
    const auto content = m_content.lock();
    if (!content || !content->graphViewModel)
        return;
    m_metricsCalculator->calculate(MetricCalculationType::initial, *content->graphViewModel);
}

// The phases on the run's thread.

void InteractionServiceImpl::stopWithFailure(const std::string& projectPath) {
    // Cleared before the step goes out: a receiver that reacts at once by starting again sets the
    // flag to true, and clearing it afterwards would undo that.
    m_analysisInProgress = false;
    updateLoadingStep(loading_step::AnalysisFinishedWithErrors{
        AnalysisErrorViewModel::analysisFailed(projectPath)});
}

// Has four endings: failure without a workflow or a result, an error step when none of the listed
// files was analysed, a pause with an error step when the analysis reported errors, and otherwise
// a direct `continueAnalysis`.
void InteractionServiceImpl::runSourceAnalysis(const std::string& projectPath,
                                               const std::string& targetName) {
    // A member and not a local, because `runVisualization` is dispatched separately and needs the
    // same workflow. A missing factory leaves it null, which is reported below like a failed
    // analysis.
    m_analysisWorkflow = m_workflowFactory ? m_workflowFactory->makeAnalysisWorkflow() : nullptr;
    if (m_analysisWorkflow)
        m_analysisWorkflow->setDelegate(this);
    const QUuid identifier = QUuid::createUuid();
    // Stored before the analysis starts, since the later phases fetch it through `runIdentifier`
    // for their own records.
    m_currentAnalysisProcessUUID = identifier;
    if (!m_analysisWorkflow) {
        stopWithFailure(projectPath);
        return;
    }
    auto result = m_analysisWorkflow->runSourceAnalysis(projectPath, targetName, identifier);
    if (!result.ok()) {
        stopWithFailure(projectPath);
        return;
    }
    m_analysisResult = std::move(result).value();
    // Both counts matter: 12 listed and 0 analysed stops here, 12 listed and 1 analysed goes on,
    // and 0 listed with 0 analysed also goes on, as a project without source files.
    if (m_analysisResult->listedSourceFiles > 0 && m_analysisResult->analysedSourceFiles == 0) {
        m_analysisInProgress = false;
        updateLoadingStep(
            loading_step::AnalysisFinishedWithErrors{AnalysisErrorViewModel::noSourceFileAnalysed(
                projectPath, m_analysisResult->listedSourceFiles)});
        return;
    }
    const auto& errors = m_analysisResult->codeAnalysisErrors;
    if (errors.empty()) {
        // Only queues the visualization as separate work; this function returns without waiting
        // for it.
        continueAnalysis();
        return;
    }
    // Waiting for the user: a calculation that ends meanwhile must not finish this run.
    m_analysisInProgress = false;
    updateLoadingStep(
        loading_step::AnalysisFinishedWithErrors{AnalysisErrorViewModel::analysisFinishedWithErrors(
            errors.size(), m_analysisWorkflow->errorText(errors))});
}

void InteractionServiceImpl::runVisualization(const AnalysisResult& result) {
    if (!m_analysisWorkflow)
        return;
    auto [outline, graph] = m_analysisWorkflow->runVisualization(result, runIdentifier());
    // Has to come before the next statement, which moves the graph away.
    auto cache = GraphServiceImpl::projectEdgeCache(graph);
    auto results = std::make_shared<PhaseResults>(PhaseResults{
        std::move(outline), std::move(graph), result.externalFrameworks, std::move(cache)});
    // The closure moves the outline, graph and cache out of `results`, so it is good for a single
    // execution.
    m_mainQueue.async(weakly([results](InteractionServiceImpl& self) {
        self.runFrameworksPhase(std::move(results->outline), std::move(results->graph),
                                results->externalFrameworks, std::move(results->edgeCache));
    }));
}

// Takes the same path as a real run but does both steps in one go, so the workflow can be a local;
// `m_analysisWorkflow` and `m_analysisResult` keep what an earlier run left there.
void InteractionServiceImpl::runDemoAnalysis() {
    AnalysisWorkflowImpl workflow(
        std::make_unique<AnalysisServiceMock>(ordalis::Location("MockFile.swift", 0)),
        std::make_unique<ProjectHierarchyConverterImpl>(),
        std::make_unique<TrackingDataConverterImpl>());
    workflow.setDelegate(this);
    // One identifier for all five records of the demo run.
    const QUuid identifier = QUuid::createUuid();
    m_currentAnalysisProcessUUID = identifier;
    auto result = workflow.runSourceAnalysis("", "", identifier);
    if (!result.ok())
        return;
    // Must be true before the hand-over to the main thread, since `runMetricsPhase` returns at
    // once while it is false.
    m_analysisInProgress = true;
    auto [outline, graph] = workflow.runVisualization(result.value(), identifier);
    updateLoadingStep(loading_step::Visualizing{});
    auto cache = GraphServiceImpl::projectEdgeCache(graph);
    auto results = std::make_shared<PhaseResults>(
        PhaseResults{std::move(outline), std::move(graph), {}, std::move(cache)});
    m_mainQueue.async(weakly([results](InteractionServiceImpl& self) {
        self.runFrameworksPhase(std::move(results->outline), std::move(results->graph), {},
                                std::move(results->edgeCache));
        // Starts after the frameworks phase has returned, which is not after the metrics: their
        // calculation is only queued by then.
        DemoProjectGenerator::make(self.weak_from_this(), self.m_mainQueue)->generate();
    }));
}

// The phases on the main thread.

void InteractionServiceImpl::runFrameworksPhase(
    std::shared_ptr<OutlineViewModel> outline, GraphViewModel graph,
    const std::map<std::string, std::vector<std::string>>& externalFrameworks,
    std::shared_ptr<const EdgeCache> edgeCache) {
    assert(m_mainQueue.isMainThread());
    const auto content = m_content.lock();
    if (!content)
        return;
    // Outline and graph are stored before anything below runs, because detection, tags and
    // framework nodes all work on the stored state, not on the arguments. The edge cache must be
    // in place by `addFrameworkNodes`, which dereferences it.
    m_projectStructureService->setProjectStructureViewModel(std::move(outline));
    m_graphService->setGraphViewModel(std::move(graph));
    m_graphService->adoptEdgeCache(std::move(edgeCache));
    // The argument has been moved from, so the graph is read back from the content; this relies on
    // `setGraphViewModel` having filled it there.
    const GraphViewModel& stored = *content->graphViewModel;

    const auto detected =
        usedSystemFrameworks(entityNodes(stored.nodesAsList), systemFrameworkTypeCatalogue());
    // The measured time covers applying both groups of frameworks, not the detection above. The
    // record itself is given only the detected ones.
    const auto start = Clock::now();
    // Detected system frameworks go first and win: if an external framework has the same name,
    // `applyFrameworks` finds it taken and skips it together with its entities.
    applyFrameworks(detected);
    applyFrameworks(externalFrameworks);
    trackEvent(m_trackingDataConverter->makeFrameworksPhaseData(stored, detected, runIdentifier(),
                                                                start, Clock::now()));

    showPhaseResults(content->projectStructureViewModel, stored);
    // Reads the content's framework list, so it has to follow both `applyFrameworks` calls.
    addFrameworkNodes();
    refreshTags();
    updateLoadingStep(loading_step::CalculationOfMetrics{});
    // The calculator copies the graph before it returns, which takes a while for a large one:
    // as a task of its own, so that the panels can draw what they were just given first.
    m_mainQueue.async(weakly([](InteractionServiceImpl& self) {
        // Looked up anew, since the content may have gone or lost its graph while this waited in
        // the queue.
        const auto owner = self.m_content.lock();
        if (!owner || !owner->graphViewModel)
            return;
        // Taken here and not when the work was queued, so that the duration in `runMetricsPhase`
        // leaves out the wait for the panels to draw.
        self.m_metricCalculationStartTime = Clock::now();
        self.m_metricsCalculator->calculate(MetricCalculationType::initial, *owner->graphViewModel);
    }));
}

// For each new name it registers the framework, creates a tag of the same name, assigns the
// entities to both and moves them in the outline, then switches the tag off. Names already used by
// a framework or a tag are left alone, so applying the same map again adds nothing.
void InteractionServiceImpl::applyFrameworks(
    const std::map<std::string, std::vector<std::string>>& frameworks) {
    assert(m_mainQueue.isMainThread());
    const auto content = m_content.lock();
    if (!content)
        return;
    const auto named = [&](const std::string& name) -> Framework* {
        for (const auto& framework : content->frameworks) {
            if (framework && ordalis::canonicalEquals(framework->name, name))
                return framework.get();
        }
        return nullptr;
    };
    std::size_t remaining = frameworks.size();
    for (const auto& [name, entities] : frameworks) {
        // Counted down before the skip below, so skipped names count too: with three names
        // `remaining` goes 2, 1, 0 and `last` is true for the third.
        const bool last = --remaining == 0;
        // A tag of that title would stand in for the framework's own companion tag.
        if (named(name) || firstTag(name))
            continue;
        m_frameworkService->add(std::make_shared<Framework>(name));
        performAddTag(name, false, true);
        for (const auto& entity : entities) {
            // Only an entity the framework service accepts gets the tag, while the move in the
            // outline happens either way.
            if (m_frameworkService->addEntity(entity, name))
                performAddTaggedElements({entity}, name, true, false);
            m_projectStructureService->moveElements(entity, name);
            sendOutline();
        }
        // Looked up again because the framework was added through the service. The tag is given
        // the names the framework really holds, which can be fewer than `entities`.
        const Framework* framework = named(name);
        performSetTagVisible(name, framework ? framework->entityNames : std::vector<std::string>{},
                             false, last);
    }
}

void InteractionServiceImpl::showPhaseResults(const std::shared_ptr<OutlineViewModel>& outline,
                                              const GraphViewModel& graph) {
    assert(m_mainQueue.isMainThread());
    if (m_projectStructureServiceDelegate)
        m_projectStructureServiceDelegate->update(
            outline ? outline
                    : std::make_shared<OutlineViewModel>(std::vector<OutlineElementPtr>{}));
    if (m_graphServiceDelegate) {
        // The canvas drops its cached nodes before it gets the new graph, as they belong to the
        // one shown before.
        m_graphServiceDelegate->resetNodeCache();
        m_graphServiceDelegate->update(graph);
    }
}

void InteractionServiceImpl::addFrameworkNodes() {
    assert(m_mainQueue.isMainThread());
    const auto content = m_content.lock();
    if (!content)
        return;
    // Placement starts from zero in every run instead of continuing below the framework nodes of
    // an earlier one.
    m_graphService->setPreviousFrameworkNodeYPosition(0);
    // The names first: the steps below read the content's lists.
    std::vector<std::pair<std::string, std::vector<std::string>>> frameworks;
    for (const auto& framework : content->frameworks) {
        if (framework)
            frameworks.emplace_back(framework->name, framework->entityNames);
    }
    for (std::size_t i = 0; i < frameworks.size(); ++i) {
        const auto& [name, entities] = frameworks[i];
        m_graphService->addFrameworkNode(name);
        resetCanvasCache();
        for (std::size_t j = 0; j < entities.size(); ++j) {
            m_graphService->moveNodes(entities[j], name);
            m_graphService->addFrameworkEdges(entities[j], name, *m_graphService->edgeCache());
            // The graph goes out once, after the last move. With two frameworks of three and two
            // entities that is at i = 1, j = 1, so the canvas redraws once and not five times.
            if (i + 1 == frameworks.size() && j + 1 == entities.size()) {
                resetCanvasCache();
                sendGraph();
            }
        }
    }
}

void InteractionServiceImpl::refreshTags() {
    assert(m_mainQueue.isMainThread());
    const auto content = m_content.lock();
    if (!content)
        return;
    // Puts each tag's stored on or off state into effect again. As in `applyFrameworks`, only the
    // final call carries the `last` flag.
    const auto cells = m_tagService->tagCellViewModels(content->tags);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::vector<std::string> elements;
        for (const auto& element : cells[i].elements)
            elements.push_back(element.name);
        performSetTagVisible(cells[i].name, elements, cells[i].enabled, i + 1 == cells.size());
    }
}

void InteractionServiceImpl::runMetricsPhase() {
    assert(m_mainQueue.isMainThread());
    // A second end of a calculation before this ran finds the run finished.
    if (!m_analysisInProgress)
        return;
    const auto content = m_content.lock();
    // Stands in when there is no content or no graph, so the run is still recorded and finished,
    // with zero nodes and edges.
    const GraphViewModel empty;
    const GraphViewModel& graph =
        content && content->graphViewModel ? *content->graphViewModel : empty;
    const auto now = Clock::now();
    MetricsPhaseData record;
    record.numberOfNodes = static_cast<std::int64_t>(graph.nodesAsList.size());
    record.numberOfEdges = static_cast<std::int64_t>(graph.edges.size());
    // Without a recorded start the duration is 0, as `now` is subtracted from itself.
    record.duration =
        std::chrono::duration<double>(now - m_metricCalculationStartTime.value_or(now)).count();
    record.analysisIdentifier = runIdentifier();
    // The last record of a run, so it goes out before the subject is completed.
    trackEvent(record);
    m_trackableEventSubject.complete();
    finishAnalysis(graph);
    // Cleared before the additional calculation starts: should its end lead back here, the check
    // at the top turns it away and the run is not finished twice.
    m_analysisInProgress = false;
    // The document saves what the run stored.
    if (content)
        content->changeSubject().send(ContentChange::analysis);
    m_metricsCalculator->calculate(MetricCalculationType::additional, graph);
}

void InteractionServiceImpl::finishAnalysis(const GraphViewModel& graph) {
    // The deepest level of all nodes: levels 1, 4 and 2 give 4, and a graph without nodes gives 0.
    std::int64_t depth = 0;
    for (const auto& node : graph.nodesAsList) {
        if (node)
            depth = std::max<std::int64_t>(depth, node->hierarchyLevel);
    }
    updateLoadingStep(loading_step::Finished{depth});
    showFinalResults(graph);
}

// Unlike `showPhaseResults` it keeps the canvas's node cache.
void InteractionServiceImpl::showFinalResults(const GraphViewModel& graph) {
    assert(m_mainQueue.isMainThread());
    if (m_graphServiceDelegate)
        m_graphServiceDelegate->update(graph);
    sendOutline();
}

} // namespace pelidor
