/*
 * Checks how nodes are found by point and by rectangle, and the interval tree beneath that search.
 * The strategy tests build a set of nodes and query it by position, covering edges, nesting,
 * visibility and unusable sizes. The tree tests insert intervals directly, or link them by hand,
 * and check the order of results, the stored maxima, the printed form and very deep chains. A
 * strategy must be built before it is queried, and each build replaces the nodes of the previous
 * one.
 */
#include "views/interaction/AITNodeFindingStrategy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <tuple>
#include <string>
#include <vector>

namespace pelidor {
namespace {

NodeViewModelPtr makeNode(const std::string& name, double x, double y, double width, double height,
                          NodeType type = NodeType::entity, std::int64_t level = 1) {
    return NodeViewModel::create(NodeIdentifier{name}, x, y, 0, 0, width, height, name, type,
                                 level);
}

std::vector<std::string> names(const std::vector<NodeViewModelPtr>& nodes) {
    std::vector<std::string> result;
    for (const auto& node : nodes)
        result.push_back(node->id.fullPath);
    return result;
}

// Turns a miss into the text "none", so hits and misses can be compared in the same way.
std::string nameOf(const NodeViewModelPtr& node) {
    return node ? node->id.fullPath : "none";
}

TEST(AITNodeFindingStrategyTest, PointsOnTheEdgesOfANode) {
    AITNodeFindingStrategy strategy;
    // The node covers x 100 to 200 and y 200 to 250. Points on its left and right edges miss,
    // while points on its top and bottom edges hit. A NaN coordinate finds nothing.
    strategy.build({makeNode("A", 100.0, 200.0, 100.0, 50.0)});
    struct Case {
        QPointF point;
        const char* found;
    } cases[] = {
        {{150.0, 225.0}, "A"},   {{100.0, 225.0}, "none"},   {{200.0, 225.0}, "none"},
        {{150.0, 200.0}, "A"},   {{150.0, 250.0}, "A"},      {{150.0, 250.1}, "none"},
        {{99.9, 225.0}, "none"}, {{150.0, qQNaN()}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x()) + ", " + std::to_string(c.point.y()));
        EXPECT_EQ(nameOf(strategy.node(c.point)), c.found);
    }
}

TEST(AITNodeFindingStrategyTest, RectanglesAreStrictInXAndTouchingInY) {
    AITNodeFindingStrategy strategy;
    // Across x the node must lie strictly inside the rectangle: 99 to 200 fails because the right
    // edges coincide, and 99 to 201 succeeds. Along y it is enough to touch. The last case has
    // negative sizes and normalises to x 99 to 201 and y 200 to 500.
    strategy.build({makeNode("A", 100.0, 200.0, 100.0, 50.0)});
    struct Case {
        QRectF rect;
        std::vector<std::string> found;
    } cases[] = {
        {{100.0, 0.0, 500.0, 500.0}, {}},        // left edge on xPosition
        {{99.0, 0.0, 101.0, 500.0}, {}},         // right edge on the node's right edge
        {{99.0, 0.0, 102.0, 500.0}, {"A"}},      // strictly around
        {{99.0, 250.0, 102.0, 10.0}, {"A"}},     // bottom edge touches the node's top
        {{99.0, 150.0, 102.0, 50.0}, {"A"}},     // top edge touches the node's bottom
        {{99.0, 250.5, 102.0, 10.0}, {}},        // above
        {{201.0, 500.0, -102.0, -300.0}, {"A"}}, // given the other way round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rect.x()) + ", " + std::to_string(c.rect.y()));
        EXPECT_EQ(names(strategy.nodes(c.rect)), c.found);
    }
}

TEST(AITNodeFindingStrategyTest, DeepestVisibleNodeWins) {
    NodeViewModelPtr module = makeNode("M", 0.0, 0.0, 500.0, 500.0, NodeType::module, 1);
    module->opened = true;
    NodeViewModelPtr entity = makeNode("M/E", 100.0, 100.0, 100.0, 100.0, NodeType::entity, 2);
    NodeViewModelPtr other = makeNode("M/F", 300.0, 300.0, 100.0, 100.0, NodeType::entity, 2);
    module->addSubNode(entity);
    module->addSubNode(other);
    AITNodeFindingStrategy strategy;
    strategy.build({module, entity, other});

    // The point lies in both the module and the entity; the entity wins with level 2 over level 1.
    EXPECT_EQ(nameOf(strategy.node({150.0, 150.0})), "M/E");
    // The tree is not rebuilt after this, so visibility has to be read at query time. The hit then
    // falls back to the enclosing module.
    entity->isHidden = true;
    EXPECT_EQ(nameOf(strategy.node({150.0, 150.0})), "M");
    // Hit testing is not filtered by visibility for rectangles.
    EXPECT_EQ(names(strategy.nodes({50.0, 50.0, 200.0, 200.0})), std::vector<std::string>{"M/E"});
}

TEST(AITNodeFindingStrategyTest, EqualStartsReportTheFirstInsertedFirst) {
    AITNodeFindingStrategy strategy;
    strategy.build({makeNode("First", 0.0, 100.0, 100.0, 100.0),
                    makeNode("Second", 0.0, 100.0, 100.0, 100.0)});
    // Both nodes have the same place and level, so only insertion order can decide. An equal start
    // goes into the left subtree, and a parent is visited before its children, which puts the
    // first node in front.
    EXPECT_EQ(names(strategy.nodes({-1.0, 150.0, 102.0, 1.0})),
              (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(nameOf(strategy.node({50.0, 150.0})), "First");
    ASSERT_TRUE(strategy.tree.root);
    EXPECT_TRUE(strategy.tree.root->left);
    EXPECT_FALSE(strategy.tree.root->right);
}

TEST(AITNodeFindingStrategyTest, BuildForgetsThePreviousNodes) {
    AITNodeFindingStrategy strategy;
    strategy.build({makeNode("A", 0.0, 0.0, 100.0, 100.0)});
    strategy.build({makeNode("B", 200.0, 0.0, 100.0, 100.0)});
    EXPECT_EQ(nameOf(strategy.node({50.0, 50.0})), "none");
    EXPECT_EQ(nameOf(strategy.node({250.0, 50.0})), "B");
    strategy.build({});
    EXPECT_EQ(nameOf(strategy.node({250.0, 50.0})), "none");
    EXPECT_TRUE(strategy.nodes({-1e9, -1e9, 2e9, 2e9}).empty());
}

TEST(AITNodeFindingStrategyTest, NodesWithoutAnExtentAreLeftOut) {
    AITNodeFindingStrategy strategy;
    // A negative or infinite height and a null pointer are skipped while building. The query spans
    // y -10 to 190 and would reach all the named nodes, so their absence comes from the build and
    // not from the search.
    strategy.build({makeNode("Negative", 0.0, 0.0, 100.0, -5.0),
                    makeNode("Infinite", 0.0, 0.0, 100.0, qInf()), nullptr,
                    makeNode("Fine", 0.0, 0.0, 100.0, 100.0)});
    EXPECT_EQ(names(strategy.nodes({-1.0, -10.0, 102.0, 200.0})), std::vector<std::string>{"Fine"});
}

TEST(AugmentedIntervalTreeTest, AscendingInsertionMakesAChain) {
    AugmentedIntervalTree<double, int> tree;
    // Rising starts send each new interval to the right and nothing is rebalanced, so the tree
    // becomes a list 20000 deep.
    constexpr int count = 20000;
    for (int index = 0; index < count; ++index)
        tree.insert(std::make_unique<TreeInterval<double, int>>(index, index + 0.5, index));
    EXPECT_EQ(tree.root->max, count - 0.5);
    EXPECT_FALSE(tree.root->left);
    // Intervals are closed. The query 19998 to 19999 meets 19998 to 19998.5 and touches 19999 to
    // 19999.5 at its start, but misses 19997 to 19997.5.
    const auto found = tree.overlapping(QueryInterval<double>(count - 2.0, count - 1.0));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->value, count - 2);
    EXPECT_EQ(found[1]->value, count - 1);
}

TEST(AugmentedIntervalTreeTest, DeepChainsAreWalkedAndFreedWithoutRecursion) {
    // Far deeper than a recursive walk or teardown could go on the stack.
    constexpr int count = 300000;
    AugmentedIntervalTree<int, int> tree;
    // Points at the empty link where the next element belongs. Linking by hand avoids walking the
    // whole chain for each insertion, but then the maximum of each subtree must be set here as
    // well; it is the end of the last interval, count - 1.
    std::unique_ptr<TreeInterval<int, int>>* slot = &tree.root;
    for (int index = 0; index < count; ++index) {
        *slot = std::make_unique<TreeInterval<int, int>>(index, index, index);
        (*slot)->max = count - 1;
        slot = &(*slot)->right;
    }
    // Only the deepest element matches, so the search has to go down the full chain.
    const auto found = tree.overlapping(QueryInterval<int>(count - 1, count + 5));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->value, count - 1);
    std::ostringstream out;
    tree.printTree(out);
    const std::string text = out.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), count);
    // Frees the chain inside the test, since default destruction of nested unique_ptr links would
    // recurse once per element.
    tree.root.reset();
}

