/*
 * Sends Qt mouse events to a graph container showing the graph of graph-small.pelidor and checks
 * what it reports and draws. Tests name places in graph points, whose y grows upwards, and convert
 * them to widget points, whose y grows downwards, at the current zoom. Events run through the
 * container's interaction state, which persists between gestures, so looping tests reset it first.
 * Reports reach a recording delegate; a minimap image arrives with a redraw and so serves as the
 * redraw count. Borders, skeletons and the rubber band are read from the container itself.
 */
#include "views/canvas/GraphViewContainer.h"

#include "views/graph/GraphView.h"
#include "views/widgets/ClickThroughView.h"

#include "Pelidor/views/canvas/CanvasTestDocument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pelidor::testing {
namespace {

// Every report of the container, in order.
class RecordingDelegate final : public GraphViewDelegate {
public:
    // The ids of one report share one entry in the order given, so two nodes read "select A B" and
    // an empty selection reads "select".
    void didSelectNodes(const std::vector<NodeIdentifier>& ids) override {
        std::string text = "select";
        for (const NodeIdentifier& id : ids)
            text += " " + std::string(id.fullPath);
        log.push_back(text);
    }
    // The text holds only the number of nodes; the offset is kept apart so that it can be compared
    // with a tolerance.
    void didMoveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) override {
        log.push_back("move " + std::to_string(nodes.size()));
        offsets.push_back(offset);
    }
    void didDoubleClick(const NodeViewModelPtr& node) override {
        log.push_back("double " + std::string(node->id.fullPath));
    }
    void didRightClick(const NodeViewModelPtr& node, QPointF point) override {
        log.push_back("right " + std::string(node->id.fullPath));
        rightClickPoints.push_back(point);
    }
    // Kept out of the log, so that a redraw does not disturb the comparisons of interaction
    // reports.
    void updateMinimap(const QImage& image) override { minimaps.push_back(image); }

    std::vector<std::string> log;
    std::vector<QPointF> offsets;
    std::vector<QPointF> rightClickPoints;
    std::vector<QImage> minimaps;
};

// Holds one container wired to a colour provider and a recording delegate, with helpers that turn
// graph positions into mouse events.
class GraphViewContainerTest : public ::testing::Test {
protected:
    GraphViewContainerTest() {
        provider.setLayerCount(3);
        container.setColorProvider(&provider);
        container.registerAsColorObserver();
        container.setDelegate(&delegate);
        container.setViewModel(graph);
        window.show();
        // Forgets the reports of the setup, such as the first minimap. Assigning in place keeps
        // the address that the container was given.
        delegate = {};
    }

    // Searches the fixture's own graph, so it still finds nodes after the container received
    // another model. An unknown path gives null, which middleOf() would dereference.
    NodeViewModelPtr node(const std::string& path) const {
        for (const NodeViewModelPtr& candidate : graph.nodesAsList)
            if (candidate->id.fullPath == path)
                return candidate;
        return nullptr;
    }
    QPointF at(QPointF graphPoint) const { return container.viewPoint(graphPoint); }
    // Valid only for the zoom at the time of the call, so call it after setZoom(). Cart, at (480,
    // 640) and 100 by 100 in size, has its middle at graph point (530, 690).
    QPointF middleOf(const std::string& path) const {
        const NodeViewModelPtr found = node(path);
        return at({found->xPosition + found->width / 2.0, found->yPosition + found->height / 2.0});
    }
    void press(QPointF point, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        sendMouse(container, QEvent::MouseButtonPress, point, Qt::LeftButton, modifiers);
    }
    // The event carries the left button as held, not as its cause, so it stands for a drag only
    // between press() and release().
    void drag(QPointF point) { sendMouse(container, QEvent::MouseMove, point, Qt::LeftButton); }
    void release(QPointF point) {
        sendMouse(container, QEvent::MouseButtonRelease, point, Qt::LeftButton);
    }
    // As X11 delivers one: press, release, double-click press, release.
    void doubleClick(QPointF point) {
        press(point);
        release(point);
        sendMouse(container, QEvent::MouseButtonDblClick, point, Qt::LeftButton);
        release(point);
    }
    void rightClick(QPointF point) {
        sendMouse(container, QEvent::MouseButtonPress, point, Qt::RightButton);
        sendMouse(container, QEvent::MouseButtonRelease, point, Qt::RightButton);
    }

