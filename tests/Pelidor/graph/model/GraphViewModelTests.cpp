/*
 * Checks the in-memory graph model without any JSON: how identifiers are named, compared and
 * hashed, how adding a sub-node links both sides, when a node is visible, and how a tree is
 * flattened into a list. Trees are built by hand with addSubNode, which changes the parent and the
 * child. A child refers to its parent weakly, so a test must keep the parent alive for as long as
 * it looks at the child. Equality is checked by value on separate objects, and identity by
 * comparing pointers.
 */
#include "graph/model/GraphViewModel.h"

#include "Pelidor/graph/model/GraphTestNodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace pelidor;
using pelidor::testing::ids;
using pelidor::testing::makeNode;

TEST(NodeIdentifier, NameIsTheLastNonEmptyPart) {
    // Empty parts between, before and after slashes are skipped: "A//B/" has the parts A, nothing,
    // B, nothing, so its name is B. A path without a part that is not empty has an empty name.
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"A/B/C", "C"}, {"A//B/", "B"}, {"A/B/", "B"}, {"/", ""},
        {"", ""},       {"///", ""},    {"A", "A"},    {"/A", "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(NodeIdentifier{c.path}.name(), c.name);
    }
}

TEST(NodeIdentifier, ComparesByCanonicalEquivalence) {
    const NodeIdentifier composed{"M/Caf\u00e9"};
    const NodeIdentifier decomposed{"M/Cafe\u0301"};
    EXPECT_EQ(composed, decomposed);
    // Equal ids must have equal hashes, or a hashed container could hold both spellings as two
    // keys.
    EXPECT_EQ(NodeIdentifierHash{}(composed), NodeIdentifierHash{}(decomposed));
    EXPECT_LT(NodeIdentifier{"A/B"}, NodeIdentifier{"A/C"});
    // Upper case sorts before lower case, so the order follows character codes and not the
    // alphabet.
    EXPECT_LT(NodeIdentifier{"Z"}, NodeIdentifier{"a"});
    EXPECT_GE(NodeIdentifier{"A"}, NodeIdentifier{"A"});
}

TEST(NodeViewModel, AddSubNodeLinksTheChild) {
    auto parent = makeNode("M", NodeType::module);
    auto child = makeNode("M/F.swift", NodeType::sourceFile);
    parent->addSubNode(child);
    // Adding the same child again is not filtered out: the list then holds it twice, and callers
    // must avoid repeats themselves.
    parent->addSubNode(child);
    EXPECT_EQ(parent->subNodes.size(), 2u);
    EXPECT_EQ(child->parentViewModel.lock(), parent);
    ASSERT_TRUE(child->parentNodeIdentifier.has_value());
    EXPECT_EQ(child->parentNodeIdentifier->fullPath, "M");
}

