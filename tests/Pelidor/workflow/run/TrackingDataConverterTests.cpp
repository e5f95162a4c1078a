/*
 * Checks the records that the converter derives from the results of an analysis run, one kind of
 * record per phase. The helpers build small project trees, entities and supernodes by hand, and
 * the fixture supplies one converter, a run identifier and a fixed time span. Each test passes
 * these to a make function and compares the counts, name or duration in the record it gets back.
 * The last test needs no converter: it covers equality and cloning of the records themselves.
 */
#include "workflow/run/TrackingDataConverterImpl.h"

#include "usage/MetricsPhaseData.h"

#include <ordalis/model/Module.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace pelidor {
namespace {

using namespace std::chrono_literals;
using Clock = TrackingDataConverter::Clock;
using ordalis::Node;
using ordalis::NodeList;

std::shared_ptr<Node> module(const std::string& name, NodeList children) {
    return Node::module(name, ordalis::Module::ModuleType::analyzed(), "", std::move(children));
}
std::shared_ptr<Node> group(const std::string& name, NodeList children) {
    return Node::group(name, "", std::move(children));
}
std::shared_ptr<Node> file(const std::string& name) {
    return Node::sourceFile(name, "");
}

// Only the number of dependencies matters to these tests, so the targets are made-up names:
// `dependencies` = 2 gives connections from `name` to D0 and D1. The default of 0 leaves the
// entity without connections.
std::shared_ptr<ordalis::CodeEntity> entity(const std::string& name, int dependencies = 0) {
    std::vector<ordalis::DependencyConnection> connections;
    for (int i = 0; i < dependencies; ++i)
        connections.emplace_back(name, "D" + std::to_string(i),
                                 ordalis::StructuralDependencyType::inheritance(),
                                 ordalis::Location());
    return ordalis::CodeEntity::make(name, ordalis::CodeEntityType::class_, "F.swift",
                                     std::move(connections));
}

// A supernode with `entities` and `children`, counted as the conversion counts analysed
// entities; the parent links do not matter here.
SupernodePtr supernode(ordalis::CodeEntityList entities = {},
                       std::vector<SupernodePtr> children = {}) {
    // The connection total is not worked out by the constructor call here, so it is summed and set
    // by hand. It covers the supernode's own entities and not those of its children: entities with
    // 1, 2 and 0 dependencies give 3.
    std::size_t connections = 0;
    for (const auto& entity : entities)
        connections += entity->dependencies().size();
    auto made =
        std::make_shared<Supernode>(entity("S"), std::move(entities), nullptr, SupernodeType::group,
                                    std::nullopt, 1, "S", std::move(children));
    made->childEntityConnections = connections;
    return made;
}

class TrackingDataConverterTest : public ::testing::Test {
protected:
    TrackingDataConverterImpl converter;
    QUuid run = QUuid::createUuid();
    // The end is derived from the start, so the span is exactly 1500 ms, which the records report
    // as 1.5 seconds, however long the test takes.
    Clock::time_point start = Clock::now();
    Clock::time_point end = start + 1500ms;
};

TEST_F(TrackingDataConverterTest, CountsTheProjectTree) {
    AnalysisResult result;
    result.projectStructure = {module("M", {group("G1", {file("a"), file("b"), file("c")}),
                                            group("G2", {file("d"), file("e"), file("f")})})};
    // One entity against six files shows that the entity count comes from this list and not from
    // the tree.
    result.codeEntities = {entity("A")};

    const auto source =
        converter.makeSourceAnalysisPhaseData(result.projectStructure, run, start, end);
    EXPECT_EQ(source.numberOfSourceFiles, 6);
    EXPECT_EQ(source.name(), "SourceAnalysisPhase");
    EXPECT_EQ(source.analysisIdentifier, run);
    EXPECT_DOUBLE_EQ(source.duration, 1.5);

    const auto visualization = converter.makeVisualizationPhaseData(result, run, start, end);
    EXPECT_EQ(visualization.numberOfModules, 1);
    EXPECT_EQ(visualization.numberOfGroups, 2);
    EXPECT_EQ(visualization.numberOfSourceFiles, 6);
    EXPECT_EQ(visualization.numberOfEntities, 1);
    // Maps a depth to the number of nodes found there, with the roots at depth 0: one module, two
    // groups below it, six files below those.
    EXPECT_EQ(visualization.hierarchyDepths,
              (std::map<std::int64_t, std::int64_t>{{0, 1}, {1, 2}, {2, 6}}));
    EXPECT_EQ(visualization.name(), "VisualizationPhase");
}

// The entity count must not depend on the project structure: five entities are reported although
// there is no module, group or file. With no nodes the depth map has no entries at all, rather
// than a zero for depth 0.
TEST_F(TrackingDataConverterTest, EmptyTreeGivesZeroCountsButAllEntities) {
    AnalysisResult result;
    for (const char* name : {"A", "B", "C", "D", "E"})
        result.codeEntities.push_back(entity(name));

    EXPECT_EQ(converter.makeSourceAnalysisPhaseData({}, run, start, end).numberOfSourceFiles, 0);
    const auto visualization = converter.makeVisualizationPhaseData(result, run, start, end);
    EXPECT_EQ(visualization.numberOfEntities, 5);
    EXPECT_EQ(visualization.numberOfModules + visualization.numberOfGroups +
                  visualization.numberOfSourceFiles,
              0);
    EXPECT_TRUE(visualization.hierarchyDepths.empty());
}

// From each root the search goes down while a supernode has exactly one child, and the first one
// with several children is the main group. Its own entities are the nodes and its connection total
// the edges. In the first case the root's entity with 5 dependencies is passed over, and the group
// below gives 3 nodes and 1 + 2 + 0 = 3 edges. A chain that ends in a leaf adds nothing, even
// though its root holds an entity with 4 dependencies.
TEST_F(TrackingDataConverterTest, MainGroupsAreFoundBelowSingleChildren) {
    // Entities with 1, 2 and 0 dependencies in each main group.
    auto groupOfThree = [] {
        // The three empty children make the search stop here; with a single child it would go on
        // past these entities.
        return supernode({entity("A", 1), entity("B", 2), entity("C")},
                         {supernode(), supernode(), supernode()});
    };
    struct Case {
        const char* name;
        std::vector<SupernodePtr> roots;
        std::int64_t nodes;
        std::int64_t edges;
    } cases[] = {
        {"only child is the main group", {supernode({entity("R", 5)}, {groupOfThree()})}, 3, 3},
        {"root with two children", {supernode({entity("A", 4)}, {supernode(), supernode()})}, 1, 4},
        {"chain ending in a leaf",
         {supernode({entity("A", 4)}, {supernode({}, {supernode()})})},
         0,
         0},
        {"entities without dependencies",
         {supernode({entity("A"), entity("B")}, {supernode(), supernode()})},
         2,
         0},
        {"sum over roots", {groupOfThree(), supernode(), groupOfThree()}, 6, 6},
        {"no roots", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Results are added up over the roots: in the "sum over roots" case the two groups give 3
        // + 3 nodes, and the childless root between them gives none.
        const auto record = converter.makePositioningPhaseData(c.roots, run, start, end);
        EXPECT_EQ(record.numberOfMainGroupNodes, c.nodes);
        EXPECT_EQ(record.numberOfMainGroupEdges, c.edges);
        EXPECT_EQ(record.name(), "PositioningPhase");
    }
}

TEST_F(TrackingDataConverterTest, CountsTheGraphAndTheDetectedFrameworks) {
    // The graph stays empty in both cases, so node and edge counts must be 0 whatever frameworks
    // are passed; the two inputs are counted independently.
    const GraphViewModel empty({}, {});
    struct Case {
        const char* name;
        std::map<std::string, std::vector<std::string>> frameworks;
        std::int64_t count;
        std::int64_t entities;
    } cases[] = {
        {"none", {}, 0, 0},
        {"3 and 1", {{"UIKit", {"UIView", "UIColor", "UIFont"}}, {"Combine", {"Just"}}}, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record = converter.makeFrameworksPhaseData(empty, c.frameworks, run, start, end);
        EXPECT_EQ(record.numberOfFrameworks, c.count);
        // The names are summed over the frameworks: 3 for UIKit and 1 for Combine make 4.
        EXPECT_EQ(record.numberOfFrameworkEntities, c.entities);
        EXPECT_EQ(record.numberOfNodes, 0);
        EXPECT_EQ(record.numberOfEdges, 0);
        EXPECT_EQ(record.name(), "FrameworksPhase");
    }
}

// Exact comparison is fine here, as a zero span converts to 0.0 without rounding.
TEST_F(TrackingDataConverterTest, EqualStartAndEndGiveZeroDuration) {
    EXPECT_EQ(converter.makeSourceAnalysisPhaseData({}, run, start, start).duration, 0.0);
    EXPECT_EQ(converter.makePositioningPhaseData({}, run, end, end).eventDuration(), 0.0);
}

TEST(PhaseRecords, CompareByEveryFieldAndCloneAsTheirOwnKind) {
    VisualizationPhaseData a;
    a.hierarchyDepths = {{0, 1}};
    a.analysisIdentifier = QUuid::createUuid();
    VisualizationPhaseData b = a;
    EXPECT_EQ(a, b);
    b.hierarchyDepths[0] = 2;
    EXPECT_NE(a, b);
    // Restores the changed depth first, so that the duration is the only difference in the next
    // comparison.
    b = a;
    b.duration = 0.5;
    EXPECT_NE(a, b);

    MetricsPhaseData metrics;
    metrics.numberOfNodes = 3;
    const auto copy = metrics.clone();
    // Stops the test if the clone is of another kind, before the reference cast below, which would
    // throw on a type mismatch.
    ASSERT_EQ(copy->name(), "MetricsPhase");
    EXPECT_EQ(dynamic_cast<const MetricsPhaseData&>(*copy), metrics);
}

} // namespace
} // namespace pelidor
