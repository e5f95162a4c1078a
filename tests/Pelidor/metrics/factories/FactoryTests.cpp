/*
 * Checks the metric factories one by one, along with helpers that reduce lists and paths and the
 * graph of entity dependencies. A factory is asked for the sets of one node at a time, by the
 * node's index in a snapshot, and meanwhile keeps the largest values it has given, so its
 * project-wide set depends on which nodes were asked about before. The edges and component
 * dependency factories need a prepared graph first; without it they give zeros or no set.
 */
#include "Pelidor/metrics/factories/MetricsTestGraphs.h"

#include "metrics/factories/CommonElements.h"
#include "metrics/factories/ContentFactory.h"
#include "metrics/factories/CumulativeComponentDependencyFactory.h"
#include "metrics/factories/EdgesInformationFactory.h"
#include "metrics/factories/InnermostIdentifiers.h"
#include "metrics/records/RadarChartRepresentableMetricSet.h"
#include "metrics/snapshot/EntityDependencyGraph.h"
#include "metrics/snapshot/PreparedGraph.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelidor {
namespace {

using testing::indexOf;
using testing::TestGraph;
using testing::values;

TEST(ContentFactoryTests, CountsDirectAndTotalContentsOfContainers) {
    // C is moved to a framework and so does not count. For M the totals are the groups G and H,
    // the files F.swift and I.swift, and the entities A and B.
    TestGraph test;
    test.add("M", NodeType::module);
    test.add("M/G", NodeType::group);
    test.add("M/G/H", NodeType::group);
    test.add("M/G/H/F.swift", NodeType::sourceFile);
    test.add("M/G/H/F.swift/A", NodeType::entity);
    test.add("M/G/H/F.swift/B", NodeType::entity);
    test.add("M/G/H/F.swift/C", NodeType::entity)->isMovedToFramework = true;
    test.add("M/Inner", NodeType::module);
    test.add("M/Inner/I.swift", NodeType::sourceFile);
    const GraphSnapshot snapshot(test.build());

    struct Case {
        const char* path;
        std::vector<double> direct; // groups, files, entities
        std::vector<double> total;
    } cases[] = {
        {"M/G/H/F.swift", {0, 0, 2}, {0, 0, 2}},
        {"M/G", {1, 0, 0}, {1, 1, 2}},
        // A module below is not counted, its contents are.
        {"M", {1, 0, 0}, {2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ContentFactory factory;
        const auto sets = factory.metricSets(indexOf(snapshot, c.path), snapshot);
        ASSERT_EQ(sets.size(), 1u);
        // The factory returns sets by their base type, and the rows, legend and colours are read
        // through the radar type.
        const auto* radar = dynamic_cast<const RadarChartRepresentableMetricSet*>(sets[0].get());
        ASSERT_NE(radar, nullptr);
        EXPECT_EQ(radar->identifier(), "ContentFactory");
        EXPECT_EQ(radar->sortIndex(), MetricSetSortIndex::contentAll);
        ASSERT_EQ(radar->metricDataSets().size(), 2u);
        std::vector<double> direct, total;
        // The dereference relies on the factory giving a number for each of the three counts,
        // zeros included.
        for (const auto& m : radar->metricDataSets()[0])
            direct.push_back(*m.value);
        for (const auto& m : radar->metricDataSets()[1])
            total.push_back(*m.value);
        EXPECT_EQ(direct, c.direct);
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(radar->legendEntries(),
                  (std::vector<std::string>{"metric_content_chart_legend_direct",
                                            "metric_content_chart_legend_total"}));
        EXPECT_EQ(radar->borderColorHexValues(),
                  (std::vector<std::string>{"#00FF00", "#FF0000", "#0000FF"}));
        EXPECT_EQ(radar->metricDataSets()[0][2].name, "metric_direct_subentities_name");
    }
}

TEST(ContentFactoryTests, EntitiesGetNoSetAndMaximaAreTheLargestTotals) {
    TestGraph test;
    test.add("Big", NodeType::module);
    for (int i = 0; i < 10; ++i)
        test.add("Big/F" + std::to_string(i), NodeType::sourceFile);
    test.add("Small", NodeType::module);
    for (int i = 0; i < 4; ++i)
        test.add("Small/F" + std::to_string(i), NodeType::sourceFile);
    test.add("Small/F0/E", NodeType::entity);
    const GraphSnapshot snapshot(test.build());

    // Both orders are tried, because a maximum must not simply be the value of the node asked
    // about last.
    for (const bool bigFirst : {true, false}) {
        SCOPED_TRACE(bigFirst);
        ContentFactory factory;
        EXPECT_TRUE(factory.metricSets(indexOf(snapshot, "Small/F0/E"), snapshot).empty());
        // Asking about an entity leaves the maxima at zero.
        EXPECT_EQ(values(*factory.projectWideMetricSet()), (std::vector<double>{0, 0, 0}));
        factory.metricSets(indexOf(snapshot, bigFirst ? "Big" : "Small"), snapshot);
        factory.metricSets(indexOf(snapshot, bigFirst ? "Small" : "Big"), snapshot);
        const auto project = factory.projectWideMetricSet();
        EXPECT_EQ(project->sortIndex(), MetricSetSortIndex::content);
        // Each column has its own maximum: the 10 files come from Big, the 1 entity from Small.
        EXPECT_EQ(values(*project), (std::vector<double>{0, 10, 1}));
        const auto* radar = dynamic_cast<const RadarChartRepresentableMetricSet*>(project.get());
        ASSERT_NE(radar, nullptr);
        EXPECT_EQ(radar->legendEntries(),
                  std::vector<std::string>{"metric_content_chart_legend_project"});
        factory.resetProjectMaxima();
        EXPECT_EQ(values(*factory.projectWideMetricSet()), (std::vector<double>{0, 0, 0}));
    }
}

TEST(CommonElementsTests, KeepsWhatEveryListHolds) {
    struct Case {
        const char* name;
        // The result has each element once, in the order of the first list: the last list of the
        // first case, c before b, does not turn b and c around. One empty list empties the result,
        // and having no lists gives an empty result too.
        std::vector<std::vector<std::string>> lists;
        std::vector<std::string> expected;
    } cases[] = {
        {"three lists", {{"a", "b", "c"}, {"b", "c", "d"}, {"c", "b"}}, {"b", "c"}},
        {"no lists", {}, {}},
        {"one list, distinct", {{"a", "b", "a"}}, {"a", "b"}},
        {"an empty list among them", {{"a"}, {}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(commonElements(c.lists), c.expected);
    }
}

TEST(InnermostIdentifiersTests, ReducesByPathNotBySubstring) {
    // A path is dropped when another one continues it after a slash. M goes because of M/H, but
    // M/Cell stays beside M/CellView, where the next character is V, and M/A stays beside X/M/A,
    // which does not begin with it. In B, A, B, A/x the second B is a repeat, and A gives way to
    // A/x.
    struct Case {
        const char* name;
        std::vector<std::string_view> paths;
        std::vector<std::string> expected;
    } cases[] = {
        {"an entity and its containers",
         {"M", "M/H", "M/H/K.swift", "M/H/K.swift/B"},
         {"M/H/K.swift/B"}},
        {"containers after the entity", {"M/H/K.swift/B", "M/H", "M"}, {"M/H/K.swift/B"}},
        {"a name that extends another name", {"M/Cell", "M/CellView"}, {"M/Cell", "M/CellView"}},
        {"a path inside another path", {"M/A", "X/M/A"}, {"M/A", "X/M/A"}},
        {"repeats once, first appearance order", {"B", "A", "B", "A/x"}, {"B", "A/x"}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(innermostIdentifiers(c.paths), c.expected);
    }
}

// Runs an edges factory over every node of a prepared graph.
class EdgesFactoryTest : public ::testing::Test {
protected:
    // Must run before edgesOf(), which looks nodes up in this snapshot. The factory gets a
    // prepared graph over the same snapshot, so an index means the same node in both. The factory
    // itself is kept on a second call, and its maxima with it.
    void prepare(const GraphViewModel& graph) {
        snapshot = std::make_shared<const GraphSnapshot>(graph);
        factory.setCaches(std::make_shared<const PreparedGraph>(snapshot));
    }
    // "incoming count|outgoing count|incoming paths|outgoing paths".
    std::string edgesOf(const std::string& path) {
        const auto sets = factory.metricSets(indexOf(*snapshot, path), *snapshot);
        // Only reports a mismatch, because a fatal assertion cannot be used in a function that
        // returns a value; the check below then keeps the indexing in range.
        EXPECT_EQ(sets.size(), 3u);
        if (sets.size() != 3u)
            return {};
        const auto counts = values(*sets[0]);
        // Cast to int so that to_string() writes 2 and not 2.000000.
        return std::to_string(int(counts[0])) + "|" + std::to_string(int(counts[1])) + "|" +
               sets[1]->metrics()[0].description + "|" + sets[2]->metrics()[0].description;
    }

    std::shared_ptr<const GraphSnapshot> snapshot;
    EdgesInformationFactory factory;
};

TEST_F(EdgesFactoryTest, CountsTheMostSpecificNeighboursOfEveryNodeKind) {
    TestGraph test;
    test.add("M", NodeType::module);
    test.add("M/G", NodeType::group);
    test.add("M/G/F.swift", NodeType::sourceFile);
    test.add("M/G/F.swift/A", NodeType::entity);
    test.add("M/G/F.swift/C", NodeType::entity);
    test.add("M/H", NodeType::group);
    test.add("M/H/K.swift", NodeType::sourceFile);
    test.add("M/H/K.swift/B", NodeType::entity);
    // A dependency also adds edges whose ends are containers, so A is reached from B and from
    // containers of B alike; those count as one neighbour, the innermost.
    test.depend("M/H/K.swift/B", "M/G/F.swift/A");
    test.depend("M/G/F.swift/C", "M/G/F.swift/A");
    prepare(test.build());

    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"M/G/F.swift/A", "2|0|M/H/K.swift/B\nM/G/F.swift/C|"},
        {"M/G/F.swift/C", "0|1||M/G/F.swift/A"},
        {"M/H/K.swift/B", "0|1||M/G/F.swift/A"},
        // C -> A lies wholly inside the group; B -> A comes from outside.
        {"M/G", "1|0|M/H/K.swift/B|"},
        {"M/H", "0|1||M/G/F.swift/A"},
        {"M", "0|0||"},
    };
    // One factory answers for these nodes in turn, which is what builds up the maxima checked
    // below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(edgesOf(c.path), c.expected);
    }
    const auto project = factory.projectWideMetricSet();
    EXPECT_EQ(project->identifier(), "EdgesInformationFactory/numberMetric");
    EXPECT_EQ(project->sortIndex(), MetricSetSortIndex::edgesAll);
    // The 2 incoming belong to A and the 1 outgoing to nodes such as C, so the two maxima come
    // from different nodes.
    EXPECT_EQ(values(*project), (std::vector<double>{2, 1}));
}

TEST_F(EdgesFactoryTest, NamesThatExtendOtherNamesAreSeparateNeighbours) {
    TestGraph test;
    test.add("M", NodeType::module);
    test.add("M/Cell", NodeType::entity);
    test.add("M/CellView", NodeType::entity);
    test.add("M/A", NodeType::entity);
    test.add("X", NodeType::module);
    test.add("X/M", NodeType::group);
    test.add("X/M/A", NodeType::entity);
    test.add("T", NodeType::entity);
    // M contains three of the other sources and gives way to them, and M/A is listed twice, so
    // four of the six remain.
    for (const char* from : {"M", "M/Cell", "M/CellView", "M/A", "X/M/A", "M/A"})
        test.edge(from, "T");
    prepare(test.build());
    EXPECT_EQ(edgesOf("T"), "4|0|M/Cell\nM/CellView\nM/A\nX/M/A|");
    // An end that names no node takes the path-by-path reduction, with the same result.
    test.edge("M/A/Gone", "T");
    test.edge("Nowhere", "T");
    prepare(test.build());
    // M/A now contains another source, M/A/Gone, and gives way to it, while Nowhere joins as well:
    // 4 - 1 + 2 = 5.
    EXPECT_EQ(edgesOf("T"), "5|0|M/Cell\nM/CellView\nX/M/A\nM/A/Gone\nNowhere|");
}

TEST_F(EdgesFactoryTest, EdgesOfNodesMovedToAFrameworkAreLeftOut) {
    TestGraph test;
    test.add("M", NodeType::module);
    test.add("M/A", NodeType::entity);
    test.add("M/Moved", NodeType::entity)->isMovedToFramework = true;
    test.add("M/Plain", NodeType::entity);
    test.edge("M/Moved", "M/A");
    test.edge("M/Plain", "M/A");
    test.edge("M/A", "M/Moved");
    test.edge("M/A", "M/Plain");
    prepare(test.build());
    // There are two edges each way, and the moved node drops out both as a source and as a
    // destination.
    EXPECT_EQ(edgesOf("M/A"), "1|1|M/Plain|M/Plain");

    // The original end counts too: the group's edges carry the moved entity as their end, in
    // either direction.
    TestGraph grouped;
    grouped.add("M", NodeType::module);
    grouped.add("M/A", NodeType::entity);
    grouped.add("M/G", NodeType::group);
    grouped.add("M/G/Moved", NodeType::entity)->isMovedToFramework = true;
    grouped.depend("M/G/Moved", "M/A");
    grouped.depend("M/A", "M/G/Moved");
    prepare(grouped.build());
    // Judged by the direct ends alone, A would still have the group M/G as a neighbour in each
    // direction.
    EXPECT_EQ(edgesOf("M/A"), "0|0||");
}

TEST_F(EdgesFactoryTest, WithoutCachesEveryNodeHasNoNeighbours) {
    TestGraph test;
    test.add("A", NodeType::entity);
    test.add("B", NodeType::entity);
    test.edge("A", "B");
    // This test does not call prepare(), so the factory has no caches when it is asked.
    const GraphSnapshot unprepared(test.build());
    const auto sets = factory.metricSets(indexOf(unprepared, "B"), unprepared);
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(values(*sets[0]), (std::vector<double>{0, 0}));
    EXPECT_EQ(sets[1]->metrics()[0].description, "");
    // The text is present but empty, not missing, so the sets keep their usual shape.
    EXPECT_EQ(sets[1]->metrics()[0].textValue, "");
    EXPECT_EQ(sets[1]->sortIndex(), MetricSetSortIndex::incomingEdges);
    EXPECT_EQ(sets[2]->sortIndex(), MetricSetSortIndex::outgoingEdges);
}

// Asked before the calculation hands it a graph, it gives nothing and its maxima stay zero.
TEST(ComponentDependencyFactoryTests, BeforeAGraphIsSetNoEntityGetsASet) {
    TestGraph test;
    test.add("A", NodeType::entity);
    test.add("B", NodeType::entity);
    // With this edge A would have a dependsOn of 2, so the empty answer comes from the graph not
    // being set and not from a lack of dependencies.
    test.depend("A", "B");
    const GraphSnapshot snapshot(test.build());
    CumulativeComponentDependencyFactory factory;
    EXPECT_TRUE(factory.metricSets(indexOf(snapshot, "A"), snapshot).empty());
    EXPECT_EQ(values(*factory.projectWideMetricSet()), (std::vector<double>{0, 0, 0}));
}

TEST(EntityDependencyGraphTests, OneVertexPerEntityAndEdgesOnlyBetweenEntities) {
    TestGraph test;
    test.add("M", NodeType::module);
    test.add("M/A", NodeType::entity);
    test.add("M/B", NodeType::entity);
    test.edge("M/A", "M/B");
    test.edge("M/A", "M"); // to a module: left out
    test.edge("M/A", "Nowhere");
    auto graph = test.build();
    graph.nodesAsList.push_back(test.node("M/B")); // listed twice
    const auto snapshot = std::make_shared<const GraphSnapshot>(graph);
    const PreparedGraph prepared(snapshot);
    const EntityDependencyGraph dependencies(prepared);
    // A and B: the module has no vertex, and the second listing of B adds none.
    EXPECT_EQ(dependencies.vertexCount(), 2u);
    // A node's index leads to its slot, and the slot to a vertex if the node is an entity; the
    // module M below has a slot but no vertex.
    const auto a = dependencies.vertexOfSlot(prepared.slotOfNode(indexOf(*snapshot, "M/A")));
    ASSERT_TRUE(a);
    // Only B remains of the three edges out of A, since neither the module nor the unknown path is
    // an entity.
    EXPECT_EQ(dependencies.targets(*a).size(), 1u);
    EXPECT_FALSE(dependencies.vertexOfSlot(prepared.slotOfNode(indexOf(*snapshot, "M"))));
}

} // namespace
} // namespace pelidor
