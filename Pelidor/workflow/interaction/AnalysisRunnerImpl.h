#pragma once

#include "annotations/catalogue/SystemFrameworkCatalogue.h"
#include "editing/GraphService.h"
#include "metrics/calculator/MetricsCalculator.h"
#include "support/GlobalQueue.h"
#include "support/MainQueue.h"
#include "workflow/interaction/AnalysisRunner.h"
#include "workflow/interaction/EditRecorder.h"
#include "workflow/interaction/PanelPresenter.h"
#include "workflow/interaction/ProjectStructureService.h"
#include "workflow/interaction/ServiceLifetime.h"
#include "workflow/run/AnalysisWorkflow.h"
#include "workflow/run/AnalysisWorkflowDelegate.h"
#include "workflow/run/AnalysisWorkflowFactory.h"
#include "workflow/run/RunTimeAccount.h"
#include "workflow/run/TrackingDataConverter.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pelidor {

class AnalysisContent;
class EdgeCache;

/// The runner of one interaction service. A phase on a global queue holds the service until it
/// ends; work it leaves for the main queue holds it weakly.
class AnalysisRunnerImpl final : public AnalysisRunner, public AnalysisWorkflowDelegate {
public:
    /// Borrowed; all outlive the runner (the interaction service owns them and it), except the
    /// workflow factory, which outlives the service. A null factory: every run stops with the
    /// sheet of a failed analysis, and the demo run does nothing.
    struct Services {
        ProjectStructureService& projectStructure;
        GraphService& graph;
        MetricsCalculator& calculator;
        TrackingDataConverter& trackingDataConverter;
        PanelPresenter& panels;
        EditRecorder& edits;
        MainQueue& mainQueue;
        GlobalQueue& globalQueue;
        AnalysisWorkflowFactory* workflowFactory = nullptr;
    };

    /// The content is held weakly; the document keeps it alive.
    AnalysisRunnerImpl(std::weak_ptr<AnalysisContent> content, Services services,
                       ServiceLifetime lifetime);

    ordalis::Subject<LoadingStep>& loadingStateSubject() override { return m_loadingStateSubject; }
    ordalis::Subject<std::shared_ptr<const TrackableEvent>>& trackableEventSubject() override {
        return m_trackableEventSubject;
    }
    void updateLoadingStep(const LoadingStep& step) override;
    void trackEvent(const TrackableEvent& event) override;
    void startAnalysis() override;
    void continueAnalysis() override;
    void startDemoAnalysis() override;
    void resumeDocument() override;
    void calculationEnded() override;
    void calculationFailed(const std::string& reason) override;
    bool analysisInProgress() const override { return m_analysisInProgress; }
    const std::optional<AnalysisResult>& analysisResult() const override {
        return m_analysisResult;
    }
    std::optional<QUuid> currentAnalysisProcessUUID() const override {
        return m_currentAnalysisProcessUUID;
    }

private:
    // The phases. The source, visualisation and positioning phases run on a global queue; from
    // the frameworks phase on, everything runs on the main thread, so that once the panels hold
    // the content only the main thread changes it.
    /// Builds the workflow, makes the run's identifier and runs the source phase; then goes on
    /// (`continueAnalysis`) or stops at an error sheet. Global queue.
    void runSourceAnalysis(const std::string& projectPath, const std::string& targetName);
    /// The visualisation and positioning phases; hands outline, graph and external packages to
    /// the frameworks phase on the main queue. Nothing without a workflow. Global queue.
    void runVisualization(const AnalysisResult& result);
    /// The demo run over the factory's demo workflow. Global queue.
    void runDemoAnalysis();
    /// Stores outline and graph, applies the frameworks, sends its record, shows the results,
    /// then queues `finishFrameworksPhase`. `detected` (the system frameworks the graph's
    /// entities use) and `edgeCache` are the graph's, made off the main thread. Main thread.
    void
    runFrameworksPhase(std::shared_ptr<OutlineViewModel> outline, GraphViewModel graph,
                       const SystemFrameworkCatalogue& detected,
                       const std::map<std::string, std::vector<std::string>>& externalFrameworks,
                       std::shared_ptr<const EdgeCache> edgeCache);
    /// Adds the framework columns, applies the tags, then (in a main-queue task of its own)
    /// starts the initial calculation. Main thread.
    void finishFrameworksPhase();
    /// Outline and graph to their panels. Main thread.
    void showPhaseResults();
    /// A column per framework, stacked from the top, with its entities and their edges. Main
    /// thread.
    void addFrameworkNodes();
    /// The metrics record, the end of the record stream and of the run, then the additional
    /// calculation. Nothing when no run is in progress. Main thread.
    void runMetricsPhase();
    /// `finished` with the largest hierarchy level of `graph` (0 without nodes), then the final
    /// results to the panels. Main thread.
    void finishAnalysis(const GraphViewModel& graph);
    void showFinalResults();
    /// Submits `work` to the global queue of `qos`, holding the service while it runs; work that
    /// runs out of memory ends the run at the failed sheet with the reason instead of ending the
    /// process.
    void dispatchGlobal(QualityOfService qos, std::function<void()> work);
    /// The sheet of a phase that ran out of room (`reason`); the run stops. Main thread.
    void stopRunningOutOfRoom(const std::string& reason);
    /// The run's identifier, or a new one (not stored) when none is set.
    QUuid runIdentifier() const;
    /// The sheet of a failed analysis; the run stops.
    void stopWithFailure(const std::string& projectPath);

    std::weak_ptr<AnalysisContent> m_content;
    Services m_services;
    ServiceLifetime m_lifetime;
    std::unique_ptr<AnalysisWorkflow> m_analysisWorkflow;
    std::optional<AnalysisResult> m_analysisResult;
    std::optional<QUuid> m_currentAnalysisProcessUUID;
    std::optional<TrackingDataConverter::Clock::time_point> m_metricCalculationStartTime;
    /// The run's time outside its phase records, sent as its last record.
    RunTimeAccount m_runTime;
    // Set by the run's background phases, read on the main thread.
    std::atomic<bool> m_analysisInProgress = false;
    ordalis::Subject<LoadingStep> m_loadingStateSubject;
    ordalis::Subject<std::shared_ptr<const TrackableEvent>> m_trackableEventSubject;
};

} // namespace pelidor
