/*
 * Drives the calculator through a manual queue, so that a test decides when a requested
 * calculation runs, and records events and models as one line of text in order of arrival. A
 * request copies the graph at once and waits in the queue; running it sends the start, one model
 * for each factory used, then the end. The last model comes from the component dependency factory
 * whenever that one runs. One test repeats this on a real thread pool, and others check the graph
 * copy that calculations read, down to its edge list and path spelling.
 */
#include "Pelidor/metrics/factories/MetricsTestGraphs.h"

#include "metrics/calculator/MetricsCalculatorImpl.h"
#include "metrics/factories/ContentFactory.h"
#include "metrics/factories/CumulativeComponentDependencyFactory.h"
#include "metrics/records/RadarChartRepresentableMetricSet.h"
#include "metrics/snapshot/PreparedGraph.h"
#include "support/GlobalQueueImpl.h"
#include "support/ManualQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace pelidor {
namespace {

using testing::indexOf;
using testing::TestGraph;
using testing::values;

std::string eventName(const MetricCalculationEvent& event) {
    switch (event.kind) {
    case MetricCalculationEvent::calculationStarted:
        return "started";
    case MetricCalculationEvent::calculationEnded:
        return "ended";
    case MetricCalculationEvent::previousMetricsOutdated:
        return "outdated";
    case MetricCalculationEvent::calculationFailed:
        return "failed(" + event.reason + ")";
    }
    return "?";
}

// A calculator under the queue double, with everything it sends written into `trace`.
class CalculatorTest : public ::testing::Test {
protected:
    CalculatorTest() {
        m_events = calculator.metricsCalculationEvents().sink([this](MetricCalculationEvent e) {
            // The text is appended before the hook is called, so an event stays in the trace even
            // when the hook throws or requests another calculation.
            trace += (trace.empty() ? "" : " ") + eventName(e);
            if (onEvent)
                onEvent(e);
        });
        m_models = calculator.calculatedMetrics().sink([this](const InformationViewModel& model) {
            models.push_back(model);
            // The number in brackets counts node entries, so smallGraph() gives 4, and a model
            // without a project-wide set shows as a question mark.
            const auto& project = model.projectWideMetricSets;
            trace += " " + (project.empty() ? std::string("?") : project[0]->identifier()) + "(" +
                     std::to_string(model.nodeInformation.size()) + ")";
        });
    }

    // The values of the set `identifier` of node `path` in the last published models.
    std::vector<double> valuesOf(const std::string& path, const std::string& identifier) const {
        // Newest first: an older model is looked at only when the newer ones hold no such set for
        // the node. For a path listed twice the first entry that has the set counts, and an
        // unknown path or set gives an empty list.
        for (auto model = models.rbegin(); model != models.rend(); ++model) {
            for (const auto& entry : model->nodeInformation) {
                if (entry.nodeID.fullPath != path)
                    continue;
                for (const auto& set : entry.metricSets) {
                    if (set->identifier() == identifier)
                        return values(*set);
                }
            }
        }
        return {};
    }

