/*
 * Drives the interaction service through a document whose queued work runs only when a test says
 * so, and checks what reaches the panels and what ends up in the content. A test builds an
 * InteractionDocument, usually attaches the recording panels, calls the service or sends on the
 * calculator's subjects, and then compares the panel log as one line of text. Calls such as
 * presentNodes reach the panels before they return, while calculator events and calls from another
 * thread wait in the queue until runNext, settle or drain. For that reason several tests check the
 * log both before and after the queue runs. Setup steps write to the same log, so it is cleared
 * just before the step under test.
 */
#include "Pelidor/workflow/interaction/InteractionTestDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace pelidor;
using namespace pelidor::testing;

namespace {

// Joins the paths of the highlighted elements in the order of elementsAsList, so the result shows
// order as well as membership. An outline without a highlight gives "".
std::string highlighted(const OutlineViewModel& outline) {
    std::string text;
    for (const auto& element : outline.elementsAsList) {
        if (element->highlighted)
            text += (text.empty() ? "" : " ") + element->path();
    }
    return text;
}

// Puts one space between the parts and gives "" for an empty list, so an expected log of "" means
// that no panel was called.
std::string join(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts)
        text += (text.empty() ? "" : " ") + part;
    return text;
}

// Keeps the order and any duplicates of the paths, and does not check that such a node exists.
std::vector<NodeIdentifier> ids(const std::vector<std::string>& paths) {
    std::vector<NodeIdentifier> result;
    for (const auto& path : paths)
        result.push_back(NodeIdentifier{path});
    return result;
}

TEST(InteractionServiceDelegates, APanelGetsTheCurrentStateAtOnceAndEmptyModelsAreNotStored) {
    InteractionDocument empty(false);
    empty.attachPanels();
    RecordingPanels late;
    // Replaces the panels attached before, so the log of `late` shows what a newly set delegate is
    // handed without any further action.
    empty.service->setProjectStructureServiceDelegate(&late);
    empty.service->setGraphServiceDelegate(&late);
    empty.service->setTagServiceDelegate(&late);
    empty.service->setInformationServiceDelegate(&late);
    // There is no "information" here: setting that delegate hands over nothing by itself when
    // nothing is stored.
    EXPECT_EQ(join(late.log), "outline graph tags");
    ASSERT_TRUE(late.outline);
    EXPECT_TRUE(late.outline->elements.empty());
    ASSERT_TRUE(late.graph);
    EXPECT_TRUE(late.graph->nodesAsList.empty());
    // The empty outline and graph were made for the panel alone. Storing them would make a
    // document without a project look like one with an empty project.
    EXPECT_FALSE(empty.content->projectStructureViewModel);
    EXPECT_FALSE(empty.content->graphViewModel);

    InteractionDocument document;
    RecordingPanels panels;
    document.service->setProjectStructureServiceDelegate(&panels);
    document.service->setGraphServiceDelegate(&panels);
    // Compares pointers: the panel holds the stored outline object itself, not a copy.
    EXPECT_EQ(panels.outline, document.content->projectStructureViewModel);
    // The recording panel keeps its own copy of the graph, so only the sizes are compared.
    EXPECT_EQ(panels.graph->nodesAsList.size(),
              document.content->graphViewModel->nodesAsList.size());
    document.service->setGraphServiceDelegate(nullptr);
    EXPECT_EQ(document.service->graphServiceDelegate(), nullptr);
}

// Continuing a run that has no source result is a programming fault, not a state to recover
// from: the process stops with the message.
TEST(InteractionServiceDeathTest, ContinuingWithoutAnAnalysisResultStops) {
    // The threadsafe style starts the test program anew for the child process instead of only
    // forking, which matters once other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The document is built inside the statement, so it lives in the dying process only. The
    // message is a regular expression, hence the escaped full stop.
    EXPECT_DEATH(
        {
            InteractionDocument document;
            document.service->continueAnalysis();
        },
        "Can't process missing analysis result\\.");
}

