/*
 * Puts together a document window's interaction service from the real services, with project
 * readers that serve folders of the test fixtures and with queues that the test drives by hand.
 * RunDocument hands its content, queues and workflow factory to the service and collects the
 * loading steps and records that come back. A workflow from the factory reads the project through
 * one of the readers here, which names a module, its groups and the folder their files lie in.
 * Work put on the queues waits until settle or advance runs it, so a test has to call one of them
 * before it looks at results.
 */
#pragma once

#include "annotations/history/HistoryServiceImpl.h"
#include "content/AnalysisContent.h"
#include "metrics/calculator/MetricsCalculatorImpl.h"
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
#include <ordalis/model/Module.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace pelidor::testing {

// PELIDOR_FIXTURES_DIR has to be defined by the build as a string literal, because it is joined
// with "/run" by literal concatenation.
inline const std::string runFixtures = PELIDOR_FIXTURES_DIR "/run";

/// The project file of a fixture folder below tests/fixtures/run ("Clean" gives
/// ".../run/Clean.runproj"); a folder that does not exist gives an unreadable project.
inline std::string fixtureProject(const std::string& name) {
    // Only joins text and checks nothing on disk. FixtureProjectReader looks for the folder of
    // that name, so it needs no "Clean.runproj" file beside the folder "Clean".
    return runFixtures + "/" + name + ".runproj";
}

/// Reads "X.runproj" as one module "X" whose group "Sources" holds every file of the folder X
/// beside it, in name order.
class FixtureProjectReader final : public ordalis::StructureAnalyzer {
public:
    std::string supportedFileExtension() const override { return "runproj"; }
    ordalis::StructureResult<std::vector<std::string>> targets(const std::string&) const override {
        return std::vector<std::string>{"App"};
    }
    ordalis::StructureResult<std::optional<std::string>>
    pathToGroup(const std::string&, const std::string& projectPath) const override {
        // The group's name is ignored: the single group "Sources" lies directly in the folder that
        // analyze lists, so the file names given there are relative to this path.
        return std::optional<std::string>(folder(projectPath).string());
    }
    ordalis::StructureResult<std::optional<std::vector<std::string>>>
    compiledSources(const std::string&, const std::string&) const override {
        // A successful result holding an empty optional, which says that there is no list of
        // compiled sources. An empty vector would instead be a list that names no file.
        return std::optional<std::vector<std::string>>();
    }
    ordalis::StructureResult<ordalis::NodeList> analyze(const std::string& path,
                                                        const std::string&) const override {
        const std::filesystem::path root = folder(path);
        std::error_code error;
        // The overload taking an error code returns false for a missing folder instead of
        // throwing, so a wrong path, or one naming a plain file, ends in the failure result below.
        if (!std::filesystem::is_directory(root, error))
            return ordalis::StructureFailure(
                ordalis::StructureAnalyzerError::projectFileNotReadable(path));
        std::vector<std::string> names;
        // Lists direct entries only. Whatever lies in the folder becomes a source file node, a
        // subfolder too, so fixture folders should hold just the files meant for analysis.
        for (const auto& entry : std::filesystem::directory_iterator(root))
            names.push_back(entry.path().filename().string());
        // The order of a directory iterator is unspecified; sorting gives the same node order on
        // each machine.
        std::sort(names.begin(), names.end());
        ordalis::NodeList files;
        for (const auto& name : names)
            files.push_back(ordalis::Node::sourceFile(name, ""));
        return ordalis::NodeList{
            ordalis::Node::module(root.filename().string(), ordalis::Module::ModuleType::analyzed(),
                                  "", {ordalis::Node::group("Sources", "", std::move(files))})};
    }

private:
    static std::filesystem::path folder(const std::string& projectPath) {
        // Without an argument replace_extension strips the last extension: ".../run/Clean.runproj"
        // becomes ".../run/Clean", whose last part also names the module.
        return std::filesystem::path(projectPath).replace_extension();
    }
};

