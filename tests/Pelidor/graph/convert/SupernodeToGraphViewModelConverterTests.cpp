/*
 * Turns small supernode trees into graphs and checks the identity, nesting, place and dependency
 * edges of what comes out. The shared project tree is linked by hand, run through the converter,
 * and flattened to text, so that one comparison covers order, parents and positions together. Each
 * edge carries the pair it joins and the pair of entities that caused it, and the edge tests need
 * both to tell apart links that join the same two containers. Root positions are random, so those
 * are checked only for range and repetition, while the mapping from a step to a coordinate is
 * checked with fixed steps.
 */
#include "graph/convert/SupernodeToGraphViewModelConverterImpl.h"

#include "graph/model/GraphConstants.h"
#include "graph/model/RandomValue.h"

#include "Pelidor/graph/convert/SupernodeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace pelidor {
namespace {

using testing::addSupernode;
using testing::makeEntity;

// M { G { F.swift: E -> T, E2 }, H.swift: T }
struct Project {
    // Members are initialised in declaration order, and each supernode needs its parent to exist
    // already, so the order here cannot be changed freely. It also fixes the tree order: G is
    // appended to M before H.swift.
    SupernodePtr module = addSupernode(nullptr, "M", SupernodeType::module);
    SupernodePtr group = addSupernode(module, "G", SupernodeType::group);
    SupernodePtr file = addSupernode(group, "F.swift", SupernodeType::sourcefile,
                                     {makeEntity("E", {"T"}), makeEntity("E2")});
    SupernodePtr otherFile =
        addSupernode(module, "H.swift", SupernodeType::sourcefile, {makeEntity("T")});
};

// One line per node of `nodesAsList`: id, type, level, column, layer, title, parent, sub-nodes.
std::string nodesText(const GraphViewModel& graph) {
    std::string text;
    for (const auto& node : graph.nodesAsList) {
        text += node->id.fullPath + " " + std::string(rawValue(node->type)) + " " +
                std::to_string(node->hierarchyLevel) + " " + std::to_string(node->xColumn) + "," +
                std::to_string(node->yLayer) + " '" + node->title + "' ^" +
                (node->parentNodeIdentifier ? node->parentNodeIdentifier->fullPath : "-") + " [";
        for (const auto& child : node->subNodes)
            text += (text.back() == '[' ? "" : " ") + child->id.fullPath;
        text += "]\n";
    }
    return text;
}

// "source>destination (originalSource>originalDestination)" per edge, sorted.
std::set<std::string> edgesText(const std::vector<EdgeViewModel>& edges) {
    // The set drops repeats and order. The original ends are part of the text because M>M arises
    // both from E's link to T and from its link to E2; without them the two would merge.
    std::set<std::string> text;
    for (const auto& edge : edges) {
        text.insert(edge.sourceNodeID.fullPath + ">" + edge.destinationNodeID.fullPath + " (" +
                    edge.originalSourceNodeID.fullPath + ">" +
                    edge.originalDestinationNodeID.fullPath + ")");
    }
    return text;
}

TEST(SupernodeToGraphViewModelConverterTest, NodesNestLikeTheSupernodes) {
    Project project;
    // Places are looked up by the child's name, with x read as the column and y as the layer, so
    // H.swift at (0, 1) prints as "0,1".
    project.module->childPositioning = Positioning{{"G", QPointF(1, 0)}, {"H.swift", {0, 1}}};
    // E is not placed: it falls back to column 0, layer 0, like the children of G (no
    // positioning at all).
    project.file->childPositioning = Positioning{{"E2", QPointF(1, 2)}};

    auto graph = SupernodeToGraphViewModelConverterImpl().convert({project.module});

    // The list is neither breadth-first nor plain depth-first: the children of a node are added
    // together, then each child is descended into in turn. That is why T on level 3 comes after E
    // and E2 on level 4.
    EXPECT_EQ(nodesText(graph), "M module 1 0,0 'M' ^- [M/G M/H.swift]\n"
                                "M/G group 2 1,0 'G' ^M [M/G/F.swift]\n"
                                "M/H.swift sourceFile 2 0,1 'H.swift' ^M [M/H.swift/T]\n"
                                "M/G/F.swift sourceFile 3 0,0 'F.swift' ^M/G "
                                "[M/G/F.swift/E M/G/F.swift/E2]\n"
                                "M/G/F.swift/E entity 4 0,0 'E' ^M/G/F.swift []\n"
                                "M/G/F.swift/E2 entity 4 1,2 'E2' ^M/G/F.swift []\n"
                                "M/H.swift/T entity 3 0,0 'T' ^M/H.swift []\n");
    ASSERT_EQ(graph.nodes.size(), 1u);
    EXPECT_TRUE(rootPositionRange.contains(graph.nodes[0]->xPosition));
    EXPECT_TRUE(rootPositionRange.contains(graph.nodes[0]->yPosition));
    for (const auto& node : graph.nodesAsList) {
        SCOPED_TRACE(node->id.fullPath);
        EXPECT_EQ(node->width, defaultNodeWidth);
        EXPECT_EQ(node->height, defaultNodeHeight);
        EXPECT_FALSE(node->opened);
        // Only the root gets a random position; nodes below it stay at 0 and carry their place in
        // column and layer alone.
        if (node != graph.nodes[0]) {
            EXPECT_EQ(node->xPosition, 0.0);
            EXPECT_EQ(node->yPosition, 0.0);
            EXPECT_EQ(node->parentViewModel.lock()->id, node->parentNodeIdentifier);
        }
    }
}

TEST(SupernodeToGraphViewModelConverterTest, ASourceFileShowsOnlyItsEntities) {
    Project project;
    addSupernode(project.file, "Stray", SupernodeType::group);
    // The null parent does not shorten the identifier: the path is taken from the supernode, so E
    // is still M/G/F.swift/E. Stray is a real child of the file, yet the count stays at the two
    // entities.
    auto node = SupernodeToGraphViewModelConverterImpl().makeNode(*project.file, nullptr);
    ASSERT_EQ(node->subNodes.size(), 2u);
    EXPECT_EQ(node->subNodes[0]->id.fullPath, "M/G/F.swift/E");
}

TEST(SupernodeToGraphViewModelConverterTest, RootsArePlacedApartAtRandom) {
    Project first;
    Project second;
    second.module = addSupernode(nullptr, "N", SupernodeType::module);
    SupernodeToGraphViewModelConverterImpl converter;
    auto graph = converter.convert({first.module, second.module});
    auto again = converter.convert({first.module, second.module});

    ASSERT_EQ(graph.nodes.size(), 2u);
    // Two conversions of two roots with two coordinates each make 2 * 2 * 2 = 8 values, which must
    // all differ. Converting twice with one converter also shows that positions are not kept from
    // the first run.
    std::set<double> coordinates;
    for (const auto* each : {&graph, &again}) {
        for (const auto& root : each->nodes) {
            EXPECT_TRUE(rootPositionRange.contains(root->xPosition));
            EXPECT_TRUE(rootPositionRange.contains(root->yPosition));
            coordinates.insert({root->xPosition, root->yPosition});
        }
    }
    // Eight draws from 2^53 + 1 values: a repeat means the source is not random.
    EXPECT_EQ(coordinates.size(), 8u);
}

TEST(SecureRandomTest, StepsCoverTheClosedRange) {
    // The end points are practically never drawn, so they are reached through explicit steps: 0
    // gives 400 and the last step gives 600. Three quarters of the way is 400 + 0.75 * 200 = 550.
    EXPECT_EQ(valueInRange(rootPositionRange, 0), 400.0);
    EXPECT_EQ(valueInRange(rootPositionRange, rangeSteps / 2), 500.0);
    EXPECT_EQ(valueInRange(rootPositionRange, rangeSteps), 600.0);
    EXPECT_EQ(valueInRange(rootPositionRange, rangeSteps / 4 * 3), 550.0);
    for (int draw = 0; draw < 1000; ++draw)
        ASSERT_TRUE(rootPositionRange.contains(randomValue(rootPositionRange)));
}

// The source climbs in the outer loop and the destination in the inner one, each starting with the
// full path. Four source levels and three destination levels therefore give 12 pairs, and pairs of
// a path with itself are kept. An empty path on either side has no levels and gives no pairs.
TEST(SupernodeToGraphViewModelConverterTest, AncestorPathPairs) {
    struct Case {
        const char* source;
        const char* destination;
        std::vector<std::string> pairs; // "source>destination", in order
    } cases[] = {
        {"M/G/F.swift/E",
         "M/H.swift/T",
         {"M/G/F.swift/E>M/H.swift/T", "M/G/F.swift/E>M/H.swift", "M/G/F.swift/E>M",
          "M/G/F.swift>M/H.swift/T", "M/G/F.swift>M/H.swift", "M/G/F.swift>M", "M/G>M/H.swift/T",
          "M/G>M/H.swift", "M/G>M", "M>M/H.swift/T", "M>M/H.swift", "M>M"}},
        {"M/A", "M/A", {"M/A>M/A", "M/A>M", "M>M/A", "M>M"}},
        // Going up keeps the slashes before a part: they tell a repeated path from the first.
        {"/M//A/", "B", {"/M//A/>B", "/M>B"}},
        {"M//G/F", "M", {"M//G/F>M", "M//G>M", "M>M"}},
        {"/", "B", {"/>B"}},
        {"", "B", {}},
        {"A", "", {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(std::string(testCase.source) + " to " + testCase.destination);
        auto edges = SupernodeToGraphViewModelConverterImpl::ancestorPathPairs(
            testCase.source, testCase.destination);
        std::vector<std::string> pairs;
        for (const auto& edge : edges) {
            pairs.push_back(edge.sourceNodeID.fullPath + ">" + edge.destinationNodeID.fullPath);
            EXPECT_EQ(edge.originalSourceNodeID.fullPath, testCase.source);
            EXPECT_EQ(edge.originalDestinationNodeID.fullPath, testCase.destination);
        }
        EXPECT_EQ(pairs, testCase.pairs);
    }
}

// The counts are products of path depths: E to T is 4 * 3 = 12, E to E2 is 4 * 4 = 16, and both
// together are 28.
TEST(SupernodeToGraphViewModelConverterTest, EdgesJoinEveryPairOfAncestors) {
    struct Case {
        const char* title;
        std::vector<std::string> dependenciesOfE;
        std::size_t edgeCount;
    } cases[] = {
        {"one dependency", {"T"}, 12},
        {"a name named twice gives its edges once", {"T", "T"}, 12},
        {"unknown names give nothing", {"String", "Missing"}, 0},
        // E2 lives in F.swift itself: E's own file and containers pair with it too.
        {"a sibling in the same file", {"E2"}, 16},
        {"two targets", {"T", "E2"}, 28},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.title);
        Project project;
        ordalis::CodeEntityList entities = project.file->childEntities;
        entities[0] = makeEntity("E", testCase.dependenciesOfE);
        // The tree below the module shares this file object, so the new list is seen when the walk
        // starts from the module.
        project.file->childEntities = std::move(entities);
        auto edges = SupernodeToGraphViewModelConverterImpl().makeEdges({project.module});
        EXPECT_EQ(edges.size(), testCase.edgeCount);
        EXPECT_EQ(edgesText(edges).size(), edges.size()) << "duplicates";
    }

    Project project;
    auto edges = SupernodeToGraphViewModelConverterImpl().convert({project.module}).edges;
    // E is the only entity here with a dependency, so the edges of the whole graph are exactly the
    // pairs for E and T.
    auto expected = edgesText(
        SupernodeToGraphViewModelConverterImpl::ancestorPathPairs("M/G/F.swift/E", "M/H.swift/T"));
    EXPECT_EQ(edgesText(edges), expected);
}

TEST(SupernodeToGraphViewModelConverterTest, ANameInTwoFilesResolvesToTheFirstInTreeOrder) {
    Project project;
    addSupernode(project.module, "Later.swift", SupernodeType::sourcefile, {makeEntity("T")});
    auto second = addSupernode(nullptr, "N", SupernodeType::module);
    addSupernode(second, "U.swift", SupernodeType::sourcefile, {makeEntity("U", {"T"})});

    auto edges = SupernodeToGraphViewModelConverterImpl().makeEdges({project.module, second});
    std::set<std::string> destinations;
    for (const auto& edge : edges) {
        // E also depends on T, so its edges are filtered out by original source. The 3 * 3 edges
        // that U causes share one original destination, which leaves a single entry in the set.
        if (edge.originalSourceNodeID.fullPath == "N/U.swift/U")
            destinations.insert(edge.originalDestinationNodeID.fullPath);
    }
    EXPECT_EQ(destinations, std::set<std::string>{"M/H.swift/T"});
}

} // namespace
} // namespace pelidor