TEST(InteractionServicePresenting, HighlightsExactlyThePresentedNodesOutlineFirst) {
    // `first` is presented to set up a state and `second` is the call under test; `highlight` and
    // `log` describe the outcome of `second` alone.
    struct Case {
        const char* name;
        // Decides whether the content has an information model. With the same node presented, the
        // log is "outline information" with one and "outline" without.
        bool storedInformation;
        std::vector<std::string> first;
        std::vector<std::string> second;
        std::string highlight;
        std::string log;
    };
    const Case cases[] = {
        {"one node", true, {}, {"M/x.swift/A"}, "M/x.swift/A", "outline information"},
        {"the previous highlight goes",
         true,
         {"M/x.swift/A"},
         {"M/y.swift", "M/y.swift/D"},
         "M/y.swift M/y.swift/D",
         "outline information"},
        {"an empty list clears every highlight", true, {"M/x.swift/A", "M"}, {}, "", "outline"},
        {"without stored information the panel keeps what it shows",
         false,
         {},
         {"M/x.swift/A"},
         "M/x.swift/A",
         "outline"},
    };
    // A new document for each case keeps highlights and presented nodes from leaking into the next
    // one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InteractionDocument document;
        // Only A and y.swift have entries. In the second case D has none, yet presenting y.swift
        // and D still refreshes the information panel once.
        if (c.storedInformation)
            document.content->informationViewModel =
                InformationViewModel{{{NodeIdentifier{"M/x.swift/A"}, NodeType::entity, {}},
                                      {NodeIdentifier{"M/y.swift"}, NodeType::sourceFile, {}}},
                                     {}};
        document.attachPanels();
        document.service->presentNodes(ids(c.first));
        // Drops what presenting `first` logged, even where that list is empty.
        document.panels.log.clear();
        document.service->presentNodes(ids(c.second));
        EXPECT_EQ(join(document.panels.log), c.log);
        EXPECT_EQ(highlighted(*document.content->projectStructureViewModel), c.highlight);
        // Nothing was queued, so the panels were called within presentNodes itself.
        EXPECT_EQ(document.queue.pendingCount(), 0u);
    }
}

TEST(InteractionServicePresenting, WithoutAnOutlineNothingChanges) {
    InteractionDocument document(false);
    // Information is stored on purpose: the missing outline alone must stop the call, before the
    // panel is refreshed and before the node ids are remembered.
    document.content->informationViewModel = InformationViewModel{};
    document.attachPanels();
    document.service->presentNodes(ids({"M"}));
    EXPECT_TRUE(document.panels.log.empty());
    EXPECT_TRUE(document.service->informationService().currentlyPresentedNodeIds().empty());
}

