#include "workflow/interaction/AnalysisRunnerImpl.h"

#include "annotations/catalogue/SystemFrameworkCatalogue.h"
#include "content/AnalysisContent.h"
#include "editing/GraphServiceImpl.h"
#include "support/ExhaustionGuard.h"
#include "usage/MetricsPhaseData.h"
#include "usage/OtherStepsPhaseData.h"
#include "workflow/interaction/DemoProjectGenerator.h"
#include "workflow/run/AnalysisErrorViewModel.h"

#include <QtGlobal>

#include <malloc.h>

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
    std::map<std::string, std::vector<std::string>> externalFrameworks;
    // Both made with the graph, off the main thread: for a large graph they take long.
    std::shared_ptr<const EdgeCache> edgeCache;
    SystemFrameworkCatalogue detectedFrameworks;
};

} // namespace

AnalysisRunnerImpl::AnalysisRunnerImpl(std::weak_ptr<AnalysisContent> content, Services services,
                                       ServiceLifetime lifetime)
    : m_content(std::move(content))
    , m_services(services)
    , m_lifetime(std::move(lifetime)) {}

// Delegate of the workflow.

void AnalysisRunnerImpl::updateLoadingStep(const LoadingStep& step) {
    // The subject's subscribers are windows, which come and go on the main thread: steps of the
    // run's workers are sent from there too, so a window gone meanwhile hears none.
    if (m_services.mainQueue.isMainThread()) {
        m_loadingStateSubject.send(step);
        return;
    }
    m_services.mainQueue.async(
        m_lifetime.weakly([this, step] { m_loadingStateSubject.send(step); }));
}

void AnalysisRunnerImpl::trackEvent(const TrackableEvent& event) {
    m_runTime.addPhase(event.eventDuration());
    m_trackableEventSubject.send(std::shared_ptr<const TrackableEvent>(event.clone()));
}

void AnalysisRunnerImpl::dispatchGlobal(QualityOfService qos, std::function<void()> work) {
    m_services.globalQueue.async(
        qos, [this, held = m_lifetime.hold(), work = std::move(work)]() mutable {
            std::optional<std::string> reason = runGuardingExhaustion(work);
            // What the phase built is released before the sheet is shown.
            work = nullptr;
            if (reason)
                m_services.mainQueue.async(m_lifetime.weakly(
                    [this, reason = std::move(*reason)] { stopRunningOutOfRoom(reason); }));
        });
}

void AnalysisRunnerImpl::stopRunningOutOfRoom(const std::string& reason) {
    m_analysisInProgress = false;
    const auto content = m_content.lock();
    updateLoadingStep(
        loading_step::AnalysisFinishedWithErrors{AnalysisErrorViewModel::analysisStopped(
            content ? content->projectPath() : std::string(), reason)});
}

QUuid AnalysisRunnerImpl::runIdentifier() const {
    return m_currentAnalysisProcessUUID.value_or(QUuid::createUuid());
}

void AnalysisRunnerImpl::calculationEnded() {
    if (!m_analysisInProgress)
        return;
    // The metrics phase changes the run's state and the panels, so it goes back to the main
    // thread.
    m_services.globalQueue.async(QualityOfService::userInitiated,
                                 [this, lifetime = m_lifetime, &mainQueue = m_services.mainQueue] {
                                     mainQueue.async(
                                         lifetime.weakly([this] { runMetricsPhase(); }));
                                 });
}

void AnalysisRunnerImpl::calculationFailed(const std::string& reason) {
    assert(m_services.mainQueue.isMainThread());
    if (m_analysisInProgress)
        stopRunningOutOfRoom(reason);
}

// Starting.

void AnalysisRunnerImpl::startAnalysis() {
    const auto content = m_content.lock();
    assert(content);
    // A second run over the same content would race the first one's phases.
    if (!content || content->targetName().empty() || m_analysisInProgress)
        return;
    m_services.panels.setInformationViewModel(InformationViewModel{});
    m_analysisInProgress = true;
    m_runTime.start(Clock::now());
    dispatchGlobal(QualityOfService::userInitiated,
                   [this, path = content->projectPath(), target = content->targetName()] {
                       runSourceAnalysis(path, target);
                   });
}

void AnalysisRunnerImpl::continueAnalysis() {
    if (!m_analysisResult)
        qFatal("Can't process missing analysis result.");
    // A run stopped at its error sheet is in progress again.
    m_analysisInProgress = true;
    m_runTime.resume(Clock::now());
    // Moved, not kept: the entities are large and nothing reads them after the visualisation.
    auto result = std::make_shared<const AnalysisResult>(std::move(*m_analysisResult));
    m_analysisResult.reset();
    dispatchGlobal(QualityOfService::userInitiated, [this, result] { runVisualization(*result); });
}

void AnalysisRunnerImpl::startDemoAnalysis() {
    if (m_analysisInProgress)
        return;
    m_analysisInProgress = true;
    m_runTime.start(Clock::now());
    dispatchGlobal(QualityOfService::background, [this] { runDemoAnalysis(); });
}

