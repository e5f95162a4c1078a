/*
 * Runs the analysis workflow from a project path to the outline and graph, and checks which steps
 * and records reach the delegate and in what order. A fake reader supplies the module tree, while
 * the Swift sources are real files in a temporary folder, parsed by the real analyzer. A test runs
 * the source analysis first, makes sure that it succeeded, and then passes its result and the same
 * run identifier to the visualization. The recording delegate turns both kinds of callback into
 * one list of lines, so their relative order can be compared.
 */
#include "workflow/run/AnalysisWorkflowImpl.h"

#include "workflow/analysis/AnalysisServiceImpl.h"
#include "workflow/analysis/InMemoryCrashLocationStore.h"
#include "workflow/analysis/ProjectHierarchyConverterImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>
#include <ordalis/model/Module.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pelidor {
namespace {

using namespace std::chrono_literals;
using ordalis::Node;
using ordalis::NodeList;

// A reader of "*.fakeproj" projects: the given modules, all of whose groups lie in one folder.
class FakeProjectReader final : public ordalis::StructureAnalyzer {
public:
    FakeProjectReader(std::string folder, NodeList modules, bool readable,
                      std::chrono::milliseconds readingTime)
        : m_folder(std::move(folder))
        , m_modules(std::move(modules))
        , m_readable(readable)
        , m_readingTime(readingTime) {}

    std::string supportedFileExtension() const override { return "fakeproj"; }
    ordalis::StructureResult<std::vector<std::string>> targets(const std::string&) const override {
        return std::vector<std::string>{"App"};
    }
    ordalis::StructureResult<std::optional<std::string>>
    pathToGroup(const std::string&, const std::string&) const override {
        return std::optional<std::string>(m_folder);
    }
    ordalis::StructureResult<std::optional<std::vector<std::string>>>
    compiledSources(const std::string&, const std::string&) const override {
        // A successful answer without a list, which is different from an empty list and from a
        // failure.
        return std::optional<std::vector<std::string>>();
    }
    ordalis::StructureResult<NodeList> analyze(const std::string& path,
                                               const std::string&) const override {
        // Waits before the readability check, so the delay counts as reading the structure whether
        // or not the reading succeeds.
        std::this_thread::sleep_for(m_readingTime);
        if (!m_readable)
            return ordalis::StructureFailure(
                ordalis::StructureAnalyzerError::projectFileNotReadable(path));
        return m_modules;
    }

private:
    std::string m_folder;
    NodeList m_modules;
    bool m_readable;
    std::chrono::milliseconds m_readingTime;
};

// Every step and record as one line, in the order received ("record SourceAnalysisPhase",
// "step visualizing", "step analyzing <file name>").
class RecordingDelegate final : public AnalysisWorkflowDelegate {
public:
    // Only the file name goes into the line, because the full path contains the temporary folder,
    // whose name changes with each run. The line is built before the lock is taken, so the mutex
    // is held just for the append.
    void updateLoadingStep(const LoadingStep& step) override {
        std::string line = "step ";
        if (const auto* analyzing = std::get_if<loading_step::Analyzing>(&step))
            line += "analyzing " + std::filesystem::path(analyzing->filepath).filename().string();
        else if (std::holds_alternative<loading_step::Visualizing>(step))
            line += "visualizing";
        else if (std::holds_alternative<loading_step::CalculationOfPositioning>(step))
            line += "calculationOfPositioning";
        else if (std::holds_alternative<loading_step::StandardFrameworks>(step))
            line += "standardFrameworks";
        else
            line += "other";
        std::lock_guard lock(m_mutex);
        lines.push_back(line);
    }
    void trackEvent(const TrackableEvent& event) override {
        std::lock_guard lock(m_mutex);
        // Goes into the same list as the steps; with separate lists, a test couldn't tell whether
        // a record came before a step.
        lines.push_back("record " + std::string(event.name()));
        // The event is only lent for the call, so a clone is kept for the tests to inspect after
        // the run.
        records.push_back(event.clone());
    }

    // The tests read both lists without the lock, which is sound only after the workflow calls
    // have returned.
    std::vector<std::string> lines;
    std::vector<std::unique_ptr<TrackableEvent>> records;

private:
    std::mutex m_mutex;
};

// The full sequence of a run apart from its analyzing steps. The record of a phase comes before
// the step that announces the next one, and the last step has no record after it.
const std::vector<std::string> phaseLines = {
    "record SourceAnalysisPhase",    "step visualizing",        "record VisualizationPhase",
    "step calculationOfPositioning", "record PositioningPhase", "step standardFrameworks",
};

class AnalysisWorkflowTest : public ::testing::Test {
protected:
    // The stream is a temporary that is closed at the end of the statement, so the text is on disk
    // before an analysis starts.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder.filePath(QString::fromStdString(name)).toStdString()) << text;
    }