// One module "M" whose groups come from a generator; every group's files lie in one folder.
class GeneratedProjectReader final : public ordalis::StructureAnalyzer {
public:
    // The generator must not be empty, as analyze calls it without a check. It runs anew for each
    // analyze call, so it can give different groups from one run to the next.
    GeneratedProjectReader(std::filesystem::path folder, std::function<ordalis::NodeList()> groups)
        : m_folder(std::move(folder))
        , m_groups(std::move(groups)) {}
    std::string supportedFileExtension() const override { return "runproj"; }
    ordalis::StructureResult<std::vector<std::string>> targets(const std::string&) const override {
        return std::vector<std::string>{"App"};
    }
    ordalis::StructureResult<std::optional<std::string>>
    pathToGroup(const std::string&, const std::string&) const override {
        // Whatever group is asked for, the answer is the same folder, so files of different groups
        // need different names to be different files.
        return std::optional<std::string>(m_folder.string());
    }
    ordalis::StructureResult<std::optional<std::vector<std::string>>>
    compiledSources(const std::string&, const std::string&) const override {
        return std::optional<std::vector<std::string>>();
    }
    ordalis::StructureResult<ordalis::NodeList> analyze(const std::string&,
                                                        const std::string&) const override {
        return ordalis::NodeList{
            ordalis::Node::module("M", ordalis::Module::ModuleType::analyzed(), "", m_groups())};
    }

private:
    std::filesystem::path m_folder;
    std::function<ordalis::NodeList()> m_groups;
};

using FixtureWorkflowFactoryAdjust =
    std::function<std::unique_ptr<AnalysisWorkflow>(std::unique_ptr<AnalysisWorkflow>)>;

/// Workflows over the fixture reader and the Swift analyzer (`adjust`, when set, may wrap each),
/// and the application's demo workflow; `givesNone` makes neither.
class FixtureWorkflowFactory final : public AnalysisWorkflowFactory {
public:
    std::unique_ptr<AnalysisWorkflow> makeAnalysisWorkflow() override {
        // Counted before givesNone is looked at, so a refused request counts as well.
        ++made;
        if (givesNone)
            return nullptr;
        std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> readers;
        readers.push_back(makeReader ? makeReader() : std::make_unique<FixtureProjectReader>());
        auto service = std::make_unique<AnalysisServiceImpl>(
            std::move(readers), [] { return std::make_unique<ordalis::SwiftSyntaxAnalyzer>(); },
            crashLocations, AnalysisServiceImpl::Options{2});
        std::unique_ptr<AnalysisWorkflow> workflow = std::make_unique<AnalysisWorkflowImpl>(
            std::move(service), std::make_unique<ProjectHierarchyConverterImpl>(),
            std::make_unique<TrackingDataConverterImpl>());
        // adjust takes over the finished workflow and what it returns is handed out, so it may
        // wrap the workflow or put another in its place. Demo workflows do not pass through it.
        return adjust ? adjust(std::move(workflow)) : std::move(workflow);
    }
    std::unique_ptr<AnalysisWorkflow> makeDemoAnalysisWorkflow() override {
        ++madeDemos;
        return givesNone ? nullptr : AnalysisWorkflowImpl::makeDemo();
    }

    InMemoryCrashLocationStore crashLocations;
    FixtureWorkflowFactoryAdjust adjust;
    /// When set, makes the project reader instead of `FixtureProjectReader`.
    std::function<std::unique_ptr<ordalis::StructureAnalyzer>()> makeReader;
    bool givesNone = false;
    int made = 0;
    int madeDemos = 0;
};

/// The text of a step: "analyzing <file name>", "sheet", "finished <depth>" or the case name.
inline std::string stepText(const LoadingStep& step) {
    // std::visit needs an overload for each alternative of LoadingStep, so a newly added step does
    // not compile here until it is given a text.
    struct Namer {
        std::string operator()(const loading_step::Analyzing& s) const {
            // The folder is dropped so that expected texts do not depend on where the fixtures
            // lie.
            return "analyzing " + std::filesystem::path(s.filepath).filename().string();
        }
        std::string operator()(const loading_step::AnalysisFinishedWithErrors&) const {
            return "sheet";
        }
        std::string operator()(const loading_step::Finished& s) const {
            return "finished " + std::to_string(s.maxHierarchyDepth);
        }
        std::string operator()(const loading_step::Visualizing&) const { return "visualizing"; }
        std::string operator()(const loading_step::CalculationOfPositioning&) const {
            return "calculationOfPositioning";
        }
        std::string operator()(const loading_step::StandardFrameworks&) const {
            return "standardFrameworks";
        }
        std::string operator()(const loading_step::CalculationOfMetrics&) const {
            return "calculationOfMetrics";
        }
    };
    return std::visit(Namer{}, step);
}

