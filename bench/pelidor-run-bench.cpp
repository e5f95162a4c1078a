// pelidor-run-bench PROJECT TARGET
//
// Runs one whole analysis of TARGET in the project (or workspace) PROJECT through a document's
// interaction service, as the application does, until the run is finished: the phases on the
// real global queues, the main queue polled on this thread; a run that ends with analysis errors
// is continued, as from the error sheet. Prints one JSON object with the
// durations of the run's phase records: "secondsSource", "secondsVisualization",
// "secondsPositioning", "secondsFrameworks", "secondsMetrics" and "secondsOtherSteps" (the rest
// of the run); and "secondsLongestMainWork",
// the longest single item of main-queue work (the frameworks phase as a whole: storing, detecting,
// applying, showing, columns, tags), the time the interface would not answer; and
// "secondsCalculateInitial" and "secondsCalculateAdditional", the longest call of the metrics
// calculator's `calculate` of each type (the snapshot it takes on the main thread);
// "secondsToFinished", from the start of the run to its `finished` step; "secondsEdgeCache", the
// time to build the edge cache of the run's graph once more, alone; "peakBytes", the largest
// resident size of the process until `finished` has been handled; and "secondsRelease", the time
// to drop the document's content and its services afterwards. A tool, not a test.

#include "annotations/history/HistoryServiceImpl.h"
#include "content/AnalysisContent.h"
#include "editing/GraphServiceImpl.h"
#include "metrics/calculator/MetricsCalculatorImpl.h"
#include "support/GlobalQueueImpl.h"
#include "support/Localization.h"
#include "support/ManualQueue.h"
#include "workflow/analysis/AnalysisServiceImpl.h"
#include "workflow/run/AnalysisWorkflowFactory.h"
#include "workflow/run/AnalysisWorkflowImpl.h"
#include "workflow/analysis/InMemoryCrashLocationStore.h"
#include "workflow/interaction/InformationServiceImpl.h"
#include "workflow/interaction/InteractionServiceImpl.h"
#include "workflow/analysis/ProjectHierarchyConverterImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>
#include <ordalis/structure/XcodeProjectAnalyzer.h>
#include <ordalis/structure/XcodeWorkspaceAnalyzer.h>
#include <ordalis/support/AbsolutePath.h>

#include <nlohmann/json.hpp>

#include <QCoreApplication>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace {

// The composition root's workflow: the project and workspace readers and the Swift analyzer.
class RealWorkflows final : public pelidor::AnalysisWorkflowFactory {
public:
    std::unique_ptr<pelidor::AnalysisWorkflow> makeAnalysisWorkflow() override {
        std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> readers;
        readers.push_back(std::make_unique<ordalis::XcodeProjectAnalyzer>());
        readers.push_back(std::make_unique<ordalis::XcodeWorkspaceAnalyzer>());
        return std::make_unique<pelidor::AnalysisWorkflowImpl>(
            std::make_unique<pelidor::AnalysisServiceImpl>(
                std::move(readers), [] { return std::make_unique<ordalis::SwiftSyntaxAnalyzer>(); },
                m_crashLocations),
            std::make_unique<pelidor::ProjectHierarchyConverterImpl>(),
            std::make_unique<pelidor::TrackingDataConverterImpl>());
    }
    std::unique_ptr<pelidor::AnalysisWorkflow> makeDemoAnalysisWorkflow() override {
        return pelidor::AnalysisWorkflowImpl::makeDemo();
    }

private:
    pelidor::InMemoryCrashLocationStore m_crashLocations;
};

// Forwards to the real calculator and keeps the longest `calculate` call.
class TimedCalculator final : public pelidor::MetricsCalculator {
public:
    explicit TimedCalculator(pelidor::GlobalQueue& queue)
        : m_calculator(queue) {}