    // Declared before the calculator, which is built with it, so the queue is also destroyed after
    // it.
    ManualQueue queue;
    MetricsCalculatorImpl calculator{queue};
    std::string trace;
    std::vector<InformationViewModel> models;
    // Optional hook, called for each event from inside the running calculation.
    std::function<void(MetricCalculationEvent)> onEvent;

private:
    // Declared last, so the subscriptions are destroyed before the trace, models and hook that
    // their callbacks use.
    ordalis::Subscription m_events;
    ordalis::Subscription m_models;
};

// The nodes are listed as M, F.swift, A, B, at indices 0 to 3, which tests below rely on when they
// pick nodes by index. The single dependency makes A reach itself and B, so A has dependsOn 2, CCD
// 2 + 1 = 3 and ACD 3 / 2 = 1.5.
GraphViewModel smallGraph() {
    TestGraph test;
    test.add("M", NodeType::module);
    test.add("M/F.swift", NodeType::sourceFile);
    test.add("M/F.swift/A", NodeType::entity);
    test.add("M/F.swift/B", NodeType::entity);
    test.depend("M/F.swift/A", "M/F.swift/B");
    return test.build();
}

TEST_F(CalculatorTest, EachTypeSendsItsEventsAndOneModelPerFactory) {
    // A complete calculation does the work of the other two in one run, preceded by the notice
    // that earlier metrics are outdated; the other two send no such notice.
    struct Case {
        MetricCalculationType type;
        const char* expected;
    } cases[] = {
        {MetricCalculationType::complete,
         "outdated started ContentFactory(4) EdgesInformationFactory/numberMetric(4) "
         "CumulativeComponentDependencyFactory(4) ended"},
        {MetricCalculationType::initial, "started ContentFactory(4) ended"},
        {MetricCalculationType::additional, "started EdgesInformationFactory/numberMetric(4) "
                                            "CumulativeComponentDependencyFactory(4) ended"},
    };
    const GraphViewModel graph = smallGraph();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        trace.clear();
        calculator.calculate(c.type, graph);
        EXPECT_EQ(trace, ""); // nothing before the queue runs it
        // One entry for one request: the earlier cases were drained and left nothing behind.
        EXPECT_EQ(queue.pendingQualities(),
                  (std::vector<std::optional<QualityOfService>>{QualityOfService::userInitiated}));
        queue.drain();
        EXPECT_EQ(trace, c.expected);
        EXPECT_TRUE(calculator.currentCalculationWorkItem()->hasStarted());
    }
}

TEST_F(CalculatorTest, ASecondRequestBeforeTheFirstStartsReplacesIt) {
    TestGraph one;
    one.add("Only", NodeType::module);
    calculator.calculate(MetricCalculationType::complete, one.build());
    // Taken now, because the second request makes its own work item the current one.
    const auto first = calculator.currentCalculationWorkItem();
    calculator.calculate(MetricCalculationType::initial, smallGraph());
    queue.drain();
    EXPECT_TRUE(first->isCancelled());
    // The replaced request leaves no trace, not even its outdated notice, so that notice is sent
    // when the work runs and not when it is requested. The 4 nodes are those of the second graph.
    EXPECT_EQ(trace, "started ContentFactory(4) ended");
}

TEST_F(CalculatorTest, ARequestDuringARunWaitsForItsEnd) {
    const GraphViewModel graph = smallGraph();
    bool requested = false;
    onEvent = [&](MetricCalculationEvent event) {
        if (event == MetricCalculationEvent::calculationStarted && !requested) {
            // Set before the request, because the second run also sends a start and would
            // otherwise request a third run, and so on without end.
            requested = true;
            calculator.calculate(MetricCalculationType::complete, graph);
            // Cancelling the running one changes nothing.
        }
    };
    calculator.calculate(MetricCalculationType::initial, graph);
    queue.drain();
    // The first run still sends its model and its end, and the second begins only after that, with
    // its own outdated notice.
    EXPECT_EQ(trace, "started ContentFactory(4) ended outdated started ContentFactory(4) "
                     "EdgesInformationFactory/numberMetric(4) "
                     "CumulativeComponentDependencyFactory(4) ended");
}

TEST_F(CalculatorTest, AnEmptyGraphSendsOneEmptyModelPerFactory) {
    calculator.calculate(MetricCalculationType::complete, GraphViewModel());
    queue.drain();
    EXPECT_EQ(trace, "outdated started ContentFactory(0) EdgesInformationFactory/numberMetric(0) "
                     "CumulativeComponentDependencyFactory(0) ended");
    // Without nodes there are no node entries, but the project-wide set is still published.
    for (const auto& model : models)
        EXPECT_EQ(model.projectWideMetricSets.size(), 1u);
}

TEST_F(CalculatorTest, ANodeListedTwiceGetsTwoEntriesPerFactory) {
    auto graph = smallGraph();
    // The list now ends with B twice, at indices 3 and 4, both pointing to one node.
    graph.nodesAsList.push_back(graph.nodesAsList.back());
    calculator.calculate(MetricCalculationType::complete, graph);
    queue.drain();
    ASSERT_EQ(models.size(), 3u);
    for (const auto& model : models) {
        ASSERT_EQ(model.nodeInformation.size(), 5u);
        EXPECT_EQ(model.nodeInformation[3].nodeID, model.nodeInformation[4].nodeID);
    }
    // One vertex: A reaches B once.
    EXPECT_EQ(valuesOf("M/F.swift/A", CumulativeComponentDependencyFactory::identifier),
              (std::vector<double>{2, 3, 1.5}));
}