    // The provider reads this through its callback; a test that changes it must call
    // updateAppearance() for the container to redraw.
    ColorMode mode = ColorMode::dark;
    ColorProviderImpl provider{[this] { return mode; },
                               [](std::string_view name) { return namedColor(name); }};
    GraphViewModel graph = readFixtureGraph("graph-small.pelidor");
    RecordingDelegate delegate;
    // Inside a window: the offscreen platform warns about sizes fixed on a window.
    QWidget window;
    // Owned by the window through Qt's parent relation. The window is declared after the provider
    // and the delegate, so it destroys the container while both still exist; the container needs
    // the provider then to leave its observers.
    GraphViewContainer& container = *new GraphViewContainer(&window);
};

TEST_F(GraphViewContainerTest, MapsGraphPointsToWidgetPointsAndBackAtEveryZoom) {
    for (const double zoom : {1.0, 2.0, 0.5, 0.1}) {
        SCOPED_TRACE(zoom);
        container.setZoom(zoom);
        EXPECT_EQ(container.size(), container.graphView().size());
        // In graph points the rectangle's top-left has the smallest y, which is the lower edge on
        // screen.
        const QRectF bounds = container.graphView().displayedBounds();
        // The drawing's lower-left corner is the widget's lower-left corner, y flipped.
        const QPointF corner = container.viewPoint(bounds.topLeft());
        EXPECT_NEAR(corner.x(), 0.0, 1e-9);
        EXPECT_NEAR(corner.y(), container.height(), 1e-9);
        // Ten graph points right and up at zoom 2 are 20 pixels right and 20 pixels up, hence the
        // negative y difference.
        const QPointF up = container.viewPoint(bounds.topLeft() + QPointF(10.0, 10.0));
        EXPECT_NEAR(up.x() - corner.x(), 10.0 * zoom, 1e-9);
        EXPECT_NEAR(up.y() - corner.y(), -10.0 * zoom, 1e-9);
        // Fractions must survive the round trip, so neither direction may round to whole pixels.
        const QPointF back = container.graphPoint(container.viewPoint({480.25, 640.75}));
        EXPECT_NEAR(back.x(), 480.25, 1e-9);
        EXPECT_NEAR(back.y(), 640.75, 1e-9);
    }
}

TEST_F(GraphViewContainerTest, ClickSelectsOnceAtThePress) {
    press(middleOf("Shop/Models/Cart"));
    EXPECT_EQ(delegate.log, std::vector<std::string>{"select Shop/Models/Cart"});
    release(middleOf("Shop/Models/Cart"));
    EXPECT_EQ(delegate.log, std::vector<std::string>{"select Shop/Models/Cart"});
}

