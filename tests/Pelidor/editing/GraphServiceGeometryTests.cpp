/*
 * Checks where the graph service puts nodes when they are opened, closed, toggled or dragged, and
 * how containers are resized around them. Nodes get a grid cell (column, layer), are handed to a
 * service, edited, and compared as "x y width height" text. Most expected numbers follow from
 * three sizes: a closed node is 100 by 100, neighbouring cells stand 70 apart, and a container
 * leaves 70 on each side, so one closed sub-node gives 240 and two in a row give 410. The tests
 * keep shared pointers to the nodes the service changes and read the results from them directly.
 */
#include "editing/GraphServiceImpl.h"

#include "editing/GraphUserActions.h"
#include "graph/model/Enclosing.h"

#include "Pelidor/editing/GraphServiceTestGraphs.h"

#include <gtest/gtest.h>

#include <cmath>

#include <optional>
#include <string>
#include <vector>

using namespace pelidor;
using namespace pelidor::testing;

namespace {

// Each number is cut to an int toward zero, so the expected texts stay short but a fraction goes
// unnoticed. A missing rectangle gives "none", which no real rectangle can produce.
std::string rectText(const std::optional<QRectF>& rect) {
    if (!rect)
        return "none";
    return std::to_string(int(rect->x())) + " " + std::to_string(int(rect->y())) + " " +
           std::to_string(int(rect->width())) + " " + std::to_string(int(rect->height()));
}

// The result runs from the smallest to the largest edge of all inputs: in case "two" x spans 0 to
// 60 and y spans -20 to 10, hence 60 by 30. A negative size is turned round first, so x 100 with
// width -50 covers 50 to 100. A zero-sized rectangle still contributes its corner and stretches
// the result to (40, 40), whereas QRectF::united would skip a null rectangle.
TEST(EnclosingTest, SpansTheRectanglesInStandardForm) {
    struct Case {
        const char* name;
        std::vector<QRectF> rects;
        const char* expected;
    } cases[] = {
        {"empty", {}, "none"},
        {"one", {QRectF(10, 20, 30, 40)}, "10 20 30 40"},
        {"two", {QRectF(0, 0, 10, 10), QRectF(50, -20, 10, 10)}, "0 -20 60 30"},
        {"negative size flipped", {QRectF(100, 100, -50, -20)}, "50 80 50 20"},
        {"empty rectangle counts", {QRectF(0, 0, 10, 10), QRectF(40, 40, 0, 0)}, "0 0 40 40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rectText(enclosing(c.rects)), c.expected);
    }
}

// One row of the table below, filled in by position, so the field order has to match the braces in
// the cases. Trailing fields may be left out, as the hidden sub-nodes do, whose frames are not
// checked.
struct SubNode {
    const char* name;
    std::int64_t column;
    std::int64_t layer;
    bool hidden = false;
    double xDiff = 0.0;
    double yDiff = 0.0;
    const char* expected = nullptr; // frame after opening; not checked when null
};

// With two layers, layer 1 takes y 70 and layer 0 follows at 70 + 100 + 70 = 240; B in column 1
// gets x 240 by the same sum. Diffs are added to the cell's position unless the container has a
// single sub-node. A hidden sibling is enough to lift that exception: A lands at 70 + 10, 70 + 5,
// and the container is refitted to start at 10, 5.
TEST(GraphServiceGeometryTest, OpeningPlacesSubNodesFromTheirGridCellsAndFitsTheContainer) {
    struct Case {
        const char* name;
        QPointF position;
        std::vector<SubNode> subNodes;
        const char* container;
    } cases[] = {
        {"a single sub-node ignores its diffs",
         {10, 20},
         {{"A", 0, 0, false, 15, -5, "80 90 100 100"}},
         "10 20 240 240"},
        {"two layers: the larger index sits lowest",
         {0, 0},
         {{"A", 0, 0, false, 0, 0, "70 240 100 100"},
          {"B", 1, 0, false, 0, 0, "240 240 100 100"},
          {"C", 0, 1, false, 0, 0, "70 70 100 100"}},
         "0 0 410 410"},
        {"a hidden layer takes no room",
         {0, 0},
         {{"A", 0, 0, false, 0, 0, "70 70 100 100"},
          {"B", 1, 0, false, 0, 0, "240 70 100 100"},
          {"C", 0, 1, true}},
         "0 0 410 240"},
        {"a hidden left neighbour takes no width",
         {0, 0},
         {{"A", 0, 0, true},
          {"B", 1, 0, false, 0, 0, "70 240 100 100"},
          {"C", 0, 1, false, 0, 0, "70 70 100 100"}},
         "0 0 240 410"},
        {"a hidden sibling still counts against the one-sub-node rule",
         {0, 0},
         {{"A", 0, 0, false, 10, 5, "80 75 100 100"}, {"B", 1, 0, true}},
         "10 5 240 240"},
        {"every sub-node hidden",
         {30, 40},
         {{"A", 0, 0, true}, {"B", 1, 0, true}},
         "30 40 100 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NodeViewModelPtr container = makeNode("M", NodeType::module);
        container->xPosition = c.position.x();
        container->yPosition = c.position.y();
        std::vector<NodeViewModelPtr> subNodes;
        for (const SubNode& s : c.subNodes) {
            subNodes.push_back(addChild(container, s.name, NodeType::entity, s.column, s.layer));
            // Hiding and diffs have to be in place before openNode, because it works out the
            // frames from them.
            subNodes.back()->isHidden = s.hidden;
            subNodes.back()->xDiff = s.xDiff;
            subNodes.back()->yDiff = s.yDiff;
        }
        ServiceFixture fixture({container});
        fixture.service.openNode(*container);
        // Fitting can move the container as well as enlarge it, since it is placed 70 outside its
        // visible sub-nodes. With none visible it keeps its position and its 100 by 100, although
        // it is open.
        EXPECT_EQ(frameText(*container), c.container);
        for (std::size_t i = 0; i < subNodes.size(); ++i) {
            if (c.subNodes[i].expected) {
                EXPECT_EQ(frameText(*subNodes[i]), c.subNodes[i].expected) << c.subNodes[i].name;
            }
        }
        // Hidden sub-nodes are listed too: hiding takes away their room in the layout, not their
        // place in the list.
        EXPECT_EQ(fixture.graph().nodes.size(), 1 + subNodes.size());
    }
}

// Layers 0 and 2^60 are placed as direct neighbours, at y 240 and y 70. A layout that looped or
// allocated for each index between them would not finish, so positions must come from the layers
// that hold nodes.
TEST(GraphServiceGeometryTest, SparseLayerNumbersCostNothing) {
    const NodeViewModelPtr container = makeNode("M", NodeType::module);
    addChild(container, "A", NodeType::entity, 0, 0);
    addChild(container, "B", NodeType::entity, 0, std::int64_t{1} << 60);
    ServiceFixture fixture({container});
    fixture.service.openNode(*container);
    EXPECT_EQ(frameText(*container->subNodes[0]), "70 240 100 100");
    EXPECT_EQ(frameText(*container->subNodes[1]), "70 70 100 100");
}

// P holds A (column 0, layer 1, bottom left), S (column 0, layer 0, dragged 300 to the right)
// and N (column 1, layer 0, a container with one sub-node), so that S lies right of N.
struct DraggedSiblingGraph {
    // The fixture starts empty, so the graph is handed over here, once the children exist. The
    // diff of S is set before P opens and puts it at 70 + 300 = 370, past N at 240.
    DraggedSiblingGraph() {
        addChild(parent, "A", NodeType::entity, 0, 1);
        sibling = addChild(parent, "S", NodeType::entity, 0, 0);
        sibling->xDiff = 300;
        node = addChild(parent, "N", NodeType::group, 1, 0);
        addChild(node, "X", NodeType::entity);
        fixture.service.setGraphViewModel(GraphViewModel({parent}, {}));
        fixture.service.openNode(*parent);
    }

    NodeViewModelPtr parent = makeNode("P", NodeType::module);
    NodeViewModelPtr sibling;
    NodeViewModelPtr node;
    ServiceFixture fixture;
};

// N grows from 100 to 240, so S to its right is pushed by the difference of 140: its xDiff goes
// from 300 to 440 and its x from 370 to 510. P then encloses x 70 to 610 and y 70 to 480, which
// with 140 of margin makes 680 by 550. Closing must take back the same 140, or S would drift
// further with each open and close.
TEST(GraphServiceGeometryTest, OpeningThenClosingBesideADraggedSiblingReturnsTheSibling) {
    DraggedSiblingGraph g;
    EXPECT_EQ(frameText(*g.sibling), "370 240 100 100");
    EXPECT_EQ(frameText(*g.node), "240 240 100 100");
    const std::string parentBefore = frameText(*g.parent);

    toggleNode(g.fixture.service, *g.node);
    EXPECT_EQ(frameText(*g.node), "240 240 240 240");
    EXPECT_EQ(g.sibling->xDiff, 440);
    EXPECT_EQ(frameText(*g.sibling), "510 240 100 100");
    EXPECT_EQ(frameText(*g.parent), "0 0 680 550");

    toggleNode(g.fixture.service, *g.node);
    EXPECT_EQ(g.sibling->xDiff, 300);
    EXPECT_EQ(frameText(*g.sibling), "370 240 100 100");
    EXPECT_EQ(frameText(*g.parent), parentBefore);
    EXPECT_EQ(idsText(g.fixture.graph().nodes), "P P/A P/S P/N");
}

// A second pass over an open node would list X again and push S by another 140, taking its xDiff
// to 580.
TEST(GraphServiceGeometryTest, OpeningAnOpenedNodeAddsNoDuplicatesAndDoesNotShiftAgain) {
    DraggedSiblingGraph g;
    g.fixture.service.openNode(*g.node);
    const std::string nodes = idsText(g.fixture.graph().nodes);
    const std::string frames = frameText(*g.sibling) + " | " + frameText(*g.parent);
    g.fixture.service.openNode(*g.node);
    g.fixture.service.openNode(*g.node);
    EXPECT_EQ(idsText(g.fixture.graph().nodes), nodes);
    EXPECT_EQ(nodes, "P P/A P/S P/N P/N/X");
    EXPECT_EQ(frameText(*g.sibling) + " | " + frameText(*g.parent), frames);
    EXPECT_EQ(g.sibling->xDiff, 440);
}

TEST(GraphServiceGeometryTest, ToggleLeavesALeafAloneAndClosesTheWholeSubtree) {
    const NodeViewModelPtr module = makeNode("M", NodeType::module);
    const NodeViewModelPtr group = addChild(module, "G", NodeType::group);
    const NodeViewModelPtr file = addChild(group, "F.swift", NodeType::sourceFile);
    const NodeViewModelPtr entity = addChild(file, "E", NodeType::entity);
    ServiceFixture fixture({module});

    toggleNode(fixture.service, *entity);
    EXPECT_FALSE(entity->opened);
    EXPECT_EQ(idsText(fixture.graph().nodes), "M");

    // Each container adds 140 of margin to what it holds: E is 100, F.swift 240, G 380 and M 520.
    // Opening an inner node therefore has to refit all its ancestors.
    toggleNode(fixture.service, *module);
    toggleNode(fixture.service, *group);
    toggleNode(fixture.service, *file);
    EXPECT_EQ(idsText(fixture.graph().nodes), "M M/G M/G/F.swift M/G/F.swift/E");
    EXPECT_EQ(frameText(*module), "0 0 520 520"); // fitted three levels deep

    toggleNode(fixture.service, *module);
    EXPECT_EQ(idsText(fixture.graph().nodes), "M");
    // The inner containers must lose their opened flag and size as well. Otherwise G would still
    // claim to be open while its sub-nodes are absent from the list.
    for (const NodeViewModelPtr& node : {module, group, file}) {
        EXPECT_FALSE(node->opened) << node->id.fullPath;
        EXPECT_EQ(node->width, 100);
        EXPECT_EQ(node->height, 100);
    }
}

// P holds A (column 0) and B (column 1) in one layer, opened: A at 70, B at 240.
struct TwoSiblingGraph {
    TwoSiblingGraph() {
        a = addChild(parent, "A", NodeType::entity, 0, 0);
        b = addChild(parent, "B", NodeType::entity, 1, 0);
        fixture.service.setGraphViewModel(GraphViewModel({parent}, {}));
        fixture.service.openNode(*parent);
    }

    // Closes and reopens P so that its sub-nodes are placed afresh from cells, diffs and padding.
    // The size is read first because closing resets it to 100 by 100, while shiftSiblings is given
    // the size from before.
    void relayout() {
        const double width = parent->width;
        const double height = parent->height;
        fixture.service.closeNode(*parent);
        fixture.service.shiftSiblings(*parent, true, width, height);
        fixture.service.openNode(*parent);
    }

    NodeViewModelPtr parent = makeNode("P", NodeType::module);
    NodeViewModelPtr a;
    NodeViewModelPtr b;
    ServiceFixture fixture;
};

TEST(GraphServiceGeometryTest, DraggingTheLeftmostNodeLeftMakesALeftPaddingAndBackRemovesIt) {
    TwoSiblingGraph g;
    EXPECT_EQ(frameText(*g.parent), "0 0 410 240");

    // P follows A to 40 - 70 = -30 and widens by 30, so its right edge stays at 410. In a later
    // layout A gets -30 + 70 from its cell, -30 from its diff and 30 from the padding, which is 40
    // again; without the padding A would slip to 10 and B to 210.
    g.fixture.service.moveNodes({g.a}, QPointF(-30, 0));
    EXPECT_EQ(frameText(*g.a), "40 70 100 100");
    EXPECT_EQ(frameText(*g.parent), "-30 0 440 240");
    ASSERT_TRUE(g.parent->additionalLeftPadding);
    EXPECT_EQ(g.parent->additionalLeftPadding->padding, 30);
    EXPECT_EQ(g.parent->additionalLeftPadding->trigger, g.a);
    EXPECT_EQ(g.parent->additionalLeftPadding->side, AdditionalPadding::PaddingSide::left);

    // Laid out again, the padding keeps both nodes where the drag left them.
    g.relayout();
    EXPECT_EQ(frameText(*g.a), "40 70 100 100");
    EXPECT_EQ(frameText(*g.b), "240 70 100 100");

    // Moving 40 to the right uses up the padding of 30, so it is cleared instead of becoming -10.
    // A is now at 80, and P is 340 - 80 + 140 = 400 wide.
    g.fixture.service.moveNodes({g.a}, QPointF(40, 0));
    EXPECT_EQ(frameText(*g.parent), "10 0 400 240");
    EXPECT_FALSE(g.parent->additionalLeftPadding);
}

// A move has to be judged as a whole before anything changes, as a refused one must leave no
// trace. P sits at x 9e8 to bring its own size into play: -1.5e9 puts A near -6e8, but P would
// then have to reach from there to B near 9e8, about 1.5e9 wide.
TEST(GraphServiceGeometryTest, AMoveThatWouldLeaveTheDrawableRangeChangesNothing) {
    struct Case {
        const char* name;
        QPointF offset;
        bool moves;
    } cases[] = {
        {"far but drawable", QPointF(-1e8, 5e8), true},
        {"a huge offset", QPointF(1e308, 0), false},
        {"not a number", QPointF(std::nan(""), 0), false},
        {"the node beyond the range", QPointF(0, -1.1e9), false},
        // The node stays inside, but its container would grow wider than the range.
        {"the container beyond the range", QPointF(-1.5e9, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoSiblingGraph g;
        g.parent->xPosition = 9e8;
        g.a->xPosition += 9e8;
        g.b->xPosition += 9e8;
        // The text of the whole graph also covers state beyond the frame of A, such as the padding
        // of P.
        const std::string before = g.fixture.graph().toJsonText().value();
        EXPECT_EQ(g.fixture.service.moveNodes({g.a}, c.offset), c.moves);
        const auto after = g.fixture.graph().toJsonText();
        ASSERT_TRUE(after.ok()) << after.error().description();
        EXPECT_EQ(after.value() == before, !c.moves);
    }
}

// A padding belongs to one trigger. The 50 that B moves left exceeds the 30 held by A, so B takes
// over with the excess, 50 - 30 = 20. As the trigger, B then gives back what it moves right, 20 -
// 10 = 10.
TEST(GraphServiceGeometryTest, DraggingANonTriggerFurtherLeftReplacesThePadding) {
    TwoSiblingGraph g;
    g.fixture.service.moveNodes({g.a}, QPointF(-30, 0));
    g.fixture.service.moveNodes({g.b}, QPointF(-50, 0)); // delta 50 exceeds the padding 30
    ASSERT_TRUE(g.parent->additionalLeftPadding);
    EXPECT_EQ(g.parent->additionalLeftPadding->padding, 20);
    EXPECT_EQ(g.parent->additionalLeftPadding->trigger, g.b);
    g.fixture.service.moveNodes({g.b}, QPointF(10, 0)); // delta -10 is below the padding
    EXPECT_EQ(g.parent->additionalLeftPadding->padding, 10);
}

TEST(GraphServiceGeometryTest, ATriggerReadFromADocumentIsRecognisedAfterItsNodeMoved) {
    TwoSiblingGraph g;
    g.fixture.service.moveNodes({g.a}, QPointF(-30, 0));
    const auto text = g.fixture.graph().toJsonText();
    ASSERT_TRUE(text.ok());
    auto read = GraphViewModel::fromJsonText(text.value());
    ASSERT_TRUE(read.ok());

    // Once read back, the trigger and the node in the graph are separate objects, so comparing
    // pointers would not recognise A, and comparing positions would fail after a move. The first
    // move also has to replace the copy with the live node.
    ServiceFixture reopened;
    reopened.service.setGraphViewModel(std::move(read.value()));
    const std::vector<NodeViewModelPtr> moved =
        reopened.service.nodes(std::vector<NodeIdentifier>{NodeIdentifier{"P/A"}});
    ASSERT_EQ(moved.size(), 1u);
    const NodeViewModelPtr parent = moved[0]->parentViewModel.lock();
    ASSERT_TRUE(parent && parent->additionalLeftPadding);
    EXPECT_NE(parent->additionalLeftPadding->trigger, moved[0]); // a detached copy

    reopened.service.moveNodes(moved, QPointF(10, 0));
    ASSERT_TRUE(parent->additionalLeftPadding);
    EXPECT_EQ(parent->additionalLeftPadding->trigger, moved[0]);
    EXPECT_EQ(parent->additionalLeftPadding->padding, 20);
    // The remaining padding of 20 is less than the 30 moved right, so it is removed.
    reopened.service.moveNodes(moved, QPointF(30, 0));
    EXPECT_FALSE(parent->additionalLeftPadding);
}

TEST(GraphServiceGeometryTest, DraggingMovesSubNodesOnceAndRefitsEveryContainer) {
    struct Case {
        const char* name;
        bool innerFirst;
    } cases[] = {{"container first", false}, {"sub-node first", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NodeViewModelPtr module = makeNode("M", NodeType::module);
        const NodeViewModelPtr group = addChild(module, "G", NodeType::group);
        const NodeViewModelPtr other = addChild(module, "H", NodeType::entity, 1, 0);
        const NodeViewModelPtr file = addChild(group, "F.swift", NodeType::sourceFile);
        const NodeViewModelPtr entity = addChild(file, "E", NodeType::entity);
        addChild(addChild(group, "K.swift", NodeType::sourceFile, 1, 0), "L", NodeType::entity);
        ServiceFixture fixture({module});
        for (const NodeViewModelPtr& node : {module, group, file})
            fixture.service.openNode(*node);
        const double x = entity->xPosition;
        const std::string otherBefore = frameText(*other);
        // F.swift is selected twice and also lies inside the selected G, yet E may travel 10 and
        // not 20 or 30, in whichever order the selection comes.
        const std::vector<NodeViewModelPtr> selection =
            c.innerFirst ? std::vector{file, file, group} : std::vector{group, file};
        fixture.service.moveNodes(selection, QPointF(10, -20));
        EXPECT_EQ(entity->xPosition, x + 10);
        EXPECT_EQ(file->xDiff, 10);
        // E is carried along by its container, whose diff already records the shift. A diff on E
        // as well would count the move twice in the next layout.
        EXPECT_EQ(entity->xDiff, 0);
        // Fitting again with margins of 70 must change nothing, which shows that the move left the
        // containers fitted. The order runs from the inside out, so each is measured after its
        // contents.
        for (const NodeViewModelPtr& container : {file, group, module}) {
            const std::string before = frameText(*container);
            fixture.service.fitToSubNodes(*container, 70, 70);
            EXPECT_EQ(frameText(*container), before) << container->id.fullPath;
        }
        EXPECT_EQ(frameText(*other), otherBefore);
    }
}

// The parent is opened by hand and X is put at 70 without a layout. The same drag gives a module a
// padding of 30; here the padding is skipped but the move still goes ahead.
TEST(GraphServiceGeometryTest, AnEntityParentIsLeftWithoutPaddingInsteadOfStopping) {
    const NodeViewModelPtr entity = makeNode("M/F.swift/E", NodeType::entity);
    const NodeViewModelPtr inner = addChild(entity, "X", NodeType::entity);
    entity->opened = true;
    inner->xPosition = 70;
    ServiceFixture fixture({entity});
    fixture.service.moveNodes({inner}, QPointF(-30, 0));
    EXPECT_FALSE(entity->additionalLeftPadding);
    EXPECT_EQ(inner->xPosition, 40);
}

// Opening works on the node passed in, so M is still fitted to 240 by 240. Adding a framework node
// creates no graph, and a lookup by id finds nothing.
TEST(GraphServiceGeometryTest, WithoutAGraphNodesStillChangeButNothingIsStored) {
    const NodeViewModelPtr module = makeNode("M", NodeType::module);
    addChild(module, "E", NodeType::entity);
    auto content = std::make_shared<AnalysisContent>(false);
    GraphServiceImpl service(content);
    toggleNode(service, *module);
    EXPECT_TRUE(module->opened);
    EXPECT_EQ(frameText(*module), "0 0 240 240");
    service.addFrameworkNode("F");
    EXPECT_FALSE(content->graphViewModel);
    EXPECT_EQ(service.previousFrameworkNodeYPosition(), 150);
    EXPECT_TRUE(service.nodes(std::vector<NodeIdentifier>{NodeIdentifier{"M"}}).empty());
}

} // namespace