void AnalysisRunnerImpl::resumeDocument() {
    assert(m_services.mainQueue.isMainThread());
    m_services.edits.refreshTags();
    const auto content = m_content.lock();
    if (!content || !content->graphViewModel)
        return;
    m_services.calculator.calculate(MetricCalculationType::initial, *content->graphViewModel);
}

// The phases on the run's thread.

void AnalysisRunnerImpl::stopWithFailure(const std::string& projectPath) {
    m_analysisInProgress = false;
    updateLoadingStep(loading_step::AnalysisFinishedWithErrors{
        AnalysisErrorViewModel::analysisFailed(projectPath)});
}

void AnalysisRunnerImpl::runSourceAnalysis(const std::string& projectPath,
                                           const std::string& targetName) {
    m_analysisWorkflow =
        m_services.workflowFactory ? m_services.workflowFactory->makeAnalysisWorkflow() : nullptr;
    if (m_analysisWorkflow)
        m_analysisWorkflow->setDelegate(this);
    const QUuid identifier = QUuid::createUuid();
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
    if (m_analysisResult->listedSourceFiles > 0 && m_analysisResult->analysedSourceFiles == 0) {
        m_analysisInProgress = false;
        updateLoadingStep(
            loading_step::AnalysisFinishedWithErrors{AnalysisErrorViewModel::noSourceFileAnalysed(
                projectPath, m_analysisResult->listedSourceFiles)});
        return;
    }
    const auto& errors = m_analysisResult->codeAnalysisErrors;
    if (errors.empty()) {
        continueAnalysis();
        return;
    }
    // Waiting for the user: a calculation that ends meanwhile must not finish this run.
    m_analysisInProgress = false;
    m_runTime.pause(Clock::now());
    updateLoadingStep(
        loading_step::AnalysisFinishedWithErrors{AnalysisErrorViewModel::analysisFinishedWithErrors(
            errors.size(), m_analysisWorkflow->errorText(errors))});
}

void AnalysisRunnerImpl::runVisualization(const AnalysisResult& result) {
    if (!m_analysisWorkflow)
        return;
    auto [outline, graph] = m_analysisWorkflow->runVisualization(result, runIdentifier());
    // The workflow is done: its converters' caches hold every analysed entity, which would
    // otherwise stay until the document closes and then be freed on the main thread.
    m_analysisWorkflow.reset();
    auto cache = GraphServiceImpl::projectEdgeCache(graph);
    auto detected =
        usedSystemFrameworks(entityNodes(graph.nodesAsList), systemFrameworkTypeCatalogue());
    // The frameworks phase adds edges for the entities it moves: room for those it will find
    // is made here, where growing the list copies it off the main thread.
    graph.edges.reserve(graph.edges.size() +
                        GraphServiceImpl::frameworkEdgeCount(*cache, detected) +
                        GraphServiceImpl::frameworkEdgeCount(*cache, result.externalFrameworks));
    // The conversion freed much more than the graph keeps, in the arenas of the threads that
    // made it, where later phases on other threads cannot reuse it: back to the system.
    malloc_trim(0);
    auto results = std::make_shared<PhaseResults>(
        PhaseResults{std::move(outline), std::move(graph), result.externalFrameworks,
                     std::move(cache), std::move(detected)});
    m_services.mainQueue.async(m_lifetime.weakly([this, results] {
        runFrameworksPhase(std::move(results->outline), std::move(results->graph),
                           results->detectedFrameworks, results->externalFrameworks,
                           std::move(results->edgeCache));
    }));
}

void AnalysisRunnerImpl::runDemoAnalysis() {
    const auto workflow = m_services.workflowFactory
                              ? m_services.workflowFactory->makeDemoAnalysisWorkflow()
                              : nullptr;
    if (!workflow) {
        m_analysisInProgress = false;
        return;
    }
    workflow->setDelegate(this);
    // One identifier for all five records of the demo run.
    const QUuid identifier = QUuid::createUuid();
    m_currentAnalysisProcessUUID = identifier;
    auto result = workflow->runSourceAnalysis("", "", identifier);
    if (!result.ok()) {
        m_analysisInProgress = false;
        return;
    }
    auto [outline, graph] = workflow->runVisualization(result.value(), identifier);
    updateLoadingStep(loading_step::Visualizing{});
    auto cache = GraphServiceImpl::projectEdgeCache(graph);
    auto detected =
        usedSystemFrameworks(entityNodes(graph.nodesAsList), systemFrameworkTypeCatalogue());
    auto results = std::make_shared<PhaseResults>(PhaseResults{
        std::move(outline), std::move(graph), {}, std::move(cache), std::move(detected)});
    m_services.mainQueue.async(m_lifetime.weakly([this, results] {
        runFrameworksPhase(std::move(results->outline), std::move(results->graph),
                           results->detectedFrameworks, {}, std::move(results->edgeCache));
        DemoProjectGenerator::make(m_lifetime.service(), m_services.mainQueue)->generate();
    }));
}

// The phases on the main thread.