TEST_F(GraphViewContainerTest, DropReportsTheWholeOffsetInGraphPointsOnce) {
    struct Case {
        double zoom;
        QPointF pointer; // pixels, right and down
        std::optional<QPointF> offset;
    };
    // Pixels are divided by the zoom and y is negated: (30, 40) at zoom 2 gives (15, -20). A
    // movement of (5, 5) is too short to count as a move and reports nothing.
    const Case cases[] = {
        {1.0, {30.0, 40.0}, QPointF(30.0, -40.0)},
        {2.0, {30.0, 40.0}, QPointF(15.0, -20.0)},
        {1.0, {5.0, 5.0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        container.setZoom(c.zoom);
        // The previous case leaves its own state and selection behind; each case starts from no
        // selection and then shows Cart, which gives it a skeleton to drag.
        container.stateMachine().setCurrentState(graph_interaction_state::AllNodesUnselected{});
        container.showSelection({node("Shop/Models/Cart")});
        delegate = {};
        const QPointF start = middleOf("Shop/Models/Cart");
        press(start);
        drag(start + c.pointer / 2.0);
        ASSERT_EQ(container.skeletonNodes().size(), 1u);
        const QPoint skeletonAt = container.skeletonNodes().front()->pos();
        drag(start + c.pointer);
        // The skeletons follow from the second drag event, by the pointer's movement.
        EXPECT_EQ(container.skeletonNodes().front()->pos() - skeletonAt,
                  (c.pointer / 2.0).toPoint());
        release(start + c.pointer);
        EXPECT_TRUE(container.skeletonNodes().empty());
        // The offset counts from the press, so it includes the first half of the movement, which
        // the skeletons did not follow.
        ASSERT_EQ(delegate.offsets.size(), c.offset ? 1u : 0u);
        if (c.offset) {
            EXPECT_NEAR(delegate.offsets.front().x(), c.offset->x(), 1e-9);
            EXPECT_NEAR(delegate.offsets.front().y(), c.offset->y(), 1e-9);
        }
    }
}

TEST_F(GraphViewContainerTest, RubberBandSpansFromTheLowerLeftCorner) {
    struct Case {
        const char* name;
        QPointF to; // graph points from the start
        QPointF origin;
    };
    const QPointF start(100.0, 100.0);
    // The band's origin is its corner with the smallest x and y, whichever way the pointer went.
    // Going (-60, -40) from (100, 100) gives the origin (40, 60) and the size 60 by 40.
    const Case cases[] = {
        {"upper right", {150.0, 80.0}, start},
        {"lower left", {-60.0, -40.0}, start + QPointF(-60.0, -40.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        container.stateMachine().setCurrentState(graph_interaction_state::AllNodesUnselected{});
        press(at(start));
        drag(at(start + c.to / 2.0));
        drag(at(start + c.to));
        // Stops the test before the optional rectangle below is dereferenced without a band.
        ASSERT_NE(container.selectionOverlay(), nullptr);
        const QRectF band = *container.selectionOverlayRect();
        EXPECT_NEAR(band.x(), c.origin.x(), 1e-9);
        EXPECT_NEAR(band.y(), c.origin.y(), 1e-9);
        EXPECT_NEAR(band.width(), std::abs(c.to.x()), 1e-9);
        EXPECT_NEAR(band.height(), std::abs(c.to.y()), 1e-9);
        // The widget covers the same rectangle, converted to widget points and rounded to whole
        // pixels.
        EXPECT_EQ(container.selectionOverlay()->geometry(), container.viewRect(band).toRect());
        release(at(start + c.to));
        EXPECT_EQ(container.selectionOverlay(), nullptr);
    }
}

TEST_F(GraphViewContainerTest, RubberBandThatFindsNothingKeepsTheBorders) {
    container.showSelection({node("Shop/Models/Cart")});
    press(at({100.0, 100.0}));
    drag(at({150.0, 150.0}));
    drag(at({200.0, 200.0}));
    // The band from (100, 100) to (200, 200) meets no node, so the release reports no selection,
    // not even an empty one, and Cart's border stays.
    release(at({200.0, 200.0}));
    EXPECT_EQ(container.borderNodes().size(), 1u);
    EXPECT_TRUE(delegate.log.empty());
}

TEST_F(GraphViewContainerTest, RubberBandSelectsTheNodesInside) {
    // From the empty ground left of Shop, over Cart and Product.
    press(at({350.0, 250.0}));
    drag(at({600.0, 600.0}));
    drag(at({890.0, 900.0}));
    release(at({890.0, 900.0}));
    ASSERT_EQ(delegate.log.size(), 1u);
    // Other nodes may lie in the band too and the order is not fixed here, so the entry is only
    // searched for the two names.
    EXPECT_NE(delegate.log.front().find("Shop/Models/Cart"), std::string::npos);
    EXPECT_NE(delegate.log.front().find("Shop/Models/Product"), std::string::npos);
}

TEST_F(GraphViewContainerTest, DoubleClickReportsOnceAtTheSecondRelease) {
    container.showSelection({node("Shop/Storage")});
    const QPointF point = middleOf("Shop/Storage");
    press(point);
    release(point);
    sendMouse(container, QEvent::MouseButtonDblClick, point, Qt::LeftButton);
    // The second press adds no entry: neither another selection nor the double click, which waits
    // for the release.
    EXPECT_EQ(delegate.log, std::vector<std::string>{"select Shop/Storage"});
    release(point);
    EXPECT_EQ(delegate.log,
              (std::vector<std::string>{"select Shop/Storage", "double Shop/Storage"}));
    EXPECT_TRUE(container.skeletonNodes().empty());
    EXPECT_EQ(container.borderNodes().size(), 1u);
}

TEST_F(GraphViewContainerTest, RightClickReportsTheNodeAndPointAndKeepsTheState) {
    press(middleOf("Shop/Models/Cart"));
    release(middleOf("Shop/Models/Cart"));
    delegate = {};
    // A copy taken before both right clicks, on empty ground and on a node, to show that neither
    // changes the state.
    const GraphInteractionStateType before = container.stateMachine().currentState();

    rightClick(at({100.0, 100.0}));
    EXPECT_TRUE(delegate.log.empty());

    rightClick(middleOf("Shop/Models/Product"));
    EXPECT_EQ(delegate.log, std::vector<std::string>{"right Shop/Models/Product"});
    ASSERT_EQ(delegate.rightClickPoints.size(), 1u);
    // The reported point is in graph points: (810, 690) is the middle of Product, not the pixel
    // that was clicked.
    EXPECT_NEAR(delegate.rightClickPoints.front().x(), 810.0, 1e-9);
    EXPECT_NEAR(delegate.rightClickPoints.front().y(), 690.0, 1e-9);
    EXPECT_TRUE(container.stateMachine().currentState() == before);
}

TEST_F(GraphViewContainerTest, SelectionShowsBordersBelowSkeletonsOnlyForVisibleNodes) {
    // Database lies in the closed group Storage.
    container.showSelection(
        {node("Shop/Models/Cart"), node("Shop/Storage/Database"), node("Shop/Models/Product")});
    ASSERT_EQ(container.borderNodes().size(), 2u);
    ASSERT_EQ(container.skeletonNodes().size(), 2u);
    const QRect cart = container.viewRect({480.0, 640.0, 100.0, 100.0}).toRect();
    EXPECT_EQ(container.borderNodes()[0]->geometry(), cart);
    EXPECT_EQ(container.borderNodes()[0]->borderColor(), QColor(Qt::red));
    EXPECT_EQ(container.borderNodes()[0]->borderWidth(), 3.0);
    EXPECT_EQ(container.skeletonNodes()[0]->geometry(), cart);
    EXPECT_NEAR(container.skeletonNodes()[0]->backgroundColor().alphaF(), 0.5, 0.01);
    const auto children = container.children();
    // The last border lies below the first skeleton, so every border lies below every skeleton.
    EXPECT_LT(children.indexOf(container.borderNodes()[1]),
              children.indexOf(container.skeletonNodes()[0]));
    // Clicks pass through the overlays to the container.
    EXPECT_EQ(container.childAt(middleOf("Shop/Models/Cart").toPoint()), nullptr);

    // Zooming must place the existing borders anew without another showSelection().
    container.setZoom(2.0);
    EXPECT_EQ(container.borderNodes()[0]->geometry(),
              container.viewRect({480.0, 640.0, 100.0, 100.0}).toRect());
}

TEST_F(GraphViewContainerTest, NewModelRedrawsAndDropsTheSkeletonsButNotTheBorders) {
    container.showSelection({node("Shop/Models/Cart")});
    container.setViewModel(graph);
    EXPECT_EQ(delegate.minimaps.size(), 1u);
    EXPECT_EQ(delegate.minimaps.front().size(), QSize(200, 200));
    EXPECT_TRUE(container.skeletonNodes().empty());
    EXPECT_EQ(container.borderNodes().size(), 1u);
    // Looking up ids yields only visible nodes: Database, inside the closed group, is left out.
    EXPECT_EQ(container.nodes(std::vector<NodeIdentifier>{node("Shop/Models/Cart")->id,
                                                          node("Shop/Storage/Database")->id}),
              std::vector<NodeViewModelPtr>{node("Shop/Models/Cart")});
}

TEST_F(GraphViewContainerTest, AppearanceChangeRedrawsWithAllEdgesWhenNoFilterIsSet) {
    // Without a filter the redraw has no stored mode to reuse, and it must still happen once.
    ASSERT_FALSE(container.edgeDrawMode());
    mode = ColorMode::light;
    provider.updateAppearance();
    EXPECT_EQ(delegate.minimaps.size(), 1u);
}

TEST_F(GraphViewContainerTest, FilterDrawsAgainOnlyWhenItShowsOtherEdges) {
    const NodeIdentifier cart = node("Shop/Models/Cart")->id;
    const NodeIdentifier product = node("Shop/Models/Product")->id;
    struct Case {
        const char* name;
        EdgeDrawMode mode;
        bool draws;
    };
    // One sequence: each filter follows the one before.
    const Case cases[] = {
        {"first filter", EdgeDrawMode::all(), true},
        {"all again", EdgeDrawMode::all(), false},
        {"incoming", EdgeDrawMode::incoming({cart, product}), true},
        {"the same nodes", EdgeDrawMode::incoming({cart, product}), false},
        {"another order", EdgeDrawMode::incoming({product, cart}), true},
        {"other nodes", EdgeDrawMode::incoming({cart}), true},
        {"another kind", EdgeDrawMode::outgoing({cart}), true},
    };
    // Nodes are compared in order, so swapping Cart and Product counts as a new filter and draws
    // again. Clearing the delegate first limits the count to the current step.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delegate = {};
        container.setEdgeDrawMode(c.mode);
        EXPECT_EQ(delegate.minimaps.size(), c.draws ? 1u : 0u);
        EXPECT_EQ(container.edgeDrawMode()->kind, c.mode.kind);
    }
}

TEST_F(GraphViewContainerTest, DestroyedContainerLeavesTheColourObservers) {
    {
        GraphViewContainer other;
        other.setColorProvider(&provider);
        other.registerAsColorObserver();
        // The fixture's container is the first observer, the local one the second.
        EXPECT_EQ(provider.colorThemeReacting().size(), 2u);
    }
    EXPECT_EQ(provider.colorThemeReacting().size(), 1u);
    mode = ColorMode::light;
    // Notifies the remaining observers; a container still registered after its destruction would
    // be called here.
    provider.updateAppearance();
}

TEST_F(GraphViewContainerTest, EmptyGraphAndStrayNodesChangeNothing) {
    container.setViewModel(GraphViewModel{});
    press(at({500.0, 500.0}));
    release(at({500.0, 500.0}));
    rightClick(at({500.0, 500.0}));
    EXPECT_TRUE(delegate.log.empty());
    // Shop comes from the fixture's graph, but the container now holds an empty model and finds no
    // node for its id.
    EXPECT_TRUE(container.nodes(std::vector<NodeIdentifier>{node("Shop")->id}).empty());
    // Nodes of another model still get their borders, where they would stand.
    container.showSelection({node("Shop/Models/Cart"), nullptr});
    // The null entry is skipped, leaving one border for Cart.
    EXPECT_EQ(container.borderNodes().size(), 1u);
}

} // namespace
} // namespace pelidor::testing
