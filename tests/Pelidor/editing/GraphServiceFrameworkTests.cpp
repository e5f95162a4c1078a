/*
 * Checks how framework columns are added to a project graph, filled with entities, renamed and
 * removed, and what this does to nodes and edges. Most tests start from one small project, act
 * through the service and compare the columns and edges as text. A column has to exist before
 * entities are added to it. Column edges are derived from the project's own edges, so taking an
 * entity or a framework out again must leave exactly the edges from before. Later tests put a
 * written and reread graph into a second service, to show that positions and edges do not depend
 * on what the first service remembered.
 */
#include "editing/GraphServiceImpl.h"

#include "Pelidor/editing/GraphServiceTestGraphs.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

using namespace pelidor;
using namespace pelidor::testing;

namespace {

// M holds x.swift (entities A and C) in column 0 and y.swift (entities B and a second A) in
// column 1. A depends on B and C on A.
struct ProjectGraph {
    ProjectGraph() {
        x = addChild(module, "x.swift", NodeType::sourceFile, 0, 0);
        a = addChild(x, "A", NodeType::entity, 0, 0);
        addChild(x, "C", NodeType::entity, 1, 0);
        y = addChild(module, "y.swift", NodeType::sourceFile, 1, 0);
        addChild(y, "B", NodeType::entity, 0, 0);
        otherA = addChild(y, "A", NodeType::entity, 1, 0);
        // Comes last, once the tree is complete. The middle edge joins the two files and carries
        // the entity pair it stands for as its last two arguments; the other edges stand for
        // themselves.
        fixture.service.setGraphViewModel(GraphViewModel(
            {module}, {makeEdge("M/x.swift/A", "M/y.swift/B"),
                       makeEdge("M/x.swift", "M/y.swift", "M/x.swift/A", "M/y.swift/B"),
                       makeEdge("M/x.swift/C", "M/x.swift/A")}));
    }

    GraphViewModel& graph() { return fixture.graph(); }

    /// Adds the column `name` and moves `entities` into it, in order.
    void addFramework(const std::string& name, const std::vector<std::string>& entities) {
        // The column comes first: addEntities does nothing for a framework that has no column.
        fixture.service.addFrameworkNode(name);
        for (const std::string& entity : entities)
            fixture.service.addEntities(entity, name);
    }
    GraphServiceImpl& service() { return fixture.service; }

    // Searches the nodes now in the graph, so after a removal or a rename it gives null for the
    // old id. The id can differ from the framework's name, as with /M.
    NodeViewModelPtr column(const std::string& id) const {
        for (const NodeViewModelPtr& node : fixture.content->graphViewModel->nodes) {
            if (node->id.fullPath == id)
                return node;
        }
        return nullptr;
    }