    std::unique_ptr<AnalysisWorkflowImpl>
    makeWorkflow(NodeList modules, bool readable = true,
                 std::chrono::milliseconds readingTime = 0ms) {
        // Filled with push_back because an initializer list would have to copy its elements, and
        // unique_ptr can't be copied.
        std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> readers;
        readers.push_back(std::make_unique<FakeProjectReader>(
            folder.path().toStdString(), std::move(modules), readable, readingTime));
        // The service gets a factory, not an analyzer, and each call of it creates a separate
        // instance.
        auto service = std::make_unique<AnalysisServiceImpl>(
            std::move(readers), [] { return std::make_unique<ordalis::SwiftSyntaxAnalyzer>(); },
            crashLocations, AnalysisServiceImpl::Options{2});
        return std::make_unique<AnalysisWorkflowImpl>(
            std::move(service), std::make_unique<ProjectHierarchyConverterImpl>(),
            std::make_unique<TrackingDataConverterImpl>());
    }

    // The nesting determines the identifiers in the graph: a class A in A.swift ends up as
    // "App/Sources/A.swift/A". "Sources" needs no folder on disk, since the reader resolves every
    // group to the temporary folder.
    static NodeList modules(NodeList files) {
        return {Node::module("App", ordalis::Module::ModuleType::analyzed(), "",
                             {Node::group("Sources", "", std::move(files))})};
    }

    QTemporaryDir folder;
    InMemoryCrashLocationStore crashLocations;
    // The workflows get the plain address of this member. They are local to the test bodies and so
    // are destroyed before it.
    RecordingDelegate delegate;
    QUuid run = QUuid::createUuid();
    // Nothing is written at this path; the fake reader uses it only to fill in its error.
    const std::string project = "/projects/App.fakeproj";
};

// The module does contain a file, but not a Swift one. The run still has to succeed and report
// every phase, with no analyzing step in front.
TEST_F(AnalysisWorkflowTest, ProjectWithoutSwiftFilesGoesThroughThePhasesWithoutAnalyzing) {
    write("README.md", "# App\n");
    auto workflow = makeWorkflow(modules({Node::sourceFile("README.md", "")}));
    workflow->setDelegate(&delegate);

    auto result = workflow->runSourceAnalysis(project, "App", run);
    ASSERT_TRUE(result.ok());
    workflow->runVisualization(*result, run);

    EXPECT_EQ(delegate.lines, phaseLines);
}

TEST_F(AnalysisWorkflowTest, AnalysesEachFileThenSendsEveryRecordBeforeItsStep) {
    write("A.swift", "class A: B {}\n");
    write("B.swift", "class B {}\n");
    auto workflow =
        makeWorkflow(modules({Node::sourceFile("A.swift", ""), Node::sourceFile("B.swift", "")}));
    workflow->setDelegate(&delegate);

    auto result = workflow->runSourceAnalysis(project, "App", run);
    ASSERT_TRUE(result.ok());
    auto [outline, graph] = workflow->runVisualization(*result, run);

    // Two analyzing steps plus the six phase lines. The iterators below rely on at least two
    // entries, so a wrong count ends the test here.
    ASSERT_EQ(delegate.lines.size(), 8u);
    std::vector<std::string> analyzing(delegate.lines.begin(), delegate.lines.begin() + 2);
    // The two files may be reported in either order, so only this part is sorted; the phase lines
    // after it are compared as they arrived.
    std::sort(analyzing.begin(), analyzing.end());
    EXPECT_EQ(analyzing,
              (std::vector<std::string>{"step analyzing A.swift", "step analyzing B.swift"}));
    EXPECT_EQ(std::vector<std::string>(delegate.lines.begin() + 2, delegate.lines.end()),
              phaseLines);
    for (const auto& record : delegate.records)
        EXPECT_EQ(record->eventAnalysisIdentifier(), run);
    // The source phase sends the first record of a run. The cast is to a reference, so a record of
    // another type throws and fails the test.
    const auto& source = dynamic_cast<const SourceAnalysisPhaseData&>(*delegate.records[0]);
    EXPECT_EQ(source.numberOfSourceFiles, 2);

    ASSERT_NE(outline, nullptr);
    EXPECT_FALSE(outline->elements.empty());
    std::vector<std::string> entities;
    // The graph holds other kinds of nodes besides the entities, which would otherwise show up in
    // the comparison.
    for (const auto& node : graph.nodesAsList) {
        if (node->type == NodeType::entity)
            entities.push_back(node->id.fullPath);
    }
    std::sort(entities.begin(), entities.end());
    EXPECT_EQ(entities,
              (std::vector<std::string>{"App/Sources/A.swift/A", "App/Sources/B.swift/B"}));
}