TEST(NodeViewModel, IsVisible) {
    // Each case builds a small tree and answers for the node it returns; `owners` keeps the
    // parents alive, as a graph view model would.
    using Owners = std::vector<NodeViewModelPtr>;
    // Together the cases give the rule. A module is visible when at least one sub-node is not
    // hidden, even if that one moved to a framework. An entity must be neither hidden nor moved,
    // and each parent above it must be opened and visible.
    struct Case {
        const char* name;
        std::function<NodeViewModelPtr(Owners&)> build;
        bool visible;
    } cases[] = {
        {"module without sub-nodes", [](Owners&) { return makeNode("M", NodeType::module); },
         false},
        {"module whose sub-nodes are all hidden",
         [](Owners&) {
             auto m = makeNode("M", NodeType::module);
             for (const char* path : {"M/A", "M/B"}) {
                 auto sub = makeNode(path);
                 sub->isHidden = true;
                 m->addSubNode(sub);
             }
             return m;
         },
         false},
        {"module with one shown sub-node that moved to a framework",
         [](Owners&) {
             auto m = makeNode("M", NodeType::module);
             auto sub = makeNode("M/E", NodeType::entity);
             sub->isMovedToFramework = true;
             m->addSubNode(sub);
             return m;
         },
         true},
        {"hidden entity",
         [](Owners&) {
             auto e = makeNode("E", NodeType::entity);
             e->isHidden = true;
             return e;
         },
         false},
        {"entity moved to a framework",
         [](Owners&) {
             auto e = makeNode("E", NodeType::entity);
             e->isMovedToFramework = true;
             return e;
         },
         false},
        {"entity without parent", [](Owners&) { return makeNode("E", NodeType::entity); }, true},
        {"entity in an opened, visible parent",
         [](Owners& owners) {
             // Without this owner the parent would die when the function returns, and the child's
             // link would have expired before isVisible() runs.
             auto parent = owners.emplace_back(makeNode("M/F", NodeType::sourceFile));
             parent->opened = true;
             auto e = makeNode("M/F/E", NodeType::entity);
             parent->addSubNode(e);
             return e;
         },
         true},
        {"entity in a closed parent",
         [](Owners& owners) {
             // Nodes from makeNode start closed, so nothing more is needed for this case.
             auto parent = owners.emplace_back(makeNode("M/F", NodeType::sourceFile));
             auto e = makeNode("M/F/E", NodeType::entity);
             parent->addSubNode(e);
             return e;
         },
         false},
        {"entity whose grandparent is closed",
         [](Owners& owners) {
             auto parent = owners.emplace_back(makeNode("M", NodeType::module));
             // Owned by the sub-node list of `parent`, so the module alone has to be kept in
             // `owners`. The file is opened, which leaves the closed module as the reason for the
             // result.
             auto file = makeNode("M/F", NodeType::sourceFile);
             file->opened = true;
             parent->addSubNode(file);
             auto e = makeNode("M/F/E", NodeType::entity);
             file->addSubNode(e);
             return e;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Owners owners;
        EXPECT_EQ(c.build(owners)->isVisible(), c.visible);
    }
}

TEST(NodeViewModel, EqualityComparesSubNodeIdsButNotTheParentLink) {
    auto a = makeNode("M/G");
    auto b = makeNode("M/G");
    auto parent = makeNode("M", NodeType::module);
    parent->addSubNode(a);
    // Gives `b` the parent id that addSubNode gave `a`, but no link to a parent object.
    b->parentNodeIdentifier = NodeIdentifier{"M"};
    EXPECT_EQ(*a, *b) << "only parentViewModel differs";

    // The list holds copies of the two pointers, so the loop changes the original nodes. `a` gets
    // X then Y, `b` gets Y then X.
    for (auto& node : {a, b}) {
        node->addSubNode(makeNode(node == a ? "M/G/X" : "M/G/Y"));
        node->addSubNode(makeNode(node == a ? "M/G/Y" : "M/G/X"));
    }
    EXPECT_FALSE(*a == *b) << "sub-nodes in another order";

    auto c = makeNode("M/G");
    c->parentNodeIdentifier = NodeIdentifier{"M"};
    c->xDiff = 1.0;
    EXPECT_FALSE(*c == *makeNode("M/G"));
    EXPECT_TRUE(*makeNode("A") < *makeNode("B"));
    // The hash accepts a pointer or a node and looks at the node in both forms, so two separate
    // nodes of equal content agree.
    EXPECT_EQ(NodeViewModelHash{}(makeNode("A")), NodeViewModelHash{}(*makeNode("A")));
}

TEST(AdditionalPadding, TriggersCompareFieldWise) {
    using Side = AdditionalPadding::PaddingSide;
    const AdditionalPadding a(30.0, makeNode("M/A"), Side::left);
    const AdditionalPadding b(30.0, makeNode("M/A"), Side::left);
    EXPECT_EQ(a, b) << "distinct but equal trigger objects";
    // Each of these three differs from `a` in one respect: side, amount or trigger.
    EXPECT_FALSE(a == AdditionalPadding(30.0, makeNode("M/A"), Side::right));
    EXPECT_FALSE(a == AdditionalPadding(31.0, makeNode("M/A"), Side::left));
    EXPECT_FALSE(a == AdditionalPadding(30.0, makeNode("M/B"), Side::left));

    auto withPadding = makeNode("M");
    auto without = makeNode("M");
    // First a padding is compared with none, then with an equal padding held by another pointer.
    withPadding->additionalLeftPadding = std::make_shared<AdditionalPadding>(a);
    EXPECT_FALSE(*withPadding == *without);
    without->additionalLeftPadding = std::make_shared<AdditionalPadding>(b);
    EXPECT_EQ(*withPadding, *without);
}

TEST(GraphViewModel, FlattensSubNodesBeforeTheirDescendants) {
    auto a = makeNode("A"), b = makeNode("B"), a1 = makeNode("A/A1"), a2 = makeNode("A/A2");
    auto x = makeNode("A/A1/X"), y = makeNode("A/A1/X/Y"), b1 = makeNode("B/B1");
    a->addSubNode(a1);
    a->addSubNode(a2);
    a1->addSubNode(x);
    x->addSubNode(y);
    b->addSubNode(b1);

    // The given nodes are not part of the result. A1 and A2 come before X, which lies below A1,
    // but A's whole subtree comes before B1, so this is not level by level across both roots.
    EXPECT_EQ(ids(GraphViewModel::flatten({a, b})), "A/A1 A/A2 A/A1/X A/A1/X/Y B/B1");
    EXPECT_EQ(ids(GraphViewModel::flatten(*a)), "A/A1 A/A2 A/A1/X A/A1/X/Y");
    EXPECT_EQ(ids(GraphViewModel::flatten(*y)), "");

    const GraphViewModel graph({a, b}, {});
    EXPECT_EQ(ids(graph.nodes), "A B");
    // The constructor puts the roots in front of the flattened rest, so index 2 is the first
    // sub-node, A/A1.
    EXPECT_EQ(ids(graph.nodesAsList), "A B A/A1 A/A2 A/A1/X A/A1/X/Y B/B1");
    EXPECT_EQ(graph.nodesAsList[2], a1) << "the same node objects, not copies";
}

TEST(EdgeViewModel, EqualityAndHashingUseAllFourIds) {
    const EdgeViewModel edge{{"A"}, {"B"}, {"A/x"}, {"B/y"}};
    EdgeViewModel other = edge;
    EXPECT_EQ(edge, other);
    EXPECT_EQ(std::hash<EdgeViewModel>{}(edge), std::hash<EdgeViewModel>{}(other));
    // Changes the last of the four ids alone, which must be enough to make the edges differ.
    other.originalDestinationNodeID = NodeIdentifier{"B/z"};
    EXPECT_NE(edge, other);
    // Edges have a direction, so swapped ends are unequal. The extra parentheses keep the macro
    // from splitting its argument at the commas inside the braces.
    EXPECT_NE(edge, (EdgeViewModel{{"B"}, {"A"}, {"A/x"}, {"B/y"}}));
}