/// A document window's interaction service with the real services and calculator. Main-queue
/// work runs on the test's thread; global work runs on another thread, so that work that must
/// stay on the main thread trips the services' debug checks when it does not.
class RunDocument {
public:
    // The callbacks below capture this, so the object has to stay at its address while they are
    // subscribed. The parameter is moved from here; the body means the member content.
    explicit RunDocument(std::shared_ptr<AnalysisContent> documentContent)
        : content(std::move(documentContent)) {
        InteractionServiceImpl::Dependencies dependencies;
        dependencies.content = content;
        dependencies.informationService = std::make_unique<InformationServiceImpl>();
        dependencies.historyService = std::make_shared<HistoryServiceImpl>(content, mainQueue);
        dependencies.metricsCalculator = std::make_unique<MetricsCalculatorImpl>(globalQueue);
        dependencies.trackingDataConverter = std::make_unique<TrackingDataConverterImpl>();
        // The queues and the factory are passed as plain pointers to members, which this object
        // keeps owning.
        dependencies.mainQueue = &mainQueue;
        dependencies.globalQueue = &globalQueue;
        dependencies.workflowFactory = &factory;
        service = InteractionServiceImpl::make(std::move(dependencies));
        subscriptions.push_back(service->loadingStateSubject().sink([this](
                                                                        const LoadingStep& step) {
            steps.push_back(stepText(step));
            // Only this step carries an error. Later steps do not clear lastSheet, so it holds the
            // latest sheet of the whole document, not of the current run.
            if (const auto* sheet = std::get_if<loading_step::AnalysisFinishedWithErrors>(&step))
                lastSheet = sheet->error;
        }));
        subscriptions.push_back(service->trackableEventSubject().sink(
            [this](const std::shared_ptr<const TrackableEvent>& event) {
                records.push_back(event);
            },
            [this] { ++completions; }));
    }
    RunDocument(const std::string& projectPath, const std::string& targetName)
        : RunDocument(std::make_shared<AnalysisContent>(projectPath, targetName)) {}
    ~RunDocument() {
        // Pending work runs while all members still exist, and only then are the callbacks that
        // write into them cancelled.
        settle();
        for (auto& subscription : subscriptions)
            subscription.cancel();
    }

    /// Runs all due work of both queues until none is left; returns how many items ran.
    std::size_t settle() {
        std::size_t total = 0;
        // Work of one queue may put work on the other, so rounds repeat until one runs nothing.
        // With 3 and 2 items, then 1 and 0, then none, the result is 6.
        for (;;) {
            std::size_t ran = 0;
            // The join comes before the main queue is drained, so the two queues do not run at the
            // same time and the plain counter ran needs no lock.
            std::thread worker([&] { ran += globalQueue.drain(); });
            worker.join();
            ran += mainQueue.drain();
            if (ran == 0)
                return total;
            total += ran;
        }
    }
    /// Moves the main queue's clock on by `seconds` in steps of 0.05 s, settling at each.
    void advance(double seconds) {
        // Adding 0.05 repeatedly can end a hair below `seconds`; the tolerance prevents an extra
        // step then. Time is rounded up to whole steps: 0.12 takes three and moves the clock by
        // 0.15.
        for (double done = 0; done + 1e-9 < seconds; done += 0.05) {
            // Only the main queue's clock moves. Settling at each small step lets work that
            // becomes due queue its follow-up work at about its own time, not at the end of the
            // whole span.
            mainQueue.advance(0.05);
            settle();
        }
    }

    std::vector<std::string> recordNames() const {
        std::vector<std::string> names;
        for (const auto& record : records)
            names.emplace_back(record->name());
        return names;
    }

    // Members are destroyed in reverse order, so the queues and the factory, declared before the
    // service, outlast this object's reference to it.
    ManualQueue mainQueue;
    ManualQueue globalQueue;
    FixtureWorkflowFactory factory;
    std::shared_ptr<AnalysisContent> content;
    std::shared_ptr<InteractionServiceImpl> service;
    std::vector<std::string> steps;
    std::optional<AnalysisErrorViewModel> lastSheet;
    std::vector<std::shared_ptr<const TrackableEvent>> records;
    int completions = 0;
    std::vector<ordalis::Subscription> subscriptions;
};

} // namespace pelidor::testing