TEST_F(CalculatorTest, EditingTheGraphDuringARunLeavesItsResultAsItWas) {
    auto graph = smallGraph();
    auto file = graph.nodesAsList[1];
    onEvent = [&](MetricCalculationEvent event) {
        if (event != MetricCalculationEvent::calculationStarted)
            return;
        // The nodes are reached through shared pointers, so these edits hit the very objects the
        // request was made with. Read live, the file would lose A and B from its count, and B
        // would lose its incoming edge.
        for (const auto& node : graph.nodesAsList)
            node->isMovedToFramework = true;
        file->addSubNode(testing::makeNode("M/F.swift/New", NodeType::entity));
        graph.edges.clear();
    };
    calculator.calculate(MetricCalculationType::complete, graph);
    queue.drain();
    // Direct groups, files and entities, then the same three in total: A and B, without New.
    EXPECT_EQ(valuesOf("M/F.swift", ContentFactory::identifier),
              (std::vector<double>{0, 0, 2, 0, 0, 2}));
    EXPECT_EQ(valuesOf("M/F.swift/B", "EdgesInformationFactory/numberMetric"),
              (std::vector<double>{1, 0}));
    EXPECT_EQ(valuesOf("M/F.swift/A", CumulativeComponentDependencyFactory::identifier),
              (std::vector<double>{2, 3, 1.5}));
}

TEST_F(CalculatorTest, OnlyACompleteCalculationResetsTheMaxima) {
    TestGraph big;
    big.add("M", NodeType::module);
    big.add("M/A", NodeType::sourceFile);
    big.add("M/B", NodeType::sourceFile);
    TestGraph small;
    small.add("M", NodeType::module);
    // Index 1 is the file count of the content set, read from whichever model is last at the time
    // of the call.
    auto projectFiles = [&] { return values(*models.back().projectWideMetricSets[0])[1]; };

    calculator.calculate(MetricCalculationType::initial, big.build());
    queue.drain();
    calculator.calculate(MetricCalculationType::initial, small.build());
    queue.drain();
    // The small graph has no files, so the 2 can only be the maximum kept from the first run.
    EXPECT_EQ(projectFiles(), 2.0);
    calculator.calculate(MetricCalculationType::complete, small.build());
    queue.drain();
    models.resize(models.size() - 2); // the content model of the complete calculation
    EXPECT_EQ(projectFiles(), 0.0);
}

// Whatever runs out of room inside a calculation (here a subscriber, at each of its steps) ends
// it with the reason in place of the rest; the next calculation runs as usual.
TEST_F(CalculatorTest, ACalculationThatRunsOutOfRoomFailsWithTheReason) {
    struct Case {
        const char* name;
        std::function<void()> exhaust;
        // Picks the event at which the hook throws; with atFirstModel set it is ignored, and the
        // throw comes from the first model instead.
        MetricCalculationEvent::Kind atEvent;
        bool atFirstModel;
        // The reserve case asks for more elements than a vector can hold, which throws a length
        // error, not a failed allocation. The text after "too large" is the standard library's own
        // message, so its wording depends on the library.
        const char* expected;
    } cases[] = {
        {"out of memory before the start", [] { throw std::bad_alloc(); },
         MetricCalculationEvent::previousMetricsOutdated, false, "outdated failed(out of memory)"},
        {"out of memory at the start", [] { throw std::bad_alloc(); },
         MetricCalculationEvent::calculationStarted, false,
         "outdated started failed(out of memory)"},
        {"a list too long in a factory", [] { std::vector<int>().reserve(std::size_t(-1)); },
         MetricCalculationEvent::calculationEnded, true,
         "outdated started ContentFactory(4) failed(too large: vector::reserve)"},
    };
    const GraphViewModel graph = smallGraph();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        // Cleared before the throw, so that neither the failure event nor the run that follows
        // meets a second exception.
        bool armed = true;
        onEvent = [&](const MetricCalculationEvent& event) {
            if (armed && !c.atFirstModel && event.kind == c.atEvent) {
                armed = false;
                c.exhaust();
            }
        };
        // Subscribed after the fixture's own sink, which has already written ContentFactory(4)
        // when this one throws.
        auto exhaustingModels =
            calculator.calculatedMetrics().sink([&](const InformationViewModel&) {
                if (armed && c.atFirstModel) {
                    armed = false;
                    c.exhaust();
                }
            });
        calculator.calculate(MetricCalculationType::complete, graph);
        queue.drain();
        EXPECT_EQ(trace, c.expected);
        // Ended here because its callback refers to variables of this pass of the loop.
        exhaustingModels.cancel();

        trace.clear();
        // If the failed run still counted as running, this request would wait for its end and the
        // trace would stay empty.
        calculator.calculate(MetricCalculationType::initial, graph);
        queue.drain();
        EXPECT_EQ(trace, "started ContentFactory(4) ended");
    }
}