    NodeViewModelPtr module = makeNode("M", NodeType::module);
    NodeViewModelPtr x;
    NodeViewModelPtr y;
    NodeViewModelPtr a;
    NodeViewModelPtr otherA;
    ServiceFixture fixture;
};

// The columns of `graph` as "id y" and their entity nodes as "id layer", one per line.
std::string columnsText(const GraphViewModel& graph) {
    std::string text;
    for (const NodeViewModelPtr& node : graph.nodes) {
        // Columns are told from project nodes by their fixed x position. A column F at y 150
        // holding A on layer 0 gives the line "F 150: F/A@0".
        if (node->xPosition != GraphServiceImpl::frameworkNodeXPosition)
            continue;
        text += node->id.fullPath + " " + std::to_string(int(node->yPosition)) + ":";
        for (const NodeViewModelPtr& entityNode : node->subNodes)
            text += " " + entityNode->id.fullPath + "@" + std::to_string(entityNode->yLayer);
        text += "\n";
    }
    return text;
}

TEST(GraphServiceFrameworkTest, ColumnsStackUpwardsAndNeverReuseAPosition) {
    ProjectGraph p;
    p.service().addFrameworkNode("F");
    p.service().addFrameworkNode("G");
    const NodeViewModelPtr f = p.column("F");
    ASSERT_TRUE(f);
    EXPECT_EQ(frameText(*f), "100 150 100 100");
    EXPECT_EQ(f->title, "F");
    EXPECT_EQ(f->type, NodeType::module);
    EXPECT_EQ(f->hierarchyLevel, 1);
    EXPECT_EQ(idsText(p.graph().nodes), "M F G");
    EXPECT_EQ(p.graph().nodesAsList.back(), p.column("G"));

    p.service().removeFrameworkNode("F");
    p.service().addFrameworkNode("H");
    // H goes 150 above the highest column, G at 300. Counting the one column left would give 300
    // again and put H on top of G.
    EXPECT_EQ(columnsText(p.graph()), "G 300:\nH 450:\n");
    EXPECT_EQ(idsText(p.graph().nodes), "M G H");
}

TEST(GraphServiceFrameworkTest, AddingAnEntityMovesEveryNodeOfItsNameAndAddsColumnEdges) {
    ProjectGraph p;
    p.addFramework("F", {"A"});
    EXPECT_TRUE(p.a->isMovedToFramework);
    EXPECT_TRUE(p.otherA->isMovedToFramework);
    EXPECT_EQ(columnsText(p.graph()), "F 150: F/A@0\n");
    const NodeViewModelPtr entityNode = p.column("F")->subNodes[0];
    EXPECT_EQ(entityNode->title, "A");
    EXPECT_EQ(entityNode->type, NodeType::entity);
    EXPECT_EQ(entityNode->hierarchyLevel, 2);
    EXPECT_EQ(p.graph().nodesAsList.back(), entityNode);
    EXPECT_EQ(idsText(p.graph().nodes), "M F"); // the column is closed
    // The first 3 edges are the project's own and are skipped. A stands at an end of two entity
    // edges, and each gives one edge for the entity node and one for the column, so 4 are new. The
    // edge between the files adds none, though its pair names A.
    EXPECT_EQ(edgesText(p.graph().edges, 3), "F/A > M/y.swift/B (F/A > M/y.swift/B)\n"
                                             "F > M/y.swift/B (F/A > M/y.swift/B)\n"
                                             "M/x.swift/C > F/A (M/x.swift/C > F/A)\n"
                                             "M/x.swift/C > F (M/x.swift/C > F/A)\n");
}

TEST(GraphServiceFrameworkTest, TheFrameworkEdgeCountIsWhatAddingTheEntitiesAdds) {
    // A has edges at both ends, B at one, Missing none; the count reads the same cache.
    const std::map<std::string, std::vector<std::string>> frameworks = {{"F", {"A", "Missing"}},
                                                                        {"G", {"B"}}};
    ProjectGraph p;
    const std::size_t before = p.graph().edges.size();
    const std::size_t counted = GraphServiceImpl::frameworkEdgeCount(
        *GraphServiceImpl::projectEdgeCache(p.graph()), frameworks);
    // One cache, taken before the first column edge is added, serves both frameworks, so the edges
    // made for F cannot become input for G.
    const auto cache = GraphServiceImpl::projectEdgeCache(p.graph());
    for (const auto& [framework, entities] : frameworks) {
        p.service().addFrameworkNode(framework);
        for (const std::string& entity : entities)
            p.service().addFrameworkEdges(entity, framework, *cache);
    }
    EXPECT_EQ(counted, p.graph().edges.size() - before);
    // A has 2 project edges, B has 1 and Missing has 0, and each is written twice, for the entity
    // node and for the column: 3 times 2 is 6. The edge from A to B counts for both of its ends.
    EXPECT_EQ(counted, 6u);
}

// A framework named like the module M: its column cannot take the id M, so it takes /M, and its
// entity nodes, their edges and their removal follow the column's id. The graph stays writable.
TEST(GraphServiceFrameworkTest, AColumnNamedLikeAModuleGetsAnIdOfItsOwn) {
    ProjectGraph p;
    const std::string edges = edgesText(p.graph().edges);
    p.addFramework("M", {"A"});
    EXPECT_EQ(columnsText(p.graph()), "/M 150: /M/A@0\n");
    EXPECT_EQ(p.column("/M")->title, "M");
    EXPECT_EQ(edgesText(p.graph().edges, 3), "/M/A > M/y.swift/B (/M/A > M/y.swift/B)\n"
                                             "/M > M/y.swift/B (/M/A > M/y.swift/B)\n"
                                             "M/x.swift/C > /M/A (M/x.swift/C > /M/A)\n"
                                             "M/x.swift/C > /M (M/x.swift/C > /M/A)\n");
    const auto written = p.graph().toJson();
    EXPECT_TRUE(written.ok()) << written.error().description();

    // Removal goes by the framework's name, M, although the column's id is /M. The edges must then
    // match the text taken at the start, so the module M keeps its own.
    p.service().removeFrameworkNode("M");
    EXPECT_EQ(columnsText(p.graph()), "");
    EXPECT_EQ(edgesText(p.graph().edges), edges);
}

TEST(GraphServiceFrameworkTest, AnEntityNoNodeCarriesGetsNoEntityNode) {
    ProjectGraph p;
    p.addFramework("F", {"Ghost"});
    EXPECT_EQ(p.graph().edges.size(), 3u); // the cache has no edge of a node named Ghost
    // Here the entity exists but the framework does not. Nothing may change, and above all A must
    // not be marked as moved, since no column would show it.
    p.service().addEntities("A", "NoSuchFramework");
    EXPECT_EQ(columnsText(p.graph()), "F 150:\n");
    EXPECT_FALSE(p.a->isMovedToFramework);
}

TEST(GraphServiceFrameworkTest, AnEntityAddedToASecondFrameworkStaysInTheFirst) {
    ProjectGraph p;
    p.service().addFrameworkNode("F");
    p.service().addFrameworkNode("G");
    p.service().addEntities("A", "F");
    p.service().addEntities("A", "G");
    // Layers go on counting across columns: A has layer 0 in F and layer 1 in G.
    EXPECT_EQ(columnsText(p.graph()), "F 150: F/A@0\nG 300: G/A@1\n");
    // The node F/A is also titled A, but only project nodes are marked as moved when A is added to
    // G.
    EXPECT_FALSE(p.column("F")->subNodes[0]->isMovedToFramework);
}

TEST(GraphServiceFrameworkTest, RemovingTheEntityAgainRestoresNodesAndEdges) {
    ProjectGraph p;
    const std::string edges = edgesText(p.graph().edges);
    p.service().addFrameworkNode("F");
    // Opened before A is added, so F/A must appear among the shown nodes at once; in a closed
    // column it would not.
    p.service().openNode(*p.column("F"));
    p.service().addEntities("A", "F");
    EXPECT_EQ(idsText(p.graph().nodes), "M F F/A");

    // Taking an entity out needs two calls: the first puts the nodes back and drops F/A, the
    // second removes the column edges.
    p.service().restoreNodes("A", "F");
    p.service().removeFrameworkEntityEdges("A", "F");
    EXPECT_FALSE(p.a->isMovedToFramework);
    EXPECT_FALSE(p.otherA->isMovedToFramework);
    EXPECT_EQ(columnsText(p.graph()), "F 150:\n");
    EXPECT_EQ(idsText(p.graph().nodes), "M F");
    EXPECT_EQ(p.graph().nodesAsList.back(), p.column("F"));
    EXPECT_EQ(edgesText(p.graph().edges), edges);
}

// "Kit/View" is also the end of "UIKit/View", so a comparison by part of the text would remove all
// four edges. The third edge runs from the column Kit itself and goes because of the entity pair
// it carries.
TEST(GraphServiceFrameworkTest, EntityEdgesAreRemovedByWholeIdentifiers) {
    ServiceFixture fixture({}, {makeEdge("Kit/View", "M/a.swift/T"),
                                makeEdge("UIKit/View", "M/a.swift/T"),
                                makeEdge("Kit", "M/a.swift/T", "Kit/View", "M/a.swift/T"),
                                makeEdge("M/a.swift/T", "UIKit", "M/a.swift/T", "UIKit/View")});
    fixture.service.removeFrameworkEntityEdges("View", "Kit");
    EXPECT_EQ(edgesText(fixture.graph().edges),
              "UIKit/View > M/a.swift/T (UIKit/View > M/a.swift/T)\n"
              "M/a.swift/T > UIKit (M/a.swift/T > UIKit/View)\n");
}

TEST(GraphServiceFrameworkTest, RenamingRebuildsTheColumnWithItsEntitiesAndEdges) {
    ProjectGraph p;
    p.addFramework("F", {"A", "B"});
    p.service().openNode(*p.column("F"));
    p.service().renameFrameworkNode("F", "G");

    // The renamed column is a new one: it takes the next position, 300, not the 150 of F, and its
    // layers go on at 2 and 3 after the 0 and 1 used before.
    EXPECT_EQ(columnsText(p.graph()), "G 300: G/A@2 G/B@3\n");
    EXPECT_EQ(idsText(p.graph().nodes), "M G G/A G/B");
    ASSERT_TRUE(p.column("G"));
    EXPECT_TRUE(p.column("G")->opened);
    EXPECT_TRUE(p.a->isMovedToFramework);
    // Project edges are the source here too, so the dependency of A on B gives G/A to the
    // project's B and the project's A to G/B, but no edge between G/A and G/B.
    EXPECT_EQ(edgesText(p.graph().edges, 3), "G/A > M/y.swift/B (G/A > M/y.swift/B)\n"
                                             "G > M/y.swift/B (G/A > M/y.swift/B)\n"
                                             "M/x.swift/C > G/A (M/x.swift/C > G/A)\n"
                                             "M/x.swift/C > G (M/x.swift/C > G/A)\n"
                                             "M/x.swift/A > G/B (M/x.swift/A > G/B)\n"
                                             "M/x.swift/A > G (M/x.swift/A > G/B)\n");
    for (const NodeViewModelPtr& node : p.graph().nodesAsList)
        EXPECT_NE(node->id.fullPath.substr(0, 2), "F/") << node->id.fullPath;
}

TEST(GraphServiceFrameworkTest, RenamingToTheSameNameKeepsTheColumn) {
    ProjectGraph p;
    p.addFramework("F", {"A"});
    const std::string before = columnsText(p.graph()) + edgesText(p.graph().edges);
    p.service().renameFrameworkNode("F", "F");
    // A rebuild would have moved the column from 150 to 300, so the same text shows that nothing
    // was rebuilt.
    EXPECT_EQ(columnsText(p.graph()) + edgesText(p.graph().edges), before);
    EXPECT_TRUE(p.a->isMovedToFramework);
}

TEST(GraphServiceFrameworkTest, RemovingAFrameworkPutsAllItsEntitiesBack) {
    ProjectGraph p;
    const std::string edges = edgesText(p.graph().edges);
    p.addFramework("F", {"A", "B"});
    p.service().removeFrameworkNode("F");
    EXPECT_EQ(columnsText(p.graph()), "");
    // The module, two files and four entities; the column and its two entity nodes are gone from
    // the list as well.
    EXPECT_EQ(p.graph().nodesAsList.size(), 7u);
    EXPECT_FALSE(p.a->isMovedToFramework);
    EXPECT_EQ(edgesText(p.graph().edges), edges);
}

TEST(GraphServiceFrameworkTest, AnOpenedFileGivesUpTheRoomOfAMovedEntity) {
    ProjectGraph p;
    p.service().openNode(*p.module);
    p.service().openNode(*p.x);
    EXPECT_EQ(p.x->width, 410);
    p.addFramework("F", {"A"});
    // With A gone the file is 170 narrower. A is still the first of its subnodes, so subNodes[1]
    // is C, which moves up to the first place at 70 from the file's edge.
    EXPECT_EQ(p.x->width, 240);
    EXPECT_EQ(p.x->subNodes[1]->xPosition, p.x->xPosition + 70);
}

TEST(GraphServiceFrameworkTest, AProjectContainerTitledLikeTheFrameworkGetsNoEntityNode) {
    ProjectGraph p;
    const NodeViewModelPtr group = addChild(p.module, "F", NodeType::group, 2, 0);
    addChild(group, "z.swift", NodeType::sourceFile);
    // The graph is set again because the constructor set it before the group and its file were
    // added to the tree.
    p.service().setGraphViewModel(GraphViewModel({p.module}, p.graph().edges));
    p.service().openNode(*p.module);
    // Opening the module and then the group brings the group among the shown nodes, where a search
    // for the column by its title F would meet it.
    p.service().openNode(*group);
    p.addFramework("F", {"A"});
    EXPECT_EQ(group->subNodes.size(), 1u);
    EXPECT_EQ(columnsText(p.graph()), "F 150: F/A@0\n");
}

// The graph of `p` with columns F (holding A) and G (holding C), written and read again as a
// document would be.
GraphViewModel reopenedWithColumn(ProjectGraph& p) {
    p.addFramework("F", {"A"});
    p.addFramework("G", {"C"});
    auto read = GraphViewModel::fromJsonText(p.graph().toJsonText().value());
    EXPECT_TRUE(read.ok());
    return std::move(read.value());
}

TEST(GraphServiceFrameworkTest, AReopenedDocumentPlacesNewColumnsAboveTheStoredOnes) {
    ProjectGraph p;
    ServiceFixture reopened;
    reopened.service.setGraphViewModel(reopenedWithColumn(p));
    reopened.service.addFrameworkNode("H");
    reopened.service.addEntities("B", "H");
    // The second service never added F or G, so both the height 450 and the layer 2 must come from
    // the graph it was given.
    EXPECT_EQ(columnsText(reopened.graph()), "F 150: F/A@0\nG 300: G/C@1\nH 450: H/B@2\n");
}

TEST(GraphServiceFrameworkTest, AnEmptyProjectModuleDoesNotMoveTheFirstColumn) {
    const NodeViewModelPtr empty = makeNode("Empty", NodeType::module);
    // The module is closed and has no children, yet it stands at a height of 480. Taking the next
    // height from it would put F above 480 and not at 150.
    empty->xPosition = 512;
    empty->yPosition = 480;
    ServiceFixture fixture({empty});
    fixture.service.addFrameworkNode("F");
    EXPECT_EQ(columnsText(fixture.graph()), "F 150:\n");
}

TEST(GraphServiceFrameworkTest, ColumnEdgesOfAReopenedDocumentAreNeverCopied) {
    ProjectGraph p;
    ServiceFixture reopened;
    reopened.service.setGraphViewModel(reopenedWithColumn(p));
    const std::size_t stored = reopened.graph().edges.size();
    reopened.service.addFrameworkNode("H");
    reopened.service.addEntities("B", "H");
    // Only what was added after `stored` is shown. F/A and F also have edges to B in the reread
    // graph; treated as project edges, they would give further ones to H/B and H.
    EXPECT_EQ(edgesText(reopened.graph().edges, stored), "M/x.swift/A > H/B (M/x.swift/A > H/B)\n"
                                                         "M/x.swift/A > H (M/x.swift/A > H/B)\n");
}

TEST(GraphServiceFrameworkTest, TheEdgeCacheHoldsTheProjectEdgesOfTheCurrentGraph) {
    ProjectGraph p;
    p.addFramework("F", {"A"});
    const std::shared_ptr<const EdgeCache> cache = p.service().edgeCache();
    // The same pointer comes back as long as the graph is unchanged, so asking again does not
    // build a new cache.
    EXPECT_EQ(p.service().edgeCache(), cache);
    // The key is the name of the source entity. The column edges made for A are left out, and so
    // is the edge between the two files.
    EXPECT_EQ(edgesText(cache->sourceCache.at("A")), "M/x.swift/A > M/y.swift/B (M/x.swift/A > "
                                                     "M/y.swift/B)\n");
    EXPECT_EQ(cache->sourceCache.count("F"), 0u);

    const NodeViewModelPtr other = makeNode("N", NodeType::module);
    addChild(addChild(other, "q.swift", NodeType::sourceFile), "Q", NodeType::entity);
    // Replaces the graph in the content directly, past setGraphViewModel. The service has to
    // notice this by itself, or it would go on answering with the edges of A.
    p.fixture.content->graphViewModel = GraphViewModel({other}, {makeEdge("N/q.swift/Q", "N")});
    EXPECT_EQ(p.service().edgeCache()->sourceCache.count("A"), 0u);
    EXPECT_EQ(p.service().edgeCache()->sourceCache.count("Q"), 1u);

    p.service().setGraphViewModel(std::nullopt);
    // Without a graph there is still a cache to dereference, only an empty one.
    EXPECT_TRUE(p.service().edgeCache()->sourceCache.empty());
}

} // namespace