TEST_F(AnalysisWorkflowTest, TypeNamesLoseTheirOwnModulesPrefix) {
    // "App.B" names the module being analysed and has to become "B", whereas "Other.C" has to keep
    // its prefix.
    write("A.swift", "class A: App.B { let c: Other.C }\n");
    write("B.swift", "class B {}\n");
    auto workflow =
        makeWorkflow(modules({Node::sourceFile("A.swift", ""), Node::sourceFile("B.swift", "")}));

    auto result = workflow->runSourceAnalysis(project, "App", run);

    ASSERT_TRUE(result.ok());
    std::vector<std::string> dependencies;
    for (const auto& entity : result->codeEntities) {
        if (entity->name() != "A")
            continue;
        for (const auto& connection : entity->dependencies())
            dependencies.push_back(connection.dependency);
    }
    // Only the analysed module's own name is dropped.
    EXPECT_NE(std::find(dependencies.begin(), dependencies.end(), "B"), dependencies.end());
    EXPECT_NE(std::find(dependencies.begin(), dependencies.end(), "Other.C"), dependencies.end());
    // Searching backwards from position 0 can match only at the very start, so this checks that no
    // dependency begins with "App".
    for (const auto& dependency : dependencies)
        EXPECT_EQ(dependency.rfind("App", 0), std::string::npos) << dependency;
}

TEST_F(AnalysisWorkflowTest, UnreadableProjectFailsBeforeAnyStepOrRecord) {
    // The modules don't matter here, because the reader fails before it would return them.
    auto workflow = makeWorkflow({}, false);
    workflow->setDelegate(&delegate);

    auto result = workflow->runSourceAnalysis(project, "App", run);

    ASSERT_FALSE(result.ok());
    // Yields null if the error is of another kind, which the next line turns into a test failure
    // before the path is read.
    const auto* error = std::get_if<ordalis::StructureAnalyzerError>(&result.error());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->path, project);
    EXPECT_TRUE(delegate.lines.empty());
}

// Without a delegate the results must still be complete, and a progress report must simply have no
// effect.
TEST_F(AnalysisWorkflowTest, PhasesRunToTheirEndWithoutDelegate) {
    write("A.swift", "struct A {}\n");
    auto workflow = makeWorkflow(modules({Node::sourceFile("A.swift", "")}));
    ASSERT_EQ(workflow->delegate(), nullptr);

    auto result = workflow->runSourceAnalysis(project, "App", run);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result->codeEntities.size(), 1u);
    auto [outline, graph] = workflow->runVisualization(*result, run);
    EXPECT_NE(outline, nullptr);
    EXPECT_FALSE(graph.nodesAsList.empty());
    workflow->reportProgress("/elsewhere/B.swift");
}

// Reading the structure takes at least 300 ms, because sleep_for never returns early. A clock
// started before the reading would therefore show 0.3 seconds or more, while the phase alone has
// no files to analyse and stays well below.
TEST_F(AnalysisWorkflowTest, SourcePhaseTimeStartsAfterTheStructureWasRead) {
    auto workflow = makeWorkflow(modules({}), true, 300ms);
    workflow->setDelegate(&delegate);

    ASSERT_TRUE(workflow->runSourceAnalysis(project, "App", run).ok());

    ASSERT_FALSE(delegate.records.empty());
    EXPECT_LT(delegate.records[0]->eventDuration(), 0.3);
    EXPECT_GE(delegate.records[0]->eventDuration(), 0.0);
}

// Progress is not stored for later: A.swift, reported before a delegate is set, doesn't arrive
// afterwards. Setting null stops the delivery again, which drops C.swift.
TEST_F(AnalysisWorkflowTest, ProgressGoesToTheDelegateOnlyWhileOneIsSet) {
    auto workflow = makeWorkflow({});
    workflow->reportProgress("/p/A.swift");
    workflow->setDelegate(&delegate);
    workflow->reportProgress("/p/B.swift");
    workflow->setDelegate(nullptr);
    workflow->reportProgress("/p/C.swift");
    EXPECT_EQ(delegate.lines, (std::vector<std::string>{"step analyzing B.swift"}));
}

} // namespace
} // namespace pelidor