TEST_F(CalculatorTest, DestroyingTheCalculatorCancelsAPendingCalculation) {
    std::string events;
    {
        // Lives only inside the block, while the queue belongs to the fixture and outlives it with
        // the request still pending.
        MetricsCalculatorImpl other(queue);
        auto subscription = other.metricsCalculationEvents().sink(
            [&](MetricCalculationEvent e) { events += eventName(e); });
        other.calculate(MetricCalculationType::complete, smallGraph());
    }
    // Must find the pending work cancelled; run now, it would work on a calculator that no longer
    // exists.
    queue.drain();
    EXPECT_EQ(events, "");
    EXPECT_EQ(MetricsCalculatorImpl::typesRequiringClear(),
              (std::vector<MetricCalculationType>{MetricCalculationType::initial,
                                                  MetricCalculationType::complete}));
}

// dependsOn, CCD and ACD of each entity, then the three project maxima.
TEST_F(CalculatorTest, ComponentDependencyOfEntityGraphs) {
    // CCD sums, over the entities that an entity reaches including itself, how many each of those
    // reaches; ACD divides the sum by the number reached. In the tree of 7, R reaches 7, A and B
    // reach 3 each and the four leaves 1 each: 7 + 6 + 4 = 17, and 17 / 7 on average. In the cycle
    // both reach 2, which gives 4 and 2.0.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> dependencies;
        // Need not list each entity: ends of dependencies missing from it are still added to the
        // graph, such as L2, which mirrors L1.
        std::map<std::string, std::vector<double>> expected;
        std::vector<double> maxima;
    } cases[] = {
        {"chain",
         {{"A", "B"}, {"B", "C"}},
         {{"A", {3, 6, 2.0}}, {"B", {2, 3, 1.5}}, {"C", {1, 1, 1.0}}},
         {3, 6, 2.0}},
        {"binary tree of 3",
         {{"R", "L1"}, {"R", "L2"}},
         {{"R", {3, 5, 5.0 / 3}}, {"L1", {1, 1, 1}}},
         {3, 5, 5.0 / 3}},
        {"binary tree of 7",
         {{"R", "A"}, {"R", "B"}, {"A", "C"}, {"A", "D"}, {"B", "E"}, {"B", "F"}},
         {{"R", {7, 17, 17.0 / 7}}, {"A", {3, 5, 5.0 / 3}}},
         {7, 17, 17.0 / 7}},
        {"cycle", {{"A", "B"}, {"B", "A"}}, {{"A", {2, 4, 2.0}}, {"B", {2, 4, 2.0}}}, {2, 4, 2.0}},
        {"self-dependency", {{"A", "A"}}, {{"A", {1, 1, 1.0}}}, {1, 1, 1.0}},
        {"alone", {}, {{"A", {1, 1, 1.0}}}, {1, 1, 1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGraph test;
        test.add("M", NodeType::module);
        for (const auto& [path, _] : c.expected)
            test.add("M/" + path, NodeType::entity);
        for (const auto& [from, to] : c.dependencies) {
            // In the tree of 7, B is asked for three times, once as a target and twice as a
            // source; the expected 7 and 17 hold only if it stays one vertex.
            if (!c.expected.contains(from))
                test.add(std::string("M/") + from, NodeType::entity);
            // Without the second condition an unlisted entity that depends on itself would be
            // added once for each end.
            if (!c.expected.contains(to) && std::string(to) != from)
                test.add(std::string("M/") + to, NodeType::entity);
        }
        for (const auto& [from, to] : c.dependencies)
            test.depend(std::string("M/") + from, std::string("M/") + to);
        // Entity names repeat between the cases, and valuesOf() would otherwise fall back on the
        // values of an earlier one.
        models.clear();
        calculator.calculate(MetricCalculationType::complete, test.build());
        queue.drain();
        for (const auto& [path, expected] : c.expected) {
            SCOPED_TRACE(path);
            EXPECT_EQ(valuesOf("M/" + path, CumulativeComponentDependencyFactory::identifier),
                      expected);
        }
        // A module is no entity and gets no component dependency set.
        EXPECT_TRUE(valuesOf("M", CumulativeComponentDependencyFactory::identifier).empty());
        ASSERT_FALSE(models.empty());
        const auto& project = models.back().projectWideMetricSets.at(0);
        EXPECT_EQ(project->sortIndex(), MetricSetSortIndex::ccdAll);
        // The 7 and 17 of the larger tree must not show up in the cases after it, which holds
        // because a complete calculation resets the maxima.
        EXPECT_EQ(values(*project), c.maxima);
    }
}

TEST_F(CalculatorTest, ARecalculationAfterAnEdgeIsAddedEqualsAFreshOne) {
    TestGraph test;
    test.add("M", NodeType::module);
    for (const char* name : {"A", "B", "C", "D"})
        test.add(std::string("M/") + name, NodeType::entity);
    test.depend("M/A", "M/B");
    test.depend("M/C", "M/D");
    calculator.calculate(MetricCalculationType::additional, test.build());
    queue.drain();
    // B now reaches C and D: every value that counted B must grow.
    test.depend("M/B", "M/C");
    const auto changed = test.build();
    calculator.calculate(MetricCalculationType::additional, changed);
    queue.drain();
    // This is the component dependency model, the last of the run; freshModel below ends up with
    // its counterpart because each new model overwrites it.
    const auto recalculated = models.back();

    ManualQueue freshQueue;
    MetricsCalculatorImpl fresh(freshQueue);
    InformationViewModel freshModel;
    auto subscription =
        fresh.calculatedMetrics().sink([&](const InformationViewModel& m) { freshModel = m; });
    fresh.calculate(MetricCalculationType::additional, changed);
    freshQueue.drain();
    EXPECT_EQ(recalculated, freshModel);
    // A reaches 4 entities, B 3, C 2 and D 1, so the sum is 10 and 10 / 4 = 2.5; before the new
    // edge A had 2, 3 and 1.5.
    EXPECT_EQ(valuesOf("M/A", CumulativeComponentDependencyFactory::identifier),
              (std::vector<double>{4, 10, 2.5}));
}

TEST(MetricsCalculatorThreadTests, CalculationsOnThePoolNeverOverlapAndTheLastOneWins) {
    GlobalQueueImpl pool;
    MetricsCalculatorImpl calculator(pool);
    std::string trace;
    InformationViewModel last;
    // Written from pool threads without a lock, which works only as long as calculations do not
    // overlap. Outdated and failed events add nothing.
    auto events = calculator.metricsCalculationEvents().sink([&](MetricCalculationEvent e) {
        trace += e == MetricCalculationEvent::calculationStarted ? "("
                 : e == MetricCalculationEvent::calculationEnded ? ")"
                                                                 : "";
    });
    auto models =
        calculator.calculatedMetrics().sink([&](const InformationViewModel& m) { last = m; });
    TestGraph test;
    test.add("M", NodeType::module);
    test.add("M/E0", NodeType::entity);
    for (int i = 1; i <= 20; ++i) {
        // The graph changes between requests, as the main thread's edits would.
        test.add("M/E" + std::to_string(i), NodeType::entity);
        test.depend("M/E" + std::to_string(i), "M/E" + std::to_string(i - 1));
        // May replace the request before it if that one has not started, so the number of runs
        // varies and only the alternation of starts and ends is checked.
        calculator.calculate(MetricCalculationType::complete, test.build());
    }
    // The trace and the last model may be read only once the pool can no longer write them.
    pool.waitForDone();
    ASSERT_FALSE(trace.empty());
    for (std::size_t i = 0; i < trace.size(); ++i)
        EXPECT_EQ(trace[i], i % 2 == 0 ? '(' : ')') << trace;
    // M and E0 to E20 make 22 nodes, so the result of an older request would show as a shorter
    // list. E20 stands at index 21 and reaches 21 entities; the sum 21 + 20 + ... + 1 is 231, and
    // 231 / 21 = 11.
    ASSERT_EQ(last.nodeInformation.size(), 22u);
    // The chain E20 -> ... -> E0 of the last request.
    EXPECT_EQ(values(*last.nodeInformation[21].metricSets.at(0)),
              (std::vector<double>{21, 231, 11}));
}

TEST(GraphSnapshotTests, ASubNodeCycleIsCutAndSharedNodesAreCopiedOnce) {
    auto a = testing::makeNode("A", NodeType::group);
    auto b = testing::makeNode("A/B", NodeType::group);
    a->addSubNode(b);
    b->subNodes.push_back(a); // never made by the model, but must not hang a calculation
    GraphViewModel graph;
    graph.nodes = {a};
    graph.nodesAsList = {a, b, b, nullptr};
    const GraphSnapshot snapshot(graph);
    EXPECT_EQ(snapshot.nodes().size(), 2u);
    // Here a is node 0 and b node 1. The repeated b keeps its second place in the list, while the
    // null pointer is dropped.
    EXPECT_EQ(snapshot.nodesAsList(), (std::vector<std::size_t>{0, 1, 1}));
    EXPECT_EQ(snapshot.descendants(0), std::vector<std::size_t>{1});
    // The link from b back to a closes the cycle and is the one left out.
    EXPECT_TRUE(snapshot.nodes()[1].subNodes.empty());
    b->subNodes.clear(); // break the cycle so that the nodes are freed
}

TEST(GraphSnapshotTests, EdgesKeepEachPathOnceAndOutliveEditsOfTheGraph) {
    TestGraph test;
    test.add("M", NodeType::module);
    test.add("M/A", NodeType::entity);
    test.add("M/B", NodeType::entity);
    test.depend("M/A", "M/B");
    test.edge("Gone", "M/A");
    auto graph = test.build();
    const GraphSnapshot snapshot(graph);
    const GraphSnapshot nodesOnly(graph, GraphSnapshot::Contents::nodesOnly);
    // Changing the path strings as well as the list shows that the snapshot has its own copies of
    // both.
    for (auto& edge : graph.edges)
        edge.sourceNodeID.fullPath += "/Edited";
    graph.edges.clear();

    // Paths are numbered by first appearance: the first edge brings M/A and M/B, the edges to and
    // from the container bring M, and the last one brings Gone, which is kept though it names no
    // node.
    EXPECT_EQ(snapshot.edgePaths(), (std::vector<std::string>{"M/A", "M/B", "M", "Gone"}));
    std::vector<std::string> edges;
    for (const auto& edge : snapshot.edges()) {
        const auto& paths = snapshot.edgePaths();
        edges.push_back(paths[edge.source] + ">" + paths[edge.destination] + " (" +
                        paths[edge.originalSource] + ">" + paths[edge.originalDestination] + ")");
    }
    EXPECT_EQ(edges, (std::vector<std::string>{"M/A>M/B (M/A>M/B)", "M/A>M (M/A>M/B)",
                                               "M>M/B (M/A>M/B)", "Gone>M/A (Gone>M/A)"}));
    EXPECT_TRUE(nodesOnly.edges().empty());
    EXPECT_TRUE(nodesOnly.edgePaths().empty());
    EXPECT_EQ(nodesOnly.nodes().size(), snapshot.nodes().size());
}

TEST(GraphSnapshotTests, ALargeEdgeListCopiedInPartsKeepsEveryEdgeInOrder) {
    // Enough edges to be copied on several threads, in parts of unequal ends; each edge's four
    // ids tell its place in the list, so a part copied to the wrong place or twice shows.
    const std::vector<NodeIdentifier> ids = {NodeIdentifier{"A"}, NodeIdentifier{"B"},
                                             NodeIdentifier{"C"}, NodeIdentifier{"D"},
                                             NodeIdentifier{"E"}};
    constexpr std::size_t count = 1'200'007;
    std::vector<EdgeViewModel> edges;
    edges.reserve(count);
    // The ids are the lowest four digits of i in base 5, lowest first: i = 137 gives 2, 2, 0, 1,
    // that is C, C, A, B. The pattern repeats after 625 edges, and the odd count leaves a
    // remainder when split into 2, 4 or 8 parts.
    for (std::size_t i = 0; i < count; ++i)
        edges.push_back({ids[i % 5], ids[i / 5 % 5], ids[i / 25 % 5], ids[i / 125 % 5]});
    const GraphSnapshot snapshot(GraphViewModel({}, edges));

    ASSERT_EQ(snapshot.edges().size(), count);
    std::vector<std::string> paths(snapshot.edgePaths().begin(), snapshot.edgePaths().end());
    // Mismatches are counted, so a wrong copy gives one failure message instead of up to 1.2
    // million.
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& edge = snapshot.edges()[i];
        wrong += paths[edge.source] != ids[i % 5].fullPath ||
                 paths[edge.destination] != ids[i / 5 % 5].fullPath ||
                 paths[edge.originalSource] != ids[i / 25 % 5].fullPath ||
                 paths[edge.originalDestination] != ids[i / 125 % 5].fullPath;
    }
    EXPECT_EQ(wrong, 0u);
}