TEST(InteractionServiceMetrics, EventsSetTheFlagAndRefreshThePanel) {
    // `calculating` is the flag expected after the event, and `storedEmptied` tells whether the
    // stored node information is gone by then.
    struct Case {
        const char* name;
        MetricCalculationEvent event;
        bool calculating;
        bool storedEmptied;
    };
    const Case cases[] = {
        {"started", MetricCalculationEvent::calculationStarted, true, false},
        {"ended clears the flag", MetricCalculationEvent::calculationEnded, false, false},
        {"a failure clears it too",
         {MetricCalculationEvent::calculationFailed, "out of memory"},
         false,
         false},
        {"outdated empties the stored metrics", MetricCalculationEvent::previousMetricsOutdated,
         true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InteractionDocument document;
        // The one stored entry belongs to the node presented below, so a refresh has something to
        // show.
        const NodeInformationViewModel a{NodeIdentifier{"M/x.swift/A"}, NodeType::entity, {}};
        document.content->informationViewModel = InformationViewModel{{a}, {}};
        document.attachPanels();
        document.service->presentNodes(ids({"M/x.swift/A"}));
        // Sets the flag before the event under test. Without this, the two cases that expect false
        // would pass even if the event did nothing.
        document.calculator->events.send(MetricCalculationEvent::calculationStarted);
        document.settle();
        document.panels.log.clear();

        document.calculator->events.send(c.event);
        EXPECT_TRUE(document.panels.log.empty()) << "delivered on the main queue";
        // Runs a single job, so the pending count below also shows that handling the event queued
        // no further work.
        document.queue.runNext();
        EXPECT_EQ(document.service->panelPresenter().calculatingMetrics(), c.calculating);
        EXPECT_EQ(document.queue.pendingCount(), 0u) << "no run, so no metrics phase";
        ASSERT_TRUE(document.content->informationViewModel);
        EXPECT_EQ(document.content->informationViewModel->nodeInformation.empty(), c.storedEmptied);
        // A refresh for the presented node when it has an entry; none for an emptied store.
        EXPECT_EQ(join(document.panels.log), c.storedEmptied ? "" : "information");
        // After the outdated event the panel was not called again, so its model still dates from
        // the setup and says nothing about this event.
        if (!c.storedEmptied) {
            EXPECT_EQ(document.panels.information->calculatingMetrics, c.calculating);
        }
    }
}

TEST(InteractionServiceMetrics, CalculatedMetricsAreMergedIntoTheStoredOnesOrStoredAsTheyCome) {
    // Makes a set with one metric and uses `value` as its date too, so a set with a higher value
    // is also the later one.
    const auto set = [](const std::string& identifier, double value) {
        return std::make_shared<const MetricSet>(identifier, Date{value},
                                                 MetricSetSortIndex::content,
                                                 std::vector<Metric>{{"m", "d", value, {}}});
    };
    const NodeIdentifier a{"M/x.swift/A"};
    const InformationViewModel first{{{a, NodeType::entity, {set("Content", 1)}}}, {}};
    // Holds another set for the same node and adds a project-wide one, so merging has to join
    // entries by node and not just append them.
    const InformationViewModel second{{{a, NodeType::entity, {set("Edges", 2)}}},
                                      {set("Project", 2)}};

    InteractionDocument document;
    // Declared before the subscription whose callback refers to it, so it is destroyed after it.
    std::vector<ContentChange> changes;
    auto subscription = document.content->changeSubject().sink(
        [&](ContentChange change) { changes.push_back(change); });
    document.calculator->values.send(first);
    EXPECT_TRUE(changes.empty()) << "merged on the main queue";
    document.settle();
    ASSERT_TRUE(document.content->informationViewModel);
    // With nothing stored before, the first result is taken over unchanged.
    EXPECT_EQ(*document.content->informationViewModel, first);
    EXPECT_EQ(changes, std::vector<ContentChange>{ContentChange::metrics}) << "to be saved";

    document.calculator->values.send(second);
    document.settle();
    // The newer model is the first argument and the stored one the second.
    EXPECT_EQ(*document.content->informationViewModel, InformationViewModel::make(second, first));
    // A keeps its single entry, which now holds Content from the first result and Edges from the
    // second: 1 + 1 = 2.
    EXPECT_EQ(document.content->informationViewModel->nodeInformation.front().metricSets.size(),
              2u);
}

TEST(InteractionServiceMetrics, ARefreshAskedOffTheMainThreadReachesThePanelThere) {
    InteractionDocument document;
    document.content->informationViewModel =
        InformationViewModel{{{NodeIdentifier{"M"}, NodeType::module, {}}}, {}};
    document.attachPanels();
    // Called from another thread, the refresh is only queued. Joining at once means the thread is
    // finished before the test looks at the log.
    std::thread worker([&] { document.service->panelPresenter().updateInformation(ids({"M"})); });
    worker.join();
    EXPECT_TRUE(document.panels.log.empty());
    RecordingPanels later;
    // Swaps the panel while the refresh is still waiting. A job that had captured the old delegate
    // would call a panel no longer attached.
    document.service->setInformationServiceDelegate(&later);
    document.settle();
    EXPECT_TRUE(document.panels.log.empty());
    ASSERT_TRUE(later.information) << "the delegate is read when the hop runs";
    EXPECT_EQ(later.information->nameString, "M");
}

TEST(InteractionServiceMetrics, WorkQueuedForAServiceThatIsGoneDoesNothing) {
    InteractionDocument document;
    document.content->informationViewModel =
        InformationViewModel{{{NodeIdentifier{"M"}, NodeType::module, {}}}, {}};
    document.attachPanels();
    document.service->presentNodes(ids({"M"}));
    // Empties the queue, so that the two jobs counted at the end are exactly the ones queued
    // below.
    document.settle();
    document.panels.log.clear();
    // Each would reach a panel: the information panel, and the canvas from another thread.
    document.calculator->events.send(MetricCalculationEvent::calculationStarted);
    std::thread worker([&] { document.service->panelPresenter().sendGraph(); });
    worker.join();

    std::weak_ptr<InteractionServiceImpl> weak = document.service;
    // Gives up the document's own reference. Had a queued job held a shared pointer, the service
    // would live on until that job ran.
    document.service.reset();
    EXPECT_TRUE(weak.expired()) << "queued work holds the service only weakly";
    // Both jobs, one for the event and one for the graph, stay in the queue and still run; they
    // find no service and return.
    EXPECT_EQ(document.queue.drain(), 2u);
    EXPECT_TRUE(document.panels.log.empty());
}

TEST(InteractionServiceMenus, TagEntriesOfferUserTagsAndNameThoseHoldingTheSelection) {
    InteractionDocument document;
    document.content->informationViewModel = InformationViewModel{};
    document.service->addFramework("Kit");
    document.service->addTag("Both");
    document.service->addTag("OnlyD");
    // A and D are both in Both and in Kit, but OnlyD holds D alone. This separates tags that hold
    // the whole selection from tags that hold a part of it.
    document.service->addTaggedElements({"A", "D"}, "Both", true);
    document.service->addTaggedElements({"D"}, "OnlyD", true);
    document.service->addTaggedElements({"A", "D"}, "Kit", true);
    document.service->presentNodes(ids({"M/x.swift/A"}));

    // The selection is the presented node A together with the clicked node D. OnlyD lacks A, so it
    // is offered but not chosen, while Kit is chosen but not offered because it belongs to a
    // framework.
    const auto entries = document.service->tagMenuEntries(*document.node("M/y.swift/D"));
    EXPECT_EQ(join(entries.offeredTags), "Both OnlyD");
    auto chosen = entries.chosenTags;
    // Sorted first, so the comparison does not depend on the order of the chosen tags.
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(join(chosen), "Both Kit");

    // No clicked node is involved here, so the titles are those that hold A.
    const auto [names, titles] = document.service->tagNamesOfPresentedNodes();
    EXPECT_EQ(join(names), "A");
    EXPECT_EQ(join(titles), "Both Kit");
}

TEST(InteractionServiceMenus, FrameworkEntriesFollowTheChosenNodes) {
    // `presented` is the selection made beforehand and `node` the one the menu is opened on; the
    // entries answer for both together.
    struct Case {
        const char* name;
        std::vector<std::string> presented;
        std::string node;
        std::string chosen;
        bool enabled;
    };
    // Kit lists only A. Opening the menu on D while A is presented therefore chooses nothing,
    // because D is not in Kit. An unknown node drops out instead, so A alone decides and Kit is
    // chosen.
    const Case cases[] = {
        {"one entity listed by Kit", {}, "M/x.swift/A", "Kit", true},
        {"entities only", {"M/x.swift/A"}, "M/y.swift/D", "", true},
        {"a node outside the graph yields the presented nodes only",
         {"M/x.swift/A"},
         "Elsewhere/Z",
         "Kit",
         true},
        {"no chosen node", {}, "Elsewhere/Z", "", true},
        {"a module disables the entry", {"M/x.swift/A"}, "M", "", false},
        {"a source file disables the entry", {}, "M/y.swift", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InteractionDocument document;
        document.content->informationViewModel = InformationViewModel{};
        document.service->addFramework("Lib");
        document.service->addFramework("Kit");
        // The entity goes in by its plain name "A", while nodes are presented by full path.
        document.service->addFrameworkEntity("A", "Kit");
        document.service->presentNodes(ids(c.presented));
        const auto entries = document.service->frameworkMenuEntries(NodeIdentifier{c.node});
        // Lib is added first but listed second, so the names do not come in the order of adding.
        EXPECT_EQ(join(entries.allNames), "Kit Lib");
        EXPECT_EQ(join(entries.chosenNames), c.chosen);
        EXPECT_EQ(entries.isEnabled, c.enabled);
    }
}

TEST(InteractionServiceMenus, EmptyContentGivesEmptyEntries) {
    InteractionDocument document(false);
    // Made by hand, because this document has no graph in which node() could look one up.
    const auto node = makeNode("M/A", NodeType::entity);
    EXPECT_EQ(document.service->frameworkMenuEntries(node->id), FrameworkMenuEntries{});
    EXPECT_EQ(document.service->tagMenuEntries(*node), TagMenuEntries{});
}

TEST(InteractionServiceCanvas, ContextMenuSelectionShowsThePresentedNodesAndTheNode) {
    InteractionDocument document;
    document.content->informationViewModel = InformationViewModel{};
    document.attachPanels();
    document.service->presentNodes(ids({"M"}));
    document.panels.log.clear();
    const auto file = document.node("M/x.swift");
    document.service->selectForContextMenu(file);
    // Only the canvas is called. The outline and information panels stay as they are, so opening a
    // context menu does not change what is presented.
    EXPECT_EQ(join(document.panels.log), "show");
    // The node presented before comes first and the clicked one is added after it.
    EXPECT_EQ(idsText(document.panels.selected), "M M/x.swift");
    EXPECT_TRUE(document.content->history.empty());
}

TEST(InteractionServiceOpenFlags, SetTheFirstOfThatNameAndNothingElse) {
    InteractionDocument document;
    document.service->addTag("X");
    document.service->addFramework("Kit");
    document.attachPanels();
    // Taken after the tag and the framework were added, so only entries made by the open flags
    // could change it.
    const auto historySize = document.content->history.size();
    document.service->setTagOpen("X", true);
    document.service->setFrameworkOpen("Kit", true);
    // Names that match nothing are ignored without an error.
    document.service->setTagOpen("Nope", true);
    document.service->setFrameworkOpen("Nope", true);
    // Runs anything still queued, so a late panel call or history entry would show in the checks
    // below.
    document.settle();
    EXPECT_TRUE(document.content->tags.front()->isOpen);
    EXPECT_FALSE(document.content->tags.back()->isOpen);
    EXPECT_TRUE(document.content->frameworks.front()->isOpen);
    EXPECT_TRUE(document.panels.log.empty());
    EXPECT_EQ(document.content->history.size(), historySize);
}

TEST(InteractionServiceSearch, HandsFilteredModelsToThePanels) {
    InteractionDocument document;
    document.service->addTag("Alpha");
    document.service->addTag("Beta");
    document.attachPanels();

    // There is no settle before the checks: the filtered rows reach the panel within the call.
    document.service->searchTags("Alp");
    ASSERT_EQ(document.panels.tags.size(), 1u);
    EXPECT_EQ(document.panels.tags.front().name, "Alpha");

    document.service->searchOutline("CImpl");
    ASSERT_TRUE(document.panels.outline);
    // The panel gets a separate outline, so a search leaves the stored one in place.
    EXPECT_NE(document.panels.outline, document.content->projectStructureViewModel);
    // The text matches CImplementation deep in the tree, and what is kept is its root M, the only
    // root.
    EXPECT_EQ(document.panels.outline->elements.size(), 1u);
}

} // namespace