    ordalis::Subject<pelidor::InformationViewModel>& calculatedMetrics() override {
        return m_calculator.calculatedMetrics();
    }
    ordalis::Subject<pelidor::MetricCalculationEvent>& metricsCalculationEvents() override {
        return m_calculator.metricsCalculationEvents();
    }
    void calculate(pelidor::MetricCalculationType type,
                   const pelidor::GraphViewModel& graph) override {
        const auto start = std::chrono::steady_clock::now();
        m_calculator.calculate(type, graph);
        double& longest = m_longest[type];
        longest = std::max(
            longest,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    double longest(pelidor::MetricCalculationType type) const {
        const auto found = m_longest.find(type);
        return found == m_longest.end() ? 0.0 : found->second;
    }

private:
    pelidor::MetricsCalculatorImpl m_calculator;
    std::map<pelidor::MetricCalculationType, double> m_longest;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pelidor-run-bench PROJECT TARGET\n";
        return 2;
    }
    QCoreApplication application(argc, argv);
    pelidor::installTranslations(application);
    pelidor::ManualQueue mainQueue;
    pelidor::GlobalQueueImpl globalQueue;
    RealWorkflows workflows;
    auto content = std::make_shared<pelidor::AnalysisContent>(
        ordalis::absoluteFromWorkingFolder(argv[1]), argv[2]);

    pelidor::InteractionServiceImpl::Dependencies dependencies;
    dependencies.content = content;
    dependencies.informationService = std::make_unique<pelidor::InformationServiceImpl>();
    dependencies.historyService = std::make_shared<pelidor::HistoryServiceImpl>(content, mainQueue);
    auto calculator = std::make_unique<TimedCalculator>(globalQueue);
    const TimedCalculator& timedCalculator = *calculator;
    dependencies.metricsCalculator = std::move(calculator);
    dependencies.trackingDataConverter = std::make_unique<pelidor::TrackingDataConverterImpl>();
    dependencies.mainQueue = &mainQueue;
    dependencies.globalQueue = &globalQueue;
    dependencies.workflowFactory = &workflows;
    auto service = pelidor::InteractionServiceImpl::make(std::move(dependencies));

    // Steps and records arrive one at a time (worker phases, then this thread).
    std::atomic<bool> stopped = false;
    std::atomic<bool> failed = false;
    std::atomic<bool> continuable = false;
    std::atomic<int> calculationsEnded = 0;
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> finished;
    std::map<std::string, double> seconds;
    auto steps = service->loadingStateSubject().sink([&](const pelidor::LoadingStep& step) {
        const auto* sheet = std::get_if<pelidor::loading_step::AnalysisFinishedWithErrors>(&step);
        if (std::holds_alternative<pelidor::loading_step::Finished>(step))
            finished = Clock::now();
        if (sheet && sheet->error.continuePossible) {
            continuable = true;
        } else if (sheet) {
            failed = true;
            stopped = true;
        }
    });
    auto records = service->trackableEventSubject().sink(
        [&](const std::shared_ptr<const pelidor::TrackableEvent>& event) {
            seconds[std::string(event->name())] = event->eventDuration();
        },
        [&] { stopped = true; });
    auto events = service->metricsCalculator().metricsCalculationEvents().sink(
        [&](pelidor::MetricCalculationEvent event) {
            if (event == pelidor::MetricCalculationEvent::calculationEnded)
                ++calculationsEnded;
        });

    double longestMainWork = 0;
    const auto started = Clock::now();
    service->startAnalysis();
    // Until the run has finished and its additional calculation has ended too.
    while (!(stopped && (failed || calculationsEnded >= 2))) {
        // Analysis errors: go on, as the sheet's continue button does.
        if (continuable.exchange(false))
            service->continueAnalysis();
        const auto start = std::chrono::steady_clock::now();
        if (!mainQueue.runNext()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        longestMainWork = std::max(
            longestMainWork,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    mainQueue.drain();
    events.cancel();
    if (failed) {
        std::cerr << "cannot read " << argv[1] << "\n";
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const std::int64_t peakBytes = static_cast<std::int64_t>(usage.ru_maxrss) * 1024;
    const auto secondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double secondsEdgeCache = 0;
    if (content->graphViewModel) {
        const auto start = Clock::now();
        const auto cache = pelidor::GraphServiceImpl::projectEdgeCache(*content->graphViewModel);
        secondsEdgeCache = secondsSince(start);
    }
    const double secondsToFinished =
        finished ? std::chrono::duration<double>(*finished - started).count() : 0.0;
    const double calculateInitial =
        timedCalculator.longest(pelidor::MetricCalculationType::initial);
    const double calculateAdditional =
        timedCalculator.longest(pelidor::MetricCalculationType::additional);
    // What a closing window drops: the services, then the content with its graph.
    records.cancel();
    steps.cancel();
    const auto releaseStart = Clock::now();
    service.reset();
    content.reset();
    const double secondsRelease = secondsSince(releaseStart);
    const nlohmann::json report{
        {"secondsSource", seconds["SourceAnalysisPhase"]},
        {"secondsVisualization", seconds["VisualizationPhase"]},
        {"secondsPositioning", seconds["PositioningPhase"]},
        {"secondsFrameworks", seconds["FrameworksPhase"]},
        {"secondsMetrics", seconds["MetricsPhase"]},
        {"secondsOtherSteps", seconds["OtherStepsPhase"]},
        {"secondsLongestMainWork", longestMainWork},
        {"secondsCalculateInitial", calculateInitial},
        {"secondsCalculateAdditional", calculateAdditional},
        {"secondsToFinished", secondsToFinished},
        {"secondsEdgeCache", secondsEdgeCache},
        {"peakBytes", peakBytes},
        {"secondsRelease", secondsRelease},
    };
    std::cout << report.dump() << "\n";
    return 0;
}