TEST(GraphSnapshotTests, AnEdgePathSpelledOtherwiseStillFindsItsNode) {
    TestGraph test;
    test.add("M", NodeType::module);
    test.add("M/\u00e9", NodeType::entity); // precomposed
    test.add("M/B", NodeType::entity);
    test.edge("M/B", "M/e\u0301"); // decomposed
    const auto snapshot = std::make_shared<const GraphSnapshot>(test.build());
    const PreparedGraph prepared(snapshot);
    const std::size_t slot = prepared.slotOfNode(indexOf(*snapshot, "M/\u00e9"));
    // The lookup is canonical, so the decomposed end leads to the slot of the precomposed node,
    // while the snapshot keeps the edge's own spelling.
    EXPECT_EQ(prepared.edgesInto(slot), std::vector<std::size_t>{0});
    EXPECT_EQ(snapshot->edgePaths()[snapshot->edges()[0].destination], "M/e\u0301");
}

TEST_F(CalculatorTest, OnlyCalculationsThatReadEdgesCopyThemAndEditsAfterwardsChangeNothing) {
    struct Case {
        MetricCalculationType type;
        bool copiesEdges;
    } cases[] = {
        {MetricCalculationType::initial, false},
        {MetricCalculationType::additional, true},
        {MetricCalculationType::complete, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        models.clear();
        auto graph = smallGraph();
        const std::size_t edgeCount = graph.edges.size();
        // The copy must be made inside this call, since the queue has not run yet when the edits
        // below change the graph.
        calculator.calculate(c.type, graph);
        // The main thread goes on editing before the calculation has run.
        for (auto& edge : graph.edges)
            edge.destinationNodeID.fullPath = "M/F.swift/A";
        // Index 3 is B. Read live, it would drop out of the file's entities, and the redirected
        // edges would leave it without an incoming one.
        graph.nodesAsList[3]->isMovedToFramework = true;
        queue.drain();
        EXPECT_EQ(calculator.nodesCache()->snapshot().edges().size(),
                  c.copiesEdges ? edgeCount : 0u);
        // The initial calculation publishes no edge values and the additional one no content
        // values, so each check is made only where its set exists.
        if (c.copiesEdges) {
            EXPECT_EQ(valuesOf("M/F.swift/B", "EdgesInformationFactory/numberMetric"),
                      (std::vector<double>{1, 0}));
        }
        if (c.type != MetricCalculationType::additional) {
            EXPECT_EQ(valuesOf("M/F.swift", ContentFactory::identifier),
                      (std::vector<double>{0, 0, 2, 0, 0, 2}));
        }
    }
}

} // namespace
} // namespace pelidor
