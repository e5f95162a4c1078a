/*
 * Runs the analysis of one document on manually drained queues and checks what its subscribers
 * see: loading steps, error sheets, phase records and the stored content. A test prepares the
 * document's content or its workflow factory first, then starts the run and calls settle() to
 * carry out the queued work. Source analysis, visualisation and positioning run on the global
 * queue; their results are handed to the main queue, where the frameworks phase changes the
 * content. Tests that drain one queue alone look at the state between those stages.
 * AdjustedWorkflow wraps the fixture workflow to alter its source result or to throw from within
 * the run.
 */
#include "RunTestSupport.h"
#include "common/TemporaryFolder.h"

#include "content/OutlineElement.h"
#include "support/Localization.h"
#include "usage/FrameworksPhaseData.h"
#include "usage/MetricsPhaseData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace pelidor {
namespace {

using testing::fixtureProject;
using testing::FixtureWorkflowFactoryAdjust;
using testing::RunDocument;

// The steps that follow the "analyzing" ones, in order. A run continued after its error sheet
// starts at the second entry.
const std::vector<std::string> laterSteps = {"visualizing", "calculationOfPositioning",
                                             "standardFrameworks", "calculationOfMetrics"};
// The records of a complete run, in order. Tests also read records by position: index 3 is the
// frameworks phase and index 4 the metrics phase.
const std::vector<std::string> phaseRecords = {"SourceAnalysisPhase", "VisualizationPhase",
                                               "PositioningPhase",    "FrameworksPhase",
                                               "MetricsPhase",        "OtherStepsPhase"};

// Equal identifiers collapse in the set, so a size of one means that all records belong to the
// same run.
std::set<QUuid> identifiers(const RunDocument& document) {
    std::set<QUuid> ids;
    for (const auto& record : document.records)
        ids.insert(record->eventAnalysisIdentifier());
    return ids;
}

// Gives the number expected in the "finished" step; a graph without nodes gives 0.
std::int64_t deepestLevel(const GraphViewModel& graph) {
    std::int64_t depth = 0;
    for (const auto& node : graph.nodesAsList)
        depth = std::max(depth, node->hierarchyLevel);
    return depth;
}

// The pointer belongs to the content and is valid only while the content keeps that framework.
// Null means that no framework has the name, which several tests expect.
const Framework* framework(const AnalysisContent& content, const std::string& name) {
    for (const auto& candidate : content.frameworks) {
        if (candidate->name == name)
            return candidate.get();
    }
    return nullptr;
}

const Tag* tag(const AnalysisContent& content, const std::string& title) {
    for (const auto& candidate : content.tags) {
        if (candidate->title == title)
            return candidate.get();
    }
    return nullptr;
}

// Looks a node up by its full path, such as "UIKit/UIViewController", and gives null if the graph
// has none.
NodeViewModelPtr node(const GraphViewModel& graph, const std::string& fullPath) {
    for (const auto& candidate : graph.nodesAsList) {
        if (candidate->id.fullPath == fullPath)
            return candidate;
    }
    return nullptr;
}

TEST(AnalysisRun, AnEmptyTargetNameStartsNothing) {
    RunDocument document(fixtureProject("Clean"), "");
    document.service->startAnalysis();

    // Checked before settle(), because draining the queues would hide work that had been queued
    // and then did nothing.
    EXPECT_EQ(document.mainQueue.pendingCount() + document.globalQueue.pendingCount(), 0u);
    document.settle();
    EXPECT_TRUE(document.steps.empty());
    EXPECT_EQ(document.factory.made, 0);
    EXPECT_FALSE(document.service->analysisRunner().analysisInProgress());
}

// The reference run: two source files give two "analyzing" steps, then come the four later steps
// and "finished", seven in all.
TEST(AnalysisRun, AnErrorFreeProjectGoesThroughEveryPhaseUnderOneIdentifier) {
    RunDocument document(fixtureProject("Clean"), "App");
    std::vector<ContentChange> changes;
    const auto subscription = document.content->changeSubject().sink(
        [&](ContentChange change) { changes.push_back(change); });
    document.service->startAnalysis();
    EXPECT_TRUE(document.service->analysisRunner().analysisInProgress());
    document.settle();
    // The document is told once the run has stored its results, so it saves them.
    EXPECT_EQ(std::count(changes.begin(), changes.end(), ContentChange::analysis), 1);

    ASSERT_TRUE(document.content->graphViewModel);
    const GraphViewModel& graph = *document.content->graphViewModel;
    ASSERT_EQ(document.steps.size(), 7u);
    // The two files are compared in sorted order, so the test does not depend on which is analysed
    // first. The steps after them must match in sequence.
    std::vector<std::string> analyzing(document.steps.begin(), document.steps.begin() + 2);
    std::sort(analyzing.begin(), analyzing.end());
    EXPECT_EQ(analyzing,
              (std::vector<std::string>{"analyzing Model.swift", "analyzing Store.swift"}));
    auto expected = laterSteps;
    // The last step carries the depth of the graph, so a deepest level of 4 would give "finished
    // 4".
    expected.push_back("finished " + std::to_string(deepestLevel(graph)));
    EXPECT_EQ(std::vector<std::string>(document.steps.begin() + 2, document.steps.end()), expected);
    EXPECT_GT(deepestLevel(graph), 0);

    EXPECT_EQ(document.recordNames(), phaseRecords);
    // Compares with the runner's current identifier, so the records must share one identifier and
    // it must be that of this run.
    EXPECT_EQ(identifiers(document),
              std::set<QUuid>{*document.service->analysisRunner().currentAnalysisProcessUUID()});
    EXPECT_EQ(document.completions, 1);
    EXPECT_FALSE(document.service->analysisRunner().analysisInProgress());
    // The cast is to a reference, so a record of another type at this position throws instead of
    // giving null.
    const auto& metrics = dynamic_cast<const MetricsPhaseData&>(*document.records.at(4));
    EXPECT_GE(document.records.back()->eventDuration(), 0.0);
    EXPECT_EQ(metrics.numberOfNodes, static_cast<std::int64_t>(graph.nodesAsList.size()));
    EXPECT_EQ(metrics.numberOfEdges, static_cast<std::int64_t>(graph.edges.size()));
    ASSERT_TRUE(document.content->informationViewModel);
    EXPECT_FALSE(document.content->informationViewModel->projectWideMetricSets.empty());
    ASSERT_NE(document.content->projectStructureViewModel, nullptr);

    // A second run goes through its steps, but its records reach no one.
    document.steps.clear();
    // The steps were cleared, so seven now means a full second run. Records and completions were
    // not: they stay at six and one because nothing was added.
    document.service->startAnalysis();
    document.settle();
    EXPECT_EQ(document.steps.size(), 7u);
    EXPECT_EQ(document.records.size(), phaseRecords.size());
    EXPECT_EQ(document.completions, 1);
}

// Each case starts twice in the same way and then once more as a real run, so a demo in progress
// is also shown to refuse a real start.
TEST(AnalysisRun, ARunInProgressRefusesASecondStartRealOrDemo) {
    struct Case {
        const char* name;
        bool demo;
    };
    for (const Case c : {Case{"real", false}, Case{"demo", true}}) {
        SCOPED_TRACE(c.name);
        auto content = c.demo ? std::make_shared<AnalysisContent>(true)
                              : std::make_shared<AnalysisContent>(fixtureProject("Clean"), "App");
        RunDocument document(content);
        const auto start = [&] {
            c.demo ? document.service->startDemoAnalysis() : document.service->startAnalysis();
        };
        start();
        EXPECT_TRUE(document.service->analysisRunner().analysisInProgress());
        start();
        document.service->startAnalysis();
        document.settle();
        // Real and demo workflows are counted separately. The sum covers both cases and also
        // catches a workflow of the other kind.
        EXPECT_EQ(document.factory.made + document.factory.madeDemos, 1) << "one workflow";
        // Calling rfind with position 0 tests only for a prefix, so the step matches whatever
        // depth follows "finished".
        EXPECT_EQ(
            std::count_if(document.steps.begin(), document.steps.end(),
                          [](const std::string& step) { return step.rfind("finished", 0) == 0; }),
            1);
        EXPECT_FALSE(document.service->analysisRunner().analysisInProgress());
    }
}

TEST(AnalysisRun, StepsOfTheWorkersReachSubscribersOnTheMainThreadOnly) {
    RunDocument document(fixtureProject("Clean"), "App");
    std::vector<std::string> late;
    std::vector<bool> onMainThread;
    auto subscription = document.service->loadingStateSubject().sink([&](const LoadingStep& step) {
        late.push_back(testing::stepText(step));
        onMainThread.push_back(document.mainQueue.isMainThread());
    });
    document.service->startAnalysis();
    // Only the global queue is drained here, on a thread of its own. A step delivered directly by
    // a worker would already be in `late` after the join.
    std::thread worker([&] { document.globalQueue.drain(); });
    worker.join();
    EXPECT_TRUE(late.empty()) << "queued for the main thread";
    // A window that goes now hears nothing of what was queued.
    subscription.cancel();
    // The queued steps are now delivered. The document's own subscriber receives them while the
    // cancelled one stays empty, so the silence is not for want of steps.
    document.settle();
    EXPECT_TRUE(late.empty());
    EXPECT_FALSE(document.steps.empty());

    // The cancelled subscriber recorded no threads, so a second document supplies deliveries to
    // check. The list must not be empty, or finding no `false` in it would prove nothing.
    RunDocument listened(fixtureProject("Clean"), "App");
    auto kept = listened.service->loadingStateSubject().sink(
        [&](const LoadingStep&) { onMainThread.push_back(listened.mainQueue.isMainThread()); });
    listened.service->startAnalysis();
    listened.settle();
    ASSERT_FALSE(onMainThread.empty());
    EXPECT_EQ(std::count(onMainThread.begin(), onMainThread.end(), false), 0);
}

// A failed source analysis leaves the sheet as the only step, with no result and no phase record.
TEST(AnalysisRun, AnUnreadableProjectStopsAtTheSheetThatCannotContinue) {
    const std::string project = fixtureProject("Missing");
    RunDocument document(project, "App");
    document.service->startAnalysis();
    document.settle();

    EXPECT_EQ(document.steps, std::vector<std::string>{"sheet"});
    ASSERT_TRUE(document.lastSheet);
    EXPECT_EQ(document.lastSheet->titleText, tr("analysis_error_failed title", 1));
    EXPECT_EQ(document.lastSheet->detailText, tr("analysis_error_text", project));
    EXPECT_EQ(*document.lastSheet, AnalysisErrorViewModel::analysisFailed(project));
    EXPECT_FALSE(document.service->analysisRunner().analysisInProgress());
    EXPECT_FALSE(document.service->analysisRunner().analysisResult());

    // A calculation ending later (a framework edit, say) does not finish the stopped run.
    document.service->metricsCalculator().calculate(MetricCalculationType::complete,
                                                    GraphViewModel());
    document.settle();
    EXPECT_TRUE(document.records.empty());
    EXPECT_EQ(document.completions, 0);
    EXPECT_EQ(document.steps, std::vector<std::string>{"sheet"});
}

TEST(AnalysisRun, WithoutAWorkflowTheRunStopsAtTheFailedSheet) {
    RunDocument document(fixtureProject("Clean"), "App");
    // The factory now gives no workflow, so the run must end at the sheet before any file is
    // analysed.
    document.factory.givesNone = true;
    document.service->startAnalysis();
    document.settle();

    EXPECT_EQ(document.steps, std::vector<std::string>{"sheet"});
    ASSERT_TRUE(document.lastSheet);
    EXPECT_FALSE(document.lastSheet->continuePossible);
    EXPECT_FALSE(document.service->analysisRunner().analysisInProgress());
}

// A run with code errors comes in two halves: the source phase up to a sheet that may be
// continued, then the rest after continueAnalysis(). In between the runner is idle but keeps the
// analysis result.
TEST(AnalysisRun, AnalysisErrorsWaitAtTheSheetAndContinueUnderTheSourceIdentifier) {
    RunDocument document(fixtureProject("Errors"), "App");
    document.service->startAnalysis();
    document.settle();

    ASSERT_EQ(document.steps.size(), 4u);
    EXPECT_EQ(document.steps.back(), "sheet");
    ASSERT_TRUE(document.lastSheet);
    EXPECT_TRUE(document.lastSheet->continuePossible);
    const auto& result = document.service->analysisRunner().analysisResult();
    ASSERT_TRUE(result);
    // The title depends on the number of errors, so it is built from the stored result and not
    // from a fixed count.
    EXPECT_EQ(
        document.lastSheet->titleText,
        tr("analysis_error_finished_title", static_cast<int>(result->codeAnalysisErrors.size())));
    EXPECT_FALSE(document.service->analysisRunner().analysisInProgress());
    // The source phase is recorded before the sheet appears. The other five records and the graph
    // wait for the user to continue.
    EXPECT_EQ(document.recordNames(), std::vector<std::string>{"SourceAnalysisPhase"});
    EXPECT_FALSE(document.content->graphViewModel);

    document.steps.clear();
    // Continuing goes on from the stored result. The complete list of records further down holds
    // SourceAnalysisPhase once, so the source phase is not repeated.
    document.service->continueAnalysis();
    EXPECT_TRUE(document.service->analysisRunner().analysisInProgress());
    document.settle();

    ASSERT_EQ(document.steps.size(), 4u);
    // The steps were cleared before continuing, so these are the second half alone: positioning,
    // frameworks and metrics, without "visualizing".
    EXPECT_EQ(std::vector<std::string>(document.steps.begin(), document.steps.begin() + 3),
              std::vector<std::string>(laterSteps.begin() + 1, laterSteps.end()));
    EXPECT_EQ(document.steps.back().rfind("finished ", 0), 0u);
    EXPECT_EQ(document.recordNames(), phaseRecords);
    // Both halves count as one run: the records made after continuing carry the identifier of the
    // source phase.
    EXPECT_EQ(identifiers(document).size(), 1u);
    EXPECT_EQ(document.completions, 1);
    EXPECT_TRUE(document.content->graphViewModel);
}

// Calls calculationEnded() by hand in three states of the runner and looks at what it queues,
// without running it.
TEST(AnalysisRun, TheEndOfACalculationStartsTheMetricsPhaseOnlyDuringARun) {
    using Qualities = std::vector<std::optional<QualityOfService>>;
    struct Case {
        const char* name;
        std::string project;
        bool start;
        bool settleFirst;
        Qualities queued;
    };
    // In the middle case nothing has been drained yet, so the source phase's work is the first
    // entry and the metrics phase queued by calculationEnded() the second. In the other two cases
    // no run is in progress and the queue stays empty.
    const auto userInitiated = std::optional(QualityOfService::userInitiated);
    const Case cases[] = {
        {"no run", fixtureProject("Clean"), false, false, {}},
        {"during a run: after the source phase's work",
         fixtureProject("Clean"),
         true,
         false,
         {userInitiated, userInitiated}},
        {"a run stopped at its sheet", fixtureProject("Missing"), true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunDocument document(c.project, "App");
        if (c.start)
            document.service->startAnalysis();
        if (c.settleFirst)
            document.settle();
        document.service->analysisRunner().calculationEnded();
        EXPECT_EQ(document.globalQueue.pendingQualities(), c.queued);
        EXPECT_EQ(document.mainQueue.pendingCount(), 0u);
    }
}

// A fixture workflow whose source result is changed by `adjustResult` before it goes on.
class AdjustedWorkflow final : public AnalysisWorkflow {
public:
    using Adjustment = std::function<void(AnalysisResult&)>;

    // Gives a hook for the fixture factory that wraps the workflow passed to it. The adjustment is
    // copied into each wrapper, so one hook can serve several runs.
    static FixtureWorkflowFactoryAdjust adjusting(Adjustment adjustment) {
        return [adjustment](std::unique_ptr<AnalysisWorkflow> inner) {
            return std::unique_ptr<AnalysisWorkflow>(
                std::make_unique<AdjustedWorkflow>(std::move(inner), adjustment));
        };
    }

    AdjustedWorkflow(std::unique_ptr<AnalysisWorkflow> inner, Adjustment adjustment)
        : m_inner(std::move(inner))
        , m_adjustment(std::move(adjustment)) {}

    AnalysisWorkflowDelegate* delegate() const override { return m_inner->delegate(); }
    // The delegate goes to the inner workflow and none is kept here, so the inner one reports its
    // progress straight to the runner.
    void setDelegate(AnalysisWorkflowDelegate* delegate) override {
        m_inner->setDelegate(delegate);
    }
    ordalis::StructureResult<AnalysisResult> runSourceAnalysis(const std::string& path,
                                                               const std::string& target,
                                                               const QUuid& id) override {
        // Only a successful result is adjusted, and in place. The adjustment runs inside the
        // source phase, so whatever it throws leaves through this call as if the analysis itself
        // had thrown.
        auto result = m_inner->runSourceAnalysis(path, target, id);
        if (result.ok())
            m_adjustment(result.value());
        return result;
    }
    std::pair<std::shared_ptr<OutlineViewModel>, GraphViewModel>
    runVisualization(const AnalysisResult& result, const QUuid& id) override {
        return m_inner->runVisualization(result, id);
    }
    std::string errorText(const std::vector<CodeAnalysisError>& errors) const override {
        return m_inner->errorText(errors);
    }

private:
    // The wrapper owns both, so destroying it also releases whatever the adjustment has captured.
    // The test of the workflow's lifetime relies on this.
    std::unique_ptr<AnalysisWorkflow> m_inner;
    Adjustment m_adjustment;
};

TEST(AnalysisRun, AModuleWhoseFoldersCannotBeFoundGivesTheContinuableSheet) {
    RunDocument document(fixtureProject("Clean"), "App");
    // The Clean fixture has no errors of its own, so the one added here is the only one. That
    // gives the count of 1 and the single description in the expected sheet.
    document.factory.adjust = AdjustedWorkflow::adjusting([](AnalysisResult& result) {
        result.codeAnalysisErrors.emplace_back(ModuleFolderError{"Clean", "no folder"});
    });
    document.service->startAnalysis();
    document.settle();

    ASSERT_FALSE(document.steps.empty());
    EXPECT_EQ(document.steps.back(), "sheet");
    ASSERT_TRUE(document.lastSheet);
    EXPECT_EQ(*document.lastSheet, AnalysisErrorViewModel::analysisFinishedWithErrors(
                                       1, AnalysisWorkflowImpl::errorDescription(
                                              ModuleFolderError{"Clean", "no folder"})));
    EXPECT_FALSE(document.service->analysisRunner().analysisInProgress());
}

// The exceptions are thrown during the source phase, on the global queue. The run has to turn them
// into a sheet with the reason and store no graph.
TEST(AnalysisRun, APhaseThatRunsOutOfRoomStopsAtTheFailedSheetWithTheReason) {
    // Reserving the largest size_t value exceeds what a vector can hold, so it throws
    // std::length_error without allocating. The words after "too large: " are that exception's own
    // message, as libstdc++ puts it.
    struct Case {
        const char* name;
        std::function<void()> exhaust;
        const char* reason;
    } cases[] = {
        {"memory", [] { throw std::bad_alloc(); }, "out of memory"},
        {"length", [] { std::vector<int>().reserve(std::size_t(-1)); },
         "too large: vector::reserve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunDocument document(fixtureProject("Clean"), "App");
        // The hook refers to the loop's `c`, which works because the document is made and settled
        // within the same iteration.
        document.factory.adjust =
            AdjustedWorkflow::adjusting([&](AnalysisResult&) { c.exhaust(); });
        document.service->startAnalysis();
        document.settle();

        ASSERT_FALSE(document.steps.empty());
        EXPECT_EQ(document.steps.back(), "sheet");
        ASSERT_TRUE(document.lastSheet);
        EXPECT_EQ(*document.lastSheet,
                  AnalysisErrorViewModel::analysisStopped(fixtureProject("Clean"), c.reason));
        EXPECT_FALSE(document.service->analysisRunner().analysisInProgress());
        EXPECT_FALSE(document.content->graphViewModel);
    }
}

// The real calculator of the run, exhausted by a subscriber at the start of one of its
// calculations: the run's own (initial) calculation stops the run at the failed sheet; one after
// the run has finished leaves it finished. Either way the panel no longer shows a calculation.
TEST(AnalysisRun, AMetricCalculationThatRunsOutOfRoomStopsTheRunAtTheFailedSheet) {
    // `atStart` says which start of a calculation throws: 1 is the run's own and 2 the one that
    // follows it. A null `reason` marks the case in which the run is expected to finish.
    struct Case {
        const char* name;
        std::function<void()> exhaust;
        int atStart;
        const char* reason;
    } cases[] = {
        {"the run's calculation, memory", [] { throw std::bad_alloc(); }, 1, "out of memory"},
        {"the run's calculation, length", [] { std::vector<int>().reserve(std::size_t(-1)); }, 1,
         "too large: vector::reserve"},
        {"the calculation after the run", [] { throw std::bad_alloc(); }, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string project = fixtureProject("Clean");
        RunDocument document(project, "App");
        int starts = 0;
        auto exhausting = document.service->metricsCalculator().metricsCalculationEvents().sink(
            [&](const MetricCalculationEvent& event) {
                // Other events leave the counter alone, because the kind is tested first. With
                // `atStart` 2 the first start only raises the count to 1 and the run goes on; the
                // second makes it 2 and throws.
                if (event.kind == MetricCalculationEvent::calculationStarted &&
                    ++starts == c.atStart)
                    c.exhaust();
            });
        document.service->startAnalysis();
        document.settle();
        // The subscriber refers to the local counter, which is destroyed before the document, so
        // it is cut off once the queues are empty.
        exhausting.cancel();

        // With `atStart` 1 a second start would make the count 2, so equality also shows that the
        // failed run began no other calculation.
        EXPECT_EQ(starts, c.atStart) << "a failed run starts no further calculation";
        EXPECT_FALSE(document.service->panelPresenter().calculatingMetrics());
        EXPECT_FALSE(document.service->analysisRunner().analysisInProgress());
        ASSERT_FALSE(document.steps.empty());
        const auto names = document.recordNames();
        // The metrics record tells the two outcomes apart: a run stopped in its own calculation
        // never gets to it, while a later failure does not take it away.
        const bool metricsRecorded =
            std::find(names.begin(), names.end(), "MetricsPhase") != names.end();
        if (c.reason) {
            EXPECT_EQ(document.steps.back(), "sheet");
            ASSERT_TRUE(document.lastSheet);
            EXPECT_EQ(*document.lastSheet,
                      AnalysisErrorViewModel::analysisStopped(project, c.reason));
            EXPECT_FALSE(document.lastSheet->continuePossible);
            EXPECT_FALSE(metricsRecorded);
        } else {
            EXPECT_EQ(document.steps.back().rfind("finished", 0), 0u);
            EXPECT_FALSE(document.lastSheet);
            EXPECT_TRUE(metricsRecorded);
        }
    }
}

// Two groups of one name in a module: the run gives each node an id of its own, so the document
// it made is saved and opens again.
TEST(AnalysisRun, TwoGroupsOfOneNameGiveADocumentThatReopens) {
    // The source files are real, but the project structure comes from the reader below, which puts
    // them in two groups that are both called "G".
    testing::TemporaryFolder folder;
    folder.addFile("A.swift", "struct A { let b: B }\n");
    folder.addFile("B.swift", "struct B {}\n");
    RunDocument document(folder.path().string() + ".runproj", "App");
    // Both groups have the same name and an empty path, so an id built from the name alone would
    // be the same for both.
    document.factory.makeReader = [&] {
        return std::make_unique<testing::GeneratedProjectReader>(folder.path(), [] {
            return ordalis::NodeList{
                ordalis::Node::group("G", "", {ordalis::Node::sourceFile("A.swift", "")}),
                ordalis::Node::group("G", "", {ordalis::Node::sourceFile("B.swift", "")})};
        });
    };
    document.service->startAnalysis();
    document.settle();
    ASSERT_FALSE(document.steps.empty());
    ASSERT_EQ(document.steps.back().rfind("finished", 0), 0u) << document.steps.back();

    const GraphViewModel& graph = *document.content->graphViewModel;
    // The first group keeps the plain path "M/G" while the second becomes "M//G", and its file and
    // type carry that prefix too. No two of these nodes therefore share a path.
    for (const char* id : {"M/G/A.swift/A", "M//G", "M//G/B.swift/B"})
        EXPECT_TRUE(node(graph, id)) << id;
    // Saves to JSON text and reads it back. The node count is compared as well, so a node lost on
    // the way would show even if reading succeeds.
    const auto text = document.content->toJsonText();
    ASSERT_TRUE(text.ok()) << text.error().description();
    const auto reopened = AnalysisContent::fromJsonText(text.value());
    ASSERT_TRUE(reopened.ok()) << reopened.error().description();
    EXPECT_EQ(reopened.value()->graphViewModel->nodesAsList.size(), graph.nodesAsList.size());
}

TEST(AnalysisRun, ATargetWithSourceFilesThatAnalysesNoneStopsAtTheFailedSheet) {
    const std::string project = fixtureProject("Clean");
    RunDocument document(project, "App");
    // Makes a successful result look as if the target lists three files of which none was
    // analysed. The 3 must come back in the sheet's text.
    document.factory.adjust = AdjustedWorkflow::adjusting([](AnalysisResult& result) {
        result.listedSourceFiles = 3;
        result.analysedSourceFiles = 0;
        result.codeEntities.clear();
    });
    document.service->startAnalysis();
    document.settle();

    ASSERT_FALSE(document.steps.empty());
    EXPECT_EQ(document.steps.back(), "sheet");
    ASSERT_TRUE(document.lastSheet);
    EXPECT_EQ(*document.lastSheet, AnalysisErrorViewModel::noSourceFileAnalysed(project, 3));
    EXPECT_EQ(document.lastSheet->detailText, tr("analysis_error_no_files_text", 3, project));
    EXPECT_FALSE(document.lastSheet->continuePossible);
    EXPECT_FALSE(document.service->analysisRunner().analysisInProgress());
}

TEST(AnalysisRun, TheWorkflowAndTheEntitiesItHoldsAreDroppedOnceTheGraphIsMade) {
    RunDocument document(fixtureProject("Clean"), "App");
    // A token that lives as long as the run's workflow.
    std::weak_ptr<int> alive;
    // After the hook returns, the token is held only by the adjustment inside the wrapper, since
    // the local pointer is gone and `alive` does not own it. It therefore expires when the
    // workflow is destroyed.
    document.factory.adjust = [&alive](std::unique_ptr<AnalysisWorkflow> inner) {
        auto token = std::make_shared<int>(0);
        alive = token;
        return std::unique_ptr<AnalysisWorkflow>(
            std::make_unique<AdjustedWorkflow>(std::move(inner), [token](AnalysisResult&) {}));
    };
    document.service->startAnalysis();
    document.settle();

    ASSERT_FALSE(document.steps.empty());
    EXPECT_EQ(document.steps.back().rfind("finished ", 0), 0u);
    // The document, its factory and the hook still exist at this point, so only the run itself can
    // have let go of the workflow.
    EXPECT_TRUE(alive.expired());
}

// An empty result is not an error. Unlike a target that lists files and analyses none, it passes
// through each phase and ends with an empty graph, "finished 0" and the full set of records.
TEST(AnalysisRun, AProjectWithoutNodesFinishesWithDepthZero) {
    RunDocument document(fixtureProject("Empty"), "App");
    // No nodes at all: the structure is read, but nothing of it reaches the graph.
    document.factory.adjust =
        AdjustedWorkflow::adjusting([](AnalysisResult& result) { result = AnalysisResult(); });
    document.service->startAnalysis();
    document.settle();

    ASSERT_TRUE(document.content->graphViewModel);
    EXPECT_TRUE(document.content->graphViewModel->nodesAsList.empty());
    ASSERT_FALSE(document.steps.empty());
    EXPECT_EQ(document.steps.back(), "finished 0");
    EXPECT_EQ(document.recordNames(), phaseRecords);
}

// Each test gets a fresh document on the Screens project, whose code uses the two UIKit types
// UIView and UIViewController. Content that should exist beforehand is added before run() is
// called.
class FrameworksPhase : public ::testing::Test {
protected:
    RunDocument document{fixtureProject("Screens"), "App"};

    void run() {
        document.service->startAnalysis();
        document.settle();
        ASSERT_TRUE(document.content->graphViewModel);
        ASSERT_FALSE(document.steps.empty());
        ASSERT_EQ(document.steps.back().rfind("finished ", 0), 0u);
    }
    // Dereferences the stored graph, so it may be called only after a run has made one; run()
    // checks for that.
    const GraphViewModel& graph() const { return *document.content->graphViewModel; }
    // Sorted, so that tests need not know the order of the moves. A framework with no moved
    // elements gives an empty list, the same as one that is not in the map.
    std::vector<std::string> movedInOutline(const std::string& framework) const {
        std::vector<std::string> names;
        const auto& moved = document.content->projectStructureViewModel->elementsMovedToFramework;
        if (const auto found = moved.find(framework); found != moved.end()) {
            for (const auto& element : found->second)
                names.push_back(element->name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Follows one detected framework through each place it appears: the framework list, its companion
// tag, the outline, the graph and the phase record.
TEST_F(FrameworksPhase, ADetectedFrameworkTakesItsEntitiesIntoOutlineAndGraph) {
    run();
    const Framework* uiKit = framework(*document.content, "UIKit");
    ASSERT_NE(uiKit, nullptr);
    EXPECT_EQ(uiKit->entityNames, (std::vector<std::string>{"UIView", "UIViewController"}));
    const Tag* companion = tag(*document.content, "UIKit");
    ASSERT_NE(companion, nullptr);
    EXPECT_TRUE(companion->createdByFramework);
    EXPECT_FALSE(companion->isEditable);
    EXPECT_FALSE(companion->isVisible);
    EXPECT_EQ(companion->taggedElements, uiKit->entityNames);
    EXPECT_EQ(movedInOutline("UIKit"), (std::vector<std::string>{"UIView", "UIViewController"}));

    const NodeViewModelPtr column = node(graph(), "UIKit");
    ASSERT_NE(column, nullptr);
    EXPECT_DOUBLE_EQ(column->yPosition, 150.0);
    EXPECT_NE(node(graph(), "UIKit/UIViewController"), nullptr);
    // Screen's inheritance now also reaches the column's entity node.
    EXPECT_TRUE(
        std::any_of(graph().edges.begin(), graph().edges.end(), [](const EdgeViewModel& edge) {
            return edge.destinationNodeID.fullPath == "UIKit/UIViewController";
        }));
    // The companion tag starts hidden, and with it the column.
    EXPECT_TRUE(column->isHidden);

    // Position 3 is the frameworks phase. One framework and two entities match UIKit with UIView
    // and UIViewController.
    const auto& record = dynamic_cast<const FrameworksPhaseData&>(*document.records.at(3));
    EXPECT_EQ(record.numberOfFrameworks, 1);
    EXPECT_EQ(record.numberOfFrameworkEntities, 2);
}

// A framework that already has the name is left as it is: it gains no entities, no companion tag
// and no moved outline elements, and no second one is added.
TEST_F(FrameworksPhase, AFrameworkNameThatExistsGetsNoEntities) {
    document.content->frameworks.push_back(std::make_shared<Framework>("UIKit"));
    run();
    const Framework* uiKit = framework(*document.content, "UIKit");
    ASSERT_NE(uiKit, nullptr);
    EXPECT_TRUE(uiKit->entityNames.empty());
    EXPECT_EQ(document.content->frameworks.size(), 1u);
    EXPECT_TRUE(movedInOutline("UIKit").empty());
    EXPECT_EQ(tag(*document.content, "UIKit"), nullptr);
}

// The clash also works the other way. The existing tag is neither reused nor filled, and without a
// tag of its own the framework is not made.
TEST_F(FrameworksPhase, ATagOfThatNameKeepsTheFrameworkFromBeingMade) {
    document.content->tags.push_back(std::make_shared<Tag>("UIKit"));
    run();
    EXPECT_EQ(framework(*document.content, "UIKit"), nullptr);
    EXPECT_EQ(document.content->tags.size(), 1u);
    EXPECT_TRUE(document.content->tags.front()->taggedElements.empty());
}

// An entity belongs to one framework only and the earlier listing wins, so UIKit and its tag get
// just UIViewController. The outline does not follow this rule and still moves both elements to
// UIKit.
TEST_F(FrameworksPhase, AnEntityListedEarlierStaysThereButItsOutlineElementMoves) {
    auto mine = std::make_shared<Framework>("Mine");
    mine->entityNames = {"UIView"};
    document.content->frameworks.push_back(mine);
    run();
    const Framework* uiKit = framework(*document.content, "UIKit");
    ASSERT_NE(uiKit, nullptr);
    EXPECT_EQ(uiKit->entityNames, std::vector<std::string>{"UIViewController"});
    EXPECT_EQ(mine->entityNames, std::vector<std::string>{"UIView"});
    EXPECT_EQ(tag(*document.content, "UIKit")->taggedElements,
              std::vector<std::string>{"UIViewController"});
    EXPECT_EQ(movedInOutline("UIKit"), (std::vector<std::string>{"UIView", "UIViewController"}));
    // Both columns are stacked anew from the top, in name order.
    EXPECT_DOUBLE_EQ(node(graph(), "Mine")->yPosition, 150.0);
    // Columns lie 150 apart: "Mine" sorts before "UIKit" and takes 150, so UIKit moves down to 300
    // from the 150 it has when alone.
    EXPECT_DOUBLE_EQ(node(graph(), "UIKit")->yPosition, 300.0);
}

// Networking arrives with the analysis result and becomes a framework with a tag, yet it is left
// out of the record. Counting it would give 2 frameworks and 4 entities instead of 1 and 2.
TEST_F(FrameworksPhase, TheRecordCountsDetectedFrameworksOnly) {
    document.factory.adjust = AdjustedWorkflow::adjusting([](AnalysisResult& result) {
        result.externalFrameworks = {{"Networking", {"Client", "Request"}}};
    });
    run();
    const Framework* package = framework(*document.content, "Networking");
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(package->entityNames, (std::vector<std::string>{"Client", "Request"}));
    ASSERT_NE(tag(*document.content, "Networking"), nullptr);
    const auto& record = dynamic_cast<const FrameworksPhaseData&>(*document.records.at(3));
    EXPECT_EQ(record.numberOfFrameworks, 1);
    EXPECT_EQ(record.numberOfFrameworkEntities, 2);
}

TEST_F(FrameworksPhase, NoContentChangesOffTheMainThreadAfterTheSourcePhase) {
    document.service->startAnalysis();
    // The source, visualisation and positioning phases, on their own thread.
    std::thread worker([this] {
        // A phase may queue the next one while the queue is being drained, so this repeats until a
        // pass finds nothing.
        while (document.globalQueue.drain() > 0) {
        }
    });
    worker.join();
    EXPECT_FALSE(document.content->graphViewModel);
    EXPECT_EQ(document.content->projectStructureViewModel, nullptr);
    EXPECT_TRUE(document.content->frameworks.empty());
    EXPECT_TRUE(document.content->tags.empty());
    // The workers' steps wait for the main thread, and the hand-over comes after them.
    EXPECT_TRUE(document.steps.empty());
    // The count is taken once, and the loop runs all but the last task. With 5 pending it runs 4
    // and leaves the hand-over. At least two are needed: one step and the hand-over.
    const std::size_t pending = document.mainQueue.pendingCount();
    ASSERT_GE(pending, 2u);
    for (std::size_t i = 1; i < pending; ++i)
        document.mainQueue.runNext();
    EXPECT_FALSE(document.steps.empty());
    EXPECT_FALSE(document.content->graphViewModel);

    // The hand-over runs the frameworks phase here.
    EXPECT_EQ(document.mainQueue.runNext(), true);
    EXPECT_TRUE(document.content->graphViewModel);
    EXPECT_NE(framework(*document.content, "UIKit"), nullptr);
    // Runs what the hand-over has queued, so the run started in pieces still ends with the full
    // set of records.
    document.settle();
    EXPECT_EQ(document.recordNames(), phaseRecords);
}

} // namespace
} // namespace pelidor