void AnalysisRunnerImpl::runFrameworksPhase(
    std::shared_ptr<OutlineViewModel> outline, GraphViewModel graph,
    const SystemFrameworkCatalogue& detected,
    const std::map<std::string, std::vector<std::string>>& externalFrameworks,
    std::shared_ptr<const EdgeCache> edgeCache) {
    assert(m_services.mainQueue.isMainThread());
    const auto content = m_content.lock();
    if (!content)
        return;
    m_services.projectStructure.setProjectStructureViewModel(std::move(outline));
    m_services.graph.setGraphViewModel(std::move(graph));
    m_services.graph.adoptEdgeCache(std::move(edgeCache));
    const GraphViewModel& stored = *content->graphViewModel;

    const auto start = Clock::now();
    m_services.edits.applyFrameworks(detected);
    m_services.edits.applyFrameworks(externalFrameworks);
    trackEvent(m_services.trackingDataConverter.makeFrameworksPhaseData(
        stored, detected, runIdentifier(), start, Clock::now()));

    showPhaseResults();
    // The columns and tags in a task of their own: on a large project each half keeps the
    // interface waiting for a while.
    m_services.mainQueue.async(m_lifetime.weakly([this] { finishFrameworksPhase(); }));
}

void AnalysisRunnerImpl::finishFrameworksPhase() {
    assert(m_services.mainQueue.isMainThread());
    if (!m_content.lock())
        return;
    addFrameworkNodes();
    m_services.edits.refreshTags();
    updateLoadingStep(loading_step::CalculationOfMetrics{});
    // The calculator copies the graph before it returns, which takes a while for a large one:
    // as a task of its own, so that the panels can draw what they were just given first.
    m_services.mainQueue.async(m_lifetime.weakly([this] {
        const auto owner = m_content.lock();
        if (!owner || !owner->graphViewModel)
            return;
        m_metricCalculationStartTime = Clock::now();
        m_services.calculator.calculate(MetricCalculationType::initial, *owner->graphViewModel);
    }));
}

void AnalysisRunnerImpl::showPhaseResults() {
    assert(m_services.mainQueue.isMainThread());
    m_services.panels.sendOutline();
    m_services.panels.resetCanvasCache();
    m_services.panels.sendGraph();
}

void AnalysisRunnerImpl::addFrameworkNodes() {
    assert(m_services.mainQueue.isMainThread());
    const auto content = m_content.lock();
    if (!content)
        return;
    GraphService& graph = m_services.graph;
    graph.setPreviousFrameworkNodeYPosition(0);
    // The names first: the steps below read the content's lists.
    std::vector<std::pair<std::string, std::vector<std::string>>> frameworks;
    for (const auto& framework : content->frameworks) {
        if (framework)
            frameworks.emplace_back(framework->name, framework->entityNames);
    }
    for (std::size_t i = 0; i < frameworks.size(); ++i) {
        const auto& [name, entities] = frameworks[i];
        graph.addFrameworkNode(name);
        m_services.panels.resetCanvasCache();
        for (std::size_t j = 0; j < entities.size(); ++j) {
            graph.moveNodes(entities[j], name);
            graph.addFrameworkEdges(entities[j], name, *graph.edgeCache());
            if (i + 1 == frameworks.size() && j + 1 == entities.size()) {
                m_services.panels.resetCanvasCache();
                m_services.panels.sendGraph();
            }
        }
    }
}

void AnalysisRunnerImpl::runMetricsPhase() {
    assert(m_services.mainQueue.isMainThread());
    // A second end of a calculation before this ran finds the run finished.
    if (!m_analysisInProgress)
        return;
    const auto content = m_content.lock();
    const GraphViewModel empty;
    const GraphViewModel& graph =
        content && content->graphViewModel ? *content->graphViewModel : empty;
    const auto now = Clock::now();
    MetricsPhaseData record;
    record.numberOfNodes = static_cast<std::int64_t>(graph.nodesAsList.size());
    record.numberOfEdges = static_cast<std::int64_t>(graph.edges.size());
    record.duration =
        std::chrono::duration<double>(now - m_metricCalculationStartTime.value_or(now)).count();
    record.analysisIdentifier = runIdentifier();
    trackEvent(record);
    OtherStepsPhaseData otherSteps;
    otherSteps.duration = m_runTime.remainder(Clock::now());
    otherSteps.analysisIdentifier = record.analysisIdentifier;
    trackEvent(otherSteps);
    m_trackableEventSubject.complete();
    finishAnalysis(graph);
    m_analysisInProgress = false;
    // The document saves what the run stored.
    if (content)
        content->changeSubject().send(ContentChange::analysis);
    m_services.calculator.calculate(MetricCalculationType::additional, graph);
}

void AnalysisRunnerImpl::finishAnalysis(const GraphViewModel& graph) {
    std::int64_t depth = 0;
    for (const auto& node : graph.nodesAsList) {
        if (node)
            depth = std::max<std::int64_t>(depth, node->hierarchyLevel);
    }
    updateLoadingStep(loading_step::Finished{depth});
    showFinalResults();
}

void AnalysisRunnerImpl::showFinalResults() {
    assert(m_services.mainQueue.isMainThread());
    m_services.panels.sendGraph();
    m_services.panels.sendOutline();
}

} // namespace pelidor