TEST(AugmentedIntervalTreeTest, QueryIsPreOrderAndSkipsLowLeftSubtrees) {
    AugmentedIntervalTree<int, std::string> tree;
    // Ordered by start, 20 goes left of 50, 10 goes left of 20 and 70 goes right of 50. The end of
    // 55 under "low" raises that subtree's maximum above its own 30.
    for (auto [start, end, value] : {std::tuple{50, 60, "root"}, std::tuple{20, 30, "low"},
                                     std::tuple{10, 55, "wide"}, std::tuple{70, 80, "high"}})
        tree.insert(std::make_unique<TreeInterval<int, std::string>>(start, end, value));
    EXPECT_EQ(tree.root->max, 80);
    EXPECT_EQ(tree.root->left->max, 55);
    auto values = [&](int start, int end) {
        std::vector<std::string> result;
        for (const auto* element : tree.overlapping(QueryInterval<int>(start, end)))
            result.push_back(element->value);
        return result;
    };
    EXPECT_EQ(values(25, 75), (std::vector<std::string>{"root", "low", "wide", "high"}));
    // The left subtree's maximum of 55 just reaches the query, so it is searched: "low" ends at 30
    // and is passed over, but "wide" below it matches. From 56 on the whole subtree can be
    // skipped.
    EXPECT_EQ(values(55, 55), (std::vector<std::string>{"root", "wide"}));
    EXPECT_EQ(values(56, 65), (std::vector<std::string>{"root"}));
    EXPECT_EQ(values(81, 90), std::vector<std::string>{});
}

