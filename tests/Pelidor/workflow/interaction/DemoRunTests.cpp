/*
 * Checks the demo project that the mock service answers with, then whole demo runs in a
 * RunDocument, and last how a saved document is resumed. A run is started through the document's
 * service, settle() lets the queued work through, and advance() moves the virtual clock on which
 * the demo's tag steps wait. This lets a test look at the document between two steps. Results are
 * read from the content, from the steps and records the document collects, and from the counts its
 * factory keeps.
 */
#include "RunTestSupport.h"

#include "metrics/records/RadarChartRepresentableMetricSet.h"
#include "workflow/analysis/AnalysisServiceMock.h"
#include "workflow/analysis/DemoProject.h"

#include <gtest/gtest.h>

#include <set>

namespace pelidor {
namespace {

using testing::RunDocument;

TEST(AnalysisServiceMock, AnswersEveryPathWithTheDemoProject) {
    AnalysisServiceMock mock(ordalis::Location("MockFile.swift", 0));
    EXPECT_TRUE(mock.allowedFileTypes().empty());
    // An empty path and a made-up one must give the same tree, which shows that the answer does
    // not depend on the path.
    for (const std::string path : {"", "/nowhere/App.xcodeproj"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(mock.targets(path).empty());
        const auto structure = mock.projectStructure(path, "");
        ASSERT_TRUE(structure.ok());
        ASSERT_EQ(structure.value().size(), 1u);
        const auto& root = *structure.value().front();
        EXPECT_EQ(root.value().name(), "App");
        std::vector<std::string> files;
        for (const auto& child : root.children())
            files.push_back(child->value().name());
        EXPECT_EQ(files, (std::vector<std::string>{"ViewController.swift", "Service.swift",
                                                   "Repository.swift"}));
    }
    const auto given = mock.projectStructure("", "").value();
    const AnalysisResult result = mock.analyzeDependencies(given, "");
    ASSERT_EQ(result.projectStructure.size(), 1u);
    // These are pointers, so this compares identity: the result carries a root node of its own,
    // not the one that was handed in.
    EXPECT_NE(result.projectStructure.front(), given.front());
    EXPECT_TRUE(result.codeAnalysisErrors.empty());
    EXPECT_TRUE(result.externalFrameworks.empty());

    std::vector<std::string> text;
    // Turns each entity into "name file:" followed by "origin->dependency type" for each
    // dependency, so that the whole result can be compared at once. An entity without dependencies
    // ends at the colon, and a missing file name would show as "-".
    for (const auto& entity : result.codeEntities) {
        std::string line = entity->name() + " " + entity->filename().value_or("-") + ":";
        for (const auto& dependency : entity->dependencies()) {
            line += " " + dependency.origin + "->" + dependency.dependency + " " +
                    dependency.type.description();
            // The location given to the mock's constructor comes back on each dependency,
            // whichever file its entity is in.
            EXPECT_EQ(dependency.location, ordalis::Location("MockFile.swift", 0));
        }
        EXPECT_TRUE(entity->methodCalls().empty());
        EXPECT_FALSE(entity->unsure());
        text.push_back(line);
    }
    // The indexes follow the order of the list below: 4 is RepositoryProtocol and 1 is
    // ViewController. at() throws if the list is shorter, so a missing entity fails the test
    // instead of reading past the end.
    EXPECT_EQ(result.codeEntities.at(4)->type(), ordalis::CodeEntityType::protocol);
    EXPECT_EQ(result.codeEntities.at(1)->type(), ordalis::CodeEntityType::unknown);
    EXPECT_EQ(text,
              (std::vector<std::string>{
                  "UIViewController ViewController.swift:",
                  "ViewController ViewController.swift: ViewController->UIViewController "
                  "inheritance ViewController->ServiceProtocol unknown",
                  "ServiceProtocol Service.swift:",
                  "ServiceImplementation Service.swift: ServiceImplementation->ServiceProtocol "
                  "inheritance ServiceImplementation->RepositoryProtocol "
                  "aggregation(name: \"repo\")",
                  "RepositoryProtocol Repository.swift:",
                  "RepositoryImplementation Repository.swift: "
                  "RepositoryImplementation->RepositoryProtocol inheritance",
              }));
}

// Returns the first tag with this title, or null if there is none. The pointer is not owning and
// is good only while the content keeps the tag, so callers look the tag up again after the clock
// has moved.
const Tag* tag(const AnalysisContent& content, const std::string& title) {
    for (const auto& candidate : content.tags) {
        if (candidate->title == title)
            return candidate.get();
    }
    return nullptr;
}

TEST(DemoRun, FillsTheDocumentAndPlaysItsStepsOnTheVirtualClock) {
    RunDocument document(std::make_shared<AnalysisContent>(true));
    document.service->startDemoAnalysis();
    // Starting the demo only queues one piece of work, at background quality. The steps below
    // appear once settle() has let it run.
    EXPECT_EQ(document.globalQueue.pendingQualities(),
              std::vector<std::optional<QualityOfService>>{QualityOfService::background});
    document.settle();

    // This has to stop the test on a wrong count, because the range below ends at end() - 1 and
    // back() is read after it.
    ASSERT_EQ(document.steps.size(), 6u);
    EXPECT_EQ(
        std::vector<std::string>(document.steps.begin(), document.steps.end() - 1),
        (std::vector<std::string>{"visualizing", "calculationOfPositioning", "standardFrameworks",
                                  "visualizing", "calculationOfMetrics"}));
    // The last step carries more text after "finished ", so only its beginning is compared. rfind
    // with position 0 can match at the start and nowhere else.
    EXPECT_EQ(document.steps.back().rfind("finished ", 0), 0u);
    EXPECT_EQ(document.records.size(), 6u);
    std::set<QUuid> ids;
    for (const auto& record : document.records)
        ids.insert(record->eventAnalysisIdentifier());
    // The set drops duplicates, so one element left from six records means that they all carry the
    // same identifier. The next checks show that it is the runner's current one.
    EXPECT_EQ(ids.size(), 1u);
    ASSERT_TRUE(document.service->analysisRunner().currentAnalysisProcessUUID());
    EXPECT_EQ(ids,
              std::set<QUuid>{*document.service->analysisRunner().currentAnalysisProcessUUID()});
    EXPECT_EQ(document.completions, 1);
    EXPECT_EQ(document.factory.madeDemos, 1) << "the demo's workflow is the factory's";
    EXPECT_EQ(document.factory.made, 0);

    // The frameworks phase found UIKit already, so its own steps are refused.
    const Tag* uiKit = tag(*document.content, "UIKit");
    ASSERT_NE(uiKit, nullptr);
    EXPECT_FALSE(uiKit->isVisible);
    // Reads the graph anew at each call, so the same lambda serves before and after the step that
    // shows the tag. Titles come in node order and may repeat, as UIViewController does below.
    const auto hiddenTitles = [&document] {
        std::vector<std::string> titles;
        for (const auto& node : document.content->graphViewModel->nodesAsList) {
            if (node->isHidden)
                titles.push_back(node->title);
        }
        return titles;
    };
    // The companion hides the framework node and the entity, in its file and in the framework.
    EXPECT_EQ(hiddenTitles(),
              (std::vector<std::string>{"UIViewController", "UIKit", "UIViewController"}));
    // The clock stops at 0.25 s and then at 0.35 s, on either side of the step at 0.3 s. The empty
    // history at the first stop also shows that the companion tag made by the run itself was not
    // recorded.
    document.advance(0.25);
    EXPECT_TRUE(document.content->history.empty());
    document.advance(0.1);
    ASSERT_EQ(document.content->history.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<ActionType::TagShown>(
        document.content->history.front()->type.value));
    EXPECT_TRUE(tag(*document.content, "UIKit")->isVisible);
    EXPECT_TRUE(hiddenTitles().empty()) << "the step at 0.3 s shows them";

    // Brings the clock to 1.35 s, by which time the remaining steps have played; the empty main
    // queue at the end of the test confirms it.
    document.advance(1.0);
    // Newest first: the ten tag steps after the shown companion.
    std::vector<std::size_t> kinds;
    for (const auto& entry : document.content->history)
        kinds.push_back(entry->type.value.index());
    // The index of a variant alternative depends on the order in which the alternatives are
    // declared. Taking it from a sample value keeps the comparison right if that order changes.
    const std::size_t added = ActionType::Value(ActionType::TagAdded{}).index();
    const std::size_t elements = ActionType::Value(ActionType::TaggedElementsAdded{}).index();
    const std::size_t shown = ActionType::Value(ActionType::TagShown{}).index();
    // Read from the back: the companion is shown, two tags are added with one elements step each,
    // then two more with two steps each. That is 1 + 2 + 2 + 3 + 3 = 11 entries, because each
    // element is added in a step of its own.
    EXPECT_EQ(kinds, (std::vector<std::size_t>{elements, elements, added, elements, elements, added,
                                               elements, added, elements, added, shown}));
    const struct {
        const char* title;
        std::vector<std::string> elements;
    } expected[] = {
        {"Implementations", {".*Implementation"}},
        {"Protocols", {".*Protocol"}},
        {"Repository", {"RepositoryProtocol", "RepositoryImplementation"}},
        {"Service", {"ServiceProtocol", "ServiceImplementation"}},
    };
    for (const auto& want : expected) {
        SCOPED_TRACE(want.title);
        const Tag* made = tag(*document.content, want.title);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->taggedElements, want.elements);
        EXPECT_TRUE(made->isVisible);
    }
    EXPECT_EQ(document.mainQueue.pendingCount(), 0u);
}

// What the program makes is never what its reader refuses: the demo document, with its graph,
// outline, tags, frameworks and history, saves and opens again to the same text.
TEST(DemoRun, TheFinishedDemoDocumentSavesAndOpensAgain) {
    RunDocument document(std::make_shared<AnalysisContent>(true));
    document.service->startDemoAnalysis();
    document.settle();
    // The steps have to be played before saving, or the text would hold neither the demo's own
    // tags nor any history. The assertion below guards against that.
    document.advance(1.5);
    ASSERT_FALSE(document.content->history.empty());
    const auto saved = document.content->toJsonText();
    ASSERT_TRUE(saved.ok()) << saved.error().description();
    const auto reopened = AnalysisContent::fromJsonText(saved.value());
    ASSERT_TRUE(reopened.ok()) << reopened.error().description();
    const auto again = reopened.value()->toJsonText();
    ASSERT_TRUE(again.ok());
    // Comparing the two saved texts covers everything that is written, without needing an equality
    // for each type. A value that is read back changed, or in another order, would make the second
    // text differ.
    EXPECT_EQ(again.value(), saved.value());
}

TEST(DemoRun, WithoutADemoWorkflowNothingHappens) {
    RunDocument document(std::make_shared<AnalysisContent>(true));
    document.factory.givesNone = true;
    document.service->startDemoAnalysis();
    document.settle();
    // The factory counts the request even though it gives nothing, so 1 shows that the service did
    // ask and then stopped, leaving no graph and no run in progress.
    EXPECT_EQ(document.factory.madeDemos, 1);
    EXPECT_TRUE(document.steps.empty());
    EXPECT_TRUE(document.records.empty());
    EXPECT_FALSE(document.content->graphViewModel);
    EXPECT_FALSE(document.service->analysisRunner().analysisInProgress());
    EXPECT_EQ(document.mainQueue.pendingCount(), 0u) << "no demo steps";
}

TEST(DemoRun, StepsAfterTheDocumentHasGoneDoNothing) {
    auto document = std::make_unique<RunDocument>(std::make_shared<AnalysisContent>(true));
    document->service->startDemoAnalysis();
    document->settle();
    // Without waiting steps the rest of the test would pass without proving anything.
    ASSERT_GT(document->mainQueue.pendingCount(), 0u);
    // The steps wait on the queue; the service goes with its window.
    std::weak_ptr<InteractionServiceImpl> weak = document->service;
    document->service.reset();
    // Expiry shows that no waiting step holds a strong pointer to the service. If one did, the
    // service would outlive the reset and the step would still edit the document.
    EXPECT_TRUE(weak.expired());
    // Moves past 0.3 s, when the first step would have been recorded. The queue still runs what is
    // waiting, so the steps must cope with the missing service.
    document->advance(1.3);
    EXPECT_TRUE(document->content->history.empty());
}

// Tells whether any set, project-wide or of a node, is a radar chart. Sets are held as pointers to
// their base type, so the run-time type decides, not the identifier.
bool hasRadarSet(const InformationViewModel& information) {
    const auto radar = [](const MetricSetPtr& set) {
        return dynamic_cast<const RadarChartRepresentableMetricSet*>(set.get()) != nullptr;
    };
    for (const auto& set : information.projectWideMetricSets) {
        if (radar(set))
            return true;
    }
    for (const auto& node : information.nodeInformation) {
        for (const auto& set : node.metricSets) {
            if (radar(set))
                return true;
        }
    }
    return false;
}

TEST(ResumedDocument, AReopenedDocumentGetsItsRadarChartsBack) {
    std::string saved;
    {
        // The first document lives only in this block, so nothing but the saved text can reach the
        // reopened one.
        RunDocument document(testing::fixtureProject("Screens"), "App");
        document.service->startAnalysis();
        document.settle();
        ASSERT_TRUE(document.content->informationViewModel);
        ASSERT_TRUE(hasRadarSet(*document.content->informationViewModel));
        auto text = document.content->toJsonText();
        ASSERT_TRUE(text.ok());
        saved = text.value();
    }
    auto reopened = AnalysisContent::fromJsonText(saved);
    ASSERT_TRUE(reopened.ok());
    RunDocument document(reopened.value());
    ASSERT_TRUE(document.content->informationViewModel);
    // A fresh run has radar sets, but they do not come back with the saved text. This has to hold
    // before resuming, so that the later check can be met only by what resumeDocument() does.
    ASSERT_FALSE(hasRadarSet(*document.content->informationViewModel));
    const Tag* uiKit = tag(*document.content, "UIKit");
    ASSERT_NE(uiKit, nullptr);
    ASSERT_FALSE(uiKit->isVisible);
    // Puts the graph at odds with the tags: UIKit's tag stays hidden while its node is shown.
    // Resuming has to hide the node again, so the last check cannot pass on the state that was
    // loaded.
    for (const auto& node : document.content->graphViewModel->nodesAsList) {
        if (node->title == "UIKit")
            node->isHidden = false;
    }

    document.service->resumeDocument();
    document.settle();

    EXPECT_TRUE(hasRadarSet(*document.content->informationViewModel));
    // Resuming computes metrics again but is not reported as a run, so it leaves neither steps nor
    // records.
    EXPECT_TRUE(document.steps.empty());
    EXPECT_TRUE(document.records.empty());
    // The tags' stored visibility is applied to the graph again.
    for (const auto& node : document.content->graphViewModel->nodesAsList) {
        if (node->title == "UIKit") {
            EXPECT_TRUE(node->isHidden);
        }
    }
}

} // namespace
} // namespace pelidor