TEST(AugmentedIntervalTreeTest, PrintTreeWritesInOrder) {
    AugmentedIntervalTree<int, std::string> tree;
    std::ostringstream empty;
    tree.printTree(empty);
    EXPECT_EQ(empty.str(), "The tree is empty!\n");
    // The larger start goes in first, so the sorted output comes from the walk and not from
    // insertion order.
    tree.insert(std::make_unique<TreeInterval<int, std::string>>(5, 9, "b"));
    tree.insert(std::make_unique<TreeInterval<int, std::string>>(1, 2, "a"));
    std::ostringstream out;
    tree.printTree(out);
    EXPECT_EQ(out.str(), "(start: 1, end: 2), value: a: {max: 2}\n"
                         "(start: 5, end: 9), value: b: {max: 9}\n");
    std::ostringstream query;
    query << QueryInterval<int>(3, 4);
    EXPECT_EQ(query.str(), "(start: 3, end: 4)");
}

TEST(TreeIntervalTest, OrderByStartEqualityWithoutMaxAndChildren) {
    TreeInterval<int, int> a(1, 5, 7);
    TreeInterval<int, int> b(1, 5, 7);
    TreeInterval<int, int> c(2, 3, 7);
    // The maximum depends on what lies below an element in the tree, so it has no part in
    // comparing two intervals.
    b.max = 100;
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(a < c);
    EXPECT_FALSE(c < a);
    EXPECT_FALSE(a < b);
}

} // namespace
} // namespace pelidor
