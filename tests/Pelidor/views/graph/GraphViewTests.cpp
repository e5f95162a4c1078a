/*
 * Checks how a graph becomes a picture, at two levels. Static functions of GraphView and
 * makeArrowPath are compared with exact values for bounds, labels, edge lines and arrow outlines,
 * while render and makeImage are judged by the pixels of the bitmap or export they produce. Graph
 * coordinates grow upward and image rows grow downward, so pixel checks go through a conversion.
 * Colours come from a provider that a test has to set on the view first; without one, nodes are
 * filled black. Failure cases look at the missing image, the error and the recorded messages.
 */
#include "views/graph/ArrowPath.h"
#include "views/graph/GraphView.h"

#include "views/style/ColorProviderImpl.h"
#include "views/style/Palette.h"
#include "views/style/QtColor.h"

#include "common/QtMessageRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pelidor {
namespace {

// The position is the node's lower-left corner and the name doubles as its identifier, which is
// how edge() refers to it. Level 1 stands for a root node; tests pass a higher level for nodes
// that must not widen the drawing area.
NodeViewModelPtr makeNode(const std::string& name, double x, double y, double width = 100.0,
                          double height = 100.0, NodeType type = NodeType::entity,
                          std::int64_t level = 1) {
    return NodeViewModel::create(NodeIdentifier{name}, x, y, 0, 0, width, height, name, type,
                                 level);
}

// The same two identifiers fill both pairs, so the second pair of ends does not differ from the
// first in these graphs.
EdgeViewModel edge(const std::string& from, const std::string& to) {
    return {NodeIdentifier{from}, NodeIdentifier{to}, NodeIdentifier{from}, NodeIdentifier{to}};
}

// The largest difference in a single channel, not a sum: (10, 20, 30) against (11, 18, 30) with
// equal alpha gives 2. Tests accept 1 where blending or scaling may round.
int distance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
}

// The view starts without a colour provider, and tests that need layer colours set one. The
// provider is declared before the view, so it is destroyed after the view that holds a pointer to
// it.
class GraphViewTest : public ::testing::Test {
protected:
    GraphViewTest() { provider.setLayerCount(3); }

    // The colour the last render shows at graph point `point`.
    QColor at(QPointF point) const {
        // The last render must have produced an image, because the optional is dereferenced
        // unchecked; tests of failing renders look at graphImage() themselves.
        const QImage& image = *view.graphImage();
        const QPoint pixel = view.imagePixel(point);
        // EXPECT does not stop the test, so a point off the image is reported here and then
        // answered with an invalid colour instead of being read.
        EXPECT_TRUE(image.valid(pixel)) << pixel.x() << ", " << pixel.y();
        return image.valid(pixel) ? image.pixelColor(pixel) : QColor();
    }

    static bool hasColor(const QImage& image, QColor color) {
        // The raw 32-bit pixels are compared exactly. This works for opaque colours, whose
        // premultiplied form equals the plain one; a translucent colour would be stored with
        // different channel values.
        const QRgb wanted = color.rgba();
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == wanted)
                    return true;
        }
        return false;
    }

    // Each comparison adds 0 or 1, so the sum counts the pixels that are not fully opaque.
    static int transparentPixels(const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) < 255;
        return count;
    }

    // The mode is fixed to light, so the expected colours do not follow the desktop's setting.
    ColorProviderImpl provider{[] { return ColorMode::light; }};
    GraphView view;
    const QColor edgeFill = toQColor(edgeFillColor());
};

TEST_F(GraphViewTest, EmptyGraphIsWhite3000Square) {
    view.render(GraphViewModel{}, EdgeDrawMode::all());
    ASSERT_TRUE(view.graphImage());
    const QImage& image = *view.graphImage();
    EXPECT_EQ(image.size(), QSize(3000, 3000));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.devicePixelRatio(), 1.0);
    // Three corners and the centre; 2999 is the last index of a 3000-pixel side.
    for (QPoint pixel : {QPoint(0, 0), QPoint(2999, 2999), QPoint(1500, 1500), QPoint(0, 2999)})
        EXPECT_EQ(image.pixelColor(pixel), QColor(Qt::white));
    EXPECT_EQ(transparentPixels(image), 0);
}

TEST_F(GraphViewTest, RootNodeIsFilledInItsLayerColour) {
    GraphViewModel graph({makeNode("Root", 400.0, 500.0)}, {});
    view.render(graph, EdgeDrawMode::all());
    EXPECT_EQ(view.graphImage()->size(), QSize(3000, 3000));
    // The node covers 400 to 500 across and 500 to 600 up, so this is its centre, and the next
    // point lies 50 to its left. No provider is set yet, hence black.
    EXPECT_EQ(at({450.0, 550.0}), QColor(Qt::black));
    EXPECT_EQ(at({350.0, 550.0}), QColor(Qt::white));

    view.setColorProvider(&provider);
    view.render(graph, EdgeDrawMode::all());
    EXPECT_LE(distance(at({450.0, 550.0}), toQColor(provider.colorForLayer(1))), 1);
    // The outline is black and two points wide, centred on the edge.
    EXPECT_EQ(at({450.0, 500.5}), QColor(Qt::black));
}

// The area starts as a 3000 square at the origin, is stretched to take in the root nodes and stays
// square. A node ending at 3500 + 200 makes both sides 3700; one starting at -50 moves the left
// edge there and makes both sides 3050, although the height alone would need only 3000.
TEST_F(GraphViewTest, DrawingAreaGrowsWithTheRootNodes) {
    struct Case {
        const char* name;
        QRectF node;
        QRectF bounds;
    } cases[] = {
        {"inside the minimum", {400.0, 500.0, 100.0, 100.0}, {0.0, 0.0, 3000.0, 3000.0}},
        {"beyond on the right", {3500.0, 100.0, 200.0, 100.0}, {0.0, 0.0, 3700.0, 3700.0}},
        {"left of the origin", {-50.0, 100.0, 100.0, 100.0}, {-50.0, 0.0, 3050.0, 3050.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphViewModel graph(
            {makeNode("Root", c.node.x(), c.node.y(), c.node.width(), c.node.height())}, {});
        EXPECT_EQ(GraphView::drawingBounds(graph), c.bounds);
    }
    GraphViewModel graph({makeNode("Root", 3500.0, 100.0, 200.0, 100.0)}, {});
    view.render(graph, EdgeDrawMode::all());
    // The bitmap has one pixel for each point of the bounds.
    EXPECT_EQ(view.graphImage()->size(), QSize(3700, 3700));
}

TEST_F(GraphViewTest, NodeLeftOfTheOriginIsDrawnWhole) {
    GraphViewModel graph({makeNode("Root", -50.0, 100.0)}, {});
    view.setColorProvider(&provider);
    view.render(graph, EdgeDrawMode::all());
    ASSERT_TRUE(view.graphImage());
    EXPECT_EQ(view.graphImage()->size(), QSize(3050, 3050));
    // The image's left edge is graph x = -50, so the point (-40, 150) below falls 10 pixels in.
    // Without that shift the node's left half would be lost.
    EXPECT_EQ(view.graphImageOrigin(), QPointF(-50.0, 0.0));
    EXPECT_LE(distance(at({-40.0, 150.0}), toQColor(provider.colorForLayer(1))), 1);
    EXPECT_EQ(at({2999.0, 3049.0}), QColor(Qt::white));
    EXPECT_EQ(transparentPixels(*view.graphImage()), 0);
}

// The hidden node would reach x = 5100 and the level 2 node y = 4100, yet the minimum square
// remains.
TEST_F(GraphViewTest, HiddenAndLowerLevelNodesDoNotWidenTheArea) {
    NodeViewModelPtr hidden = makeNode("Hidden", 5000.0, 0.0);
    hidden->isHidden = true;
    NodeViewModelPtr deep = makeNode("Deep", 0.0, 4000.0, 100.0, 100.0, NodeType::entity, 2);
    GraphViewModel graph({hidden, deep}, {});
    EXPECT_EQ(GraphView::drawingBounds(graph), QRectF(0.0, 0.0, 3000.0, 3000.0));
}

// Spaces are dropped and nine characters still fit on one line, while "AbcdefgHij" with ten is
// broken. The break is not always at a capital: "AnalysisDocumentFactory" has 23 characters and is
// cut after 11. A long title without capitals stays whole.
TEST(GraphViewLabelTest, LabelsBreakBeforeCapitals) {
    struct Case {
        const char* title;
        const char* label;
    } cases[] = {
        {"GraphView", "GraphView"},
        {"NodeCacheService", "NodeCache\nService"},
        {"JSONEncoder", "JSON\nEncoder"},
        {"AnalysisDocumentFactory", "AnalysisDoc\numentFactory"},
        {"averyveryverylongtitlewithoutcapitals", "averyveryverylongtitlewithoutcapitals"},
        {"Graph View", "GraphView"},
        {"  spaced out ", "spacedout"},
        // An emoji with a skin tone is one character: nine in all, one line.
        {"AbcdefgH\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "AbcdefgH\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"},
        {"AbcdefgHi", "AbcdefgHi"},
        {"AbcdefgHij", "Abcdefg\nHij"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(GraphView::labelText(c.title), c.label);
    }
}

// A label shows at most 64 characters of its title, then an ellipsis, and is laid out in time
// linear in the title: 20,000 words or a 100,000-character name (a generated type) used to take
// many seconds before the first drawing.
TEST(GraphViewLabelTest, LongTitlesAreCutAndLaidOutInLinearTime) {
    std::string words;
    for (int index = 0; index < 20000; ++index)
        words += "Ab";
    const std::string name(100000, 'x');
    std::string accented;
    for (int index = 0; index < 70; ++index)
        accented += "e\xCC\x81"; // e and a combining acute: one character
    // The words case keeps 64 characters as two lines of 32 plus the ellipsis. Exactly 64
    // characters need no ellipsis. The accented title has 70 characters of three bytes each, so
    // its cut falls after 64 * 3 = 192 bytes; cutting by bytes or code points would keep fewer
    // characters.
    struct Case {
        const char* name;
        std::string title;
        std::string label;
    } cases[] = {
        {"many words", words,
         "AbAbAbAbAbAbAbAbAbAbAbAbAbAbAbAb\nAbAbAbAbAbAbAbAbAbAbAbAbAbAbAbAb\xE2\x80\xA6"},
        {"one long name", name, std::string(64, 'x') + "\xE2\x80\xA6"},
        {"64 characters", std::string(64, 'y'), std::string(64, 'y')},
        {"combining marks", accented, accented.substr(0, 64 * 3) + "\xE2\x80\xA6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GraphView::labelText(c.title), c.label);
    }
}

TEST(GraphViewLabelTest, LabelOriginsLieUnderTheNode) {
    EXPECT_EQ(GraphView::labelOrigin({400.0, 500.0}, "GraphView"), QPointF(400.0, 472.0));
    EXPECT_EQ(GraphView::labelOrigin({400.0, 500.0}, "NodeCache\nService"), QPointF(400.0, 452.0));
    const QFont font = GraphView::labelFont();
    EXPECT_EQ(font.pixelSize(), 20);
}

TEST_F(GraphViewTest, LabelIsDrawnUprightUnderItsNode) {
    GraphViewModel graph({makeNode("T", 400.0, 500.0)}, {});
    view.setColorProvider(&provider);
    view.render(graph, EdgeDrawMode::all());
    // Counts the dark pixels in one row across the node's width; the added 0.5 samples the middle
    // of a pixel rather than its border.
    auto darkInRow = [&](double y) {
        int dark = 0;
        for (double x = 400.0; x < 500.0; x += 1.0)
            dark += at({x + 0.5, y + 0.5}).lightness() < 100;
        return dark;
    };
    std::vector<int> rows;                       // from the node downward
    for (double y = 497.0; y >= 440.0; y -= 1.0) // below the outline
        rows.push_back(darkInRow(y));
    // Index 0 is the row at y = 497 and larger indexes lie lower, so the first inked row is the
    // top of the letter.
    const auto top = std::find_if(rows.begin(), rows.end(), [](int dark) { return dark > 0; });
    // Searching backwards finds the lowest inked row, and rend() - bottom is its index plus one:
    // ink ending at index 20 gives 21.
    const auto bottom = std::find_if(rows.rbegin(), rows.rend(), [](int dark) { return dark > 0; });
    // If there is ink at all, both searches find some, so this one check also covers the
    // dereference of bottom below.
    ASSERT_NE(top, rows.end());
    // Ink only between 5 and 28 points under the node: one 20-pixel line whose block ends at 28.
    EXPECT_GE(top - rows.begin(), 1);
    EXPECT_LE(rows.rend() - bottom, 27);
    // A "T" reads upright: its bar (wide) is nearer the node than its stem's foot (narrow).
    EXPECT_GT(*top, 2 * *bottom);
}

// An edge is moved 20 points off the centres, toward the side it is heading for on the other axis:
// upward edges run at x = 70 and downward ones at x = 30 for centres at 50. Two opposite edges
// between the same nodes therefore do not cover each other. The arrow stops 55 points before the
// destination's centre, for example at 250 - 55 = 195.
TEST(GraphViewEdgeTest, EdgesRunOnLanesAndStopShort) {
    struct Case {
        const char* name;
        QPointF sourceCentre;
        QPointF destinationCentre;
        QLineF line;
    } cases[] = {
        {"up", {50.0, 50.0}, {50.0, 250.0}, {70.0, 50.0, 70.0, 195.0}},
        {"down", {50.0, 250.0}, {50.0, 50.0}, {30.0, 250.0, 30.0, 105.0}},
        {"right", {50.0, 50.0}, {250.0, 50.0}, {50.0, 70.0, 195.0, 70.0}},
        {"left", {250.0, 50.0}, {50.0, 50.0}, {250.0, 30.0, 105.0, 30.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases give centres, while makeNode takes the corner, half of the 100-point size
        // away.
        auto source = makeNode("S", c.sourceCentre.x() - 50.0, c.sourceCentre.y() - 50.0);
        auto destination =
            makeNode("D", c.destinationCentre.x() - 50.0, c.destinationCentre.y() - 50.0);
        const auto line = GraphView::edgeLine(*source, *destination);
        ASSERT_TRUE(line);
        const auto arrow = GraphView::arrowLine(line->p1(), line->p2());
        ASSERT_TRUE(arrow);
        EXPECT_EQ(*arrow, c.line);
    }

    // Diagonally both coordinates are shifted: centres (50, 50) and (250, 250) become (70, 70) and
    // (270, 270). The arrow then stops 75 points short instead of 55, and must keep its 45 degree
    // direction.
    auto source = makeNode("S", 0.0, 0.0);
    auto destination = makeNode("D", 200.0, 200.0);
    const auto line = GraphView::edgeLine(*source, *destination);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->p1(), QPointF(70.0, 70.0));
    EXPECT_EQ(line->p2(), QPointF(270.0, 270.0));
    const auto arrow = GraphView::arrowLine(line->p1(), line->p2());
    ASSERT_TRUE(arrow);
    EXPECT_NEAR(QLineF(arrow->p2(), QPointF(270.0, 270.0)).length(), 75.0, 1e-9);
    EXPECT_NEAR(arrow->dx(), arrow->dy(), 1e-9);

    // A closed node drawn 100 x 100 still starts its edges from the centre of its own size.
    auto big = makeNode("Big", 0.0, 0.0, 300.0, 300.0);
    // (150, 150) on the lane 20 up and 20 right.
    EXPECT_EQ(GraphView::edgeLine(*big, *destination)->p1(), QPointF(170.0, 170.0));
}

// The straight clearance of 55 and a head of 20 use up 75 points, so an arrow needs a longer line
// than that: 125 - 50 = 75 is refused and 75.5 is drawn. An infinite end gives no arrow either.
TEST(GraphViewEdgeTest, DegenerateArrowsAreNotDrawn) {
    struct Case {
        const char* name;
        QPointF from;
        QPointF to;
        bool drawn;
    } cases[] = {
        {"centres coincide", {50.0, 50.0}, {50.0, 50.0}, false},
        {"40 apart", {50.0, 50.0}, {50.0, 90.0}, false},
        {"closer than the clearance and the head", {50.0, 50.0}, {50.0, 125.0}, false},
        {"just beyond the head", {50.0, 50.0}, {50.0, 125.5}, true},
        {"not finite", {50.0, 50.0}, {qInf(), 50.0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GraphView::arrowLine(c.from, c.to).has_value(), c.drawn);
    }
}

TEST_F(GraphViewTest, EdgeIsDrawnInTheArrowColourOnItsLane) {
    GraphViewModel up({makeNode("A", 0.0, 0.0), makeNode("B", 0.0, 200.0)}, {edge("A", "B")});
    view.render(up, EdgeDrawMode::all());
    // A ends at y = 100 and B starts at 200, so y = 150 lies in the gap and shows nothing but the
    // arrow. A to B runs upward at x = 70, leaving x = 30 white; the reversed edge below swaps the
    // two.
    EXPECT_EQ(at({70.0, 150.0}), edgeFill);
    EXPECT_EQ(at({30.0, 150.0}), QColor(Qt::white));

    // The next graph uses the identifiers A and B again, so the nodes remembered from this one are
    // dropped first.
    view.clearNodeCache();
    GraphViewModel down({makeNode("A", 0.0, 0.0), makeNode("B", 0.0, 200.0)}, {edge("B", "A")});
    view.render(down, EdgeDrawMode::all());
    EXPECT_EQ(at({30.0, 150.0}), edgeFill);
    EXPECT_EQ(at({70.0, 150.0}), QColor(Qt::white));

    view.clearNodeCache();
    // The centres are 40 apart, less than an arrow needs, so its colour must not occur anywhere in
    // the image.
    GraphViewModel near({makeNode("A", 0.0, 0.0), makeNode("B", 0.0, 40.0)}, {edge("A", "B")});
    view.render(near, EdgeDrawMode::all());
    EXPECT_FALSE(hasColor(*view.graphImage(), edgeFill));
}

// A lower-level node does not widen the picture, so its edge may run far past the bitmap: only
// the part on the bitmap is filled, and promptly (the arrow of a node at 1e300 is too thin to
// show).
TEST_F(GraphViewTest, EdgeToAFarNodeIsDrawnUpToTheBitmapsEdge) {
    for (const double far : {1e12, 1e300}) {
        SCOPED_TRACE(far);
        view.clearNodeCache();
        GraphViewModel graph(
            {makeNode("A", 0.0, 0.0), makeNode("B", far, 0.0, 100.0, 100.0, NodeType::entity, 2)},
            {edge("A", "B")});
        view.render(graph, EdgeDrawMode::all());
        ASSERT_TRUE(view.graphImage());
        EXPECT_EQ(view.graphImage()->size(), QSize(3000, 3000));
        // The colour is looked for with the nearer node alone, 100 pixels before the right border.
        // For 1e300 the test asks just for a bitmap of the normal size.
        if (far < 1e15) {
            EXPECT_TRUE(at({2900.0, 30.0}) == edgeFill || at({2900.0, 70.0}) == edgeFill);
        }
    }
}

// Arrows and node frames that repeat are copied from one drawing of the shape: the copies must
// look as if each were drawn in place (up to rounding), and a shape shifted by a fraction of a
// pixel must not be taken for one of them.
TEST_F(GraphViewTest, RepeatedShapesLookDrawnInPlace) {
    // The offset 1200.5 puts one pair half a pixel off the grid, so a copy taken from a
    // whole-pixel pair would differ at its edges.
    const double offsets[] = {0.0, 400.0, 800.0, 1200.5, 1600.0};
    // Makes new nodes on each call, so the combined drawing and the single one share no node
    // objects. The cast turns 1200.5 into the suffix "1200", which no other offset yields.
    auto pair = [](double offset) {
        const std::string suffix = std::to_string(static_cast<int>(offset));
        return std::pair{makeNode("A" + suffix, offset, 0.0),
                         makeNode("B" + suffix, offset + 200.0, 300.0)};
    };
    std::vector<NodeViewModelPtr> nodes;
    std::vector<EdgeViewModel> edges;
    for (double offset : offsets) {
        auto [from, to] = pair(offset);
        edges.push_back(edge(from->id.fullPath, to->id.fullPath));
        nodes.push_back(std::move(from));
        nodes.push_back(std::move(to));
    }
    view.setColorProvider(&provider);
    view.render(GraphViewModel(std::move(nodes), std::move(edges)), EdgeDrawMode::all());
    const QImage all = *view.graphImage();

    for (double offset : offsets) {
        SCOPED_TRACE(offset);
        auto [from, to] = pair(offset);
        // The paths are copied first because the pointers are moved into the new graph, and
        // reading them in the same call could find them already empty.
        const std::string fromPath = from->id.fullPath, toPath = to->id.fullPath;
        GraphView alone;
        alone.setColorProvider(&provider);
        alone.render(GraphViewModel({std::move(from), std::move(to)}, {edge(fromPath, toPath)}),
                     EdgeDrawMode::all());
        const QImage& single = *alone.graphImage();
        // Equal sizes let one pixel position stand for the same graph point in both images.
        ASSERT_EQ(single.size(), all.size());
        int worst = 0;
        bool arrowSeen = false;
        // The window covers one pair, 300 wide and 400 high, with a little room around it. The
        // next pair starts about 400 further on and stays outside.
        for (double y = 0.0; y < 420.0; y += 1.0)
            for (double x = offset - 10.0; x < offset + 310.0; x += 1.0) {
                const QPoint pixel = alone.imagePixel({x, y});
                // At offset 0 the window begins at x = -10, left of the image, and those points
                // are skipped.
                if (!single.rect().contains(pixel))
                    continue;
                worst = std::max(worst, distance(all.pixelColor(pixel), single.pixelColor(pixel)));
                arrowSeen = arrowSeen || single.pixelColor(pixel) == edgeFill;
            }
        // Without this, two images that both lacked the arrow would agree and the comparison would
        // pass.
        EXPECT_TRUE(arrowSeen);
        EXPECT_LE(worst, 1);
    }
}

// The mode is tested against the ends: outgoing needs the source in the set, incoming the
// destination, connecting both of them in whatever order. An empty set draws nothing.
TEST(GraphViewEdgeTest, ModesAndEndsDecideWhichEdgesAreDrawn) {
    auto a = makeNode("A", 0.0, 0.0);
    auto b = makeNode("B", 0.0, 200.0);
    const NodeIdentifier idA{"A"};
    const NodeIdentifier idB{"B"};
    struct Case {
        const char* name;
        EdgeDrawMode mode;
        bool drawn;
    } modes[] = {
        {"all", EdgeDrawMode::all(), true},
        {"outgoing of none", EdgeDrawMode::outgoing({}), false},
        {"incoming of none", EdgeDrawMode::incoming({}), false},
        {"connecting none", EdgeDrawMode::connecting({}), false},
        {"outgoing of the source", EdgeDrawMode::outgoing({idA}), true},
        {"outgoing of the destination", EdgeDrawMode::outgoing({idB}), false},
        {"incoming of the destination", EdgeDrawMode::incoming({idB}), true},
        {"incoming of the source", EdgeDrawMode::incoming({idA}), false},
        {"connecting both", EdgeDrawMode::connecting({idB, idA}), true},
        {"connecting one", EdgeDrawMode::connecting({idA}), false},
    };
    for (const Case& c : modes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GraphView::shouldDrawEdge(*a, *b, a.get(), b.get(), c.mode), c.drawn);
    }
    // An edge from a node to itself is not drawn, even when the mode admits all edges.
    EXPECT_FALSE(GraphView::shouldDrawEdge(*a, *a, a.get(), a.get(), EdgeDrawMode::all()));

    // Each change alters one part of a nested group. Apart from the first two, the changes open
    // the parent and set one more flag in a chained assignment, so that flag alone decides the
    // result. The functions capture nothing and so convert to a plain function pointer.
    struct EndCase {
        const char* name;
        void (*change)(NodeViewModel& end, NodeViewModel& parent, NodeViewModel& original);
        bool drawn;
    } ends[] = {
        {"closed parent", [](NodeViewModel&, NodeViewModel&, NodeViewModel&) {}, false},
        {"opened parent", [](NodeViewModel&, NodeViewModel& p, NodeViewModel&) { p.opened = true; },
         true},
        {"opened end",
         [](NodeViewModel& e, NodeViewModel& p, NodeViewModel&) { p.opened = e.opened = true; },
         false},
        {"hidden end",
         [](NodeViewModel& e, NodeViewModel& p, NodeViewModel&) { p.opened = e.isHidden = true; },
         false},
        {"moved end",
         [](NodeViewModel& e, NodeViewModel& p, NodeViewModel&) {
             p.opened = e.isMovedToFramework = true;
         },
         false},
        {"hidden original",
         [](NodeViewModel&, NodeViewModel& p, NodeViewModel& o) { p.opened = o.isHidden = true; },
         false},
        {"moved original",
         [](NodeViewModel&, NodeViewModel& p, NodeViewModel& o) {
             p.opened = o.isMovedToFramework = true;
         },
         false},
    };
    for (const EndCase& c : ends) {
        SCOPED_TRACE(c.name);
        // Built anew for each case because the change alters the nodes. The edge is drawn to P/E,
        // standing in for its original end P/E/X one level deeper; P starts closed, which hides
        // both.
        auto parent = makeNode("P", 0.0, 0.0, 100.0, 100.0, NodeType::group);
        auto end = makeNode("P/E", 0.0, 200.0, 100.0, 100.0, NodeType::group, 2);
        auto original = makeNode("P/E/X", 0.0, 200.0, 100.0, 100.0, NodeType::entity, 3);
        parent->addSubNode(end);
        end->addSubNode(original);
        c.change(*end, *parent, *original);
        EXPECT_EQ(GraphView::shouldDrawEdge(*a, *end, a.get(), original.get(), EdgeDrawMode::all()),
                  c.drawn);
        // With one original end unknown the originals are not looked at.
        if (std::string(c.name).find("original") != std::string::npos) {
            EXPECT_TRUE(
                GraphView::shouldDrawEdge(*a, *end, nullptr, original.get(), EdgeDrawMode::all()));
        }
    }
}

// The crop is the extent of the nodes plus 30 points at each side and 50 above and below. Across,
// 400 to 900 gives 500 + 60 = 560; upward, 500 to 700 gives 200 + 100 = 300. The first node's
// corner thus lands at (30, 50) in the image and the second's at (230, 50).
TEST_F(GraphViewTest, ExportIsCroppedAndPutsTheNodesBack) {
    auto first = makeNode("First", 400.0, 500.0);
    auto second = makeNode("Second", 600.0, 500.0, 300.0, 200.0);
    GraphViewModel graph({first, second}, {});
    view.setColorProvider(&provider);
    const auto exported = view.makeImage(graph, EdgeDrawMode::all());
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->scale, 1.0);
    const QImage* image = &exported->image;
    EXPECT_EQ(image->size(), QSize(560, 300));
    auto pixel = [&](double x, double y) {
        // Image rows count from the top, so a height is turned round: y = 55 in a 300-pixel image
        // is row 245.
        return image->pixelColor(static_cast<int>(x), static_cast<int>(image->height() - y));
    };
    const QColor fill = toQColor(provider.colorForLayer(1));
    EXPECT_LE(distance(pixel(35.0, 55.0), fill), 1);
    EXPECT_LE(distance(pixel(125.0, 145.0), fill), 1);
    EXPECT_EQ(pixel(25.0, 55.0), QColor(Qt::white));
    EXPECT_EQ(pixel(35.0, 45.0), QColor(Qt::white));
    EXPECT_LE(distance(pixel(235.0, 55.0), fill), 1);
    // The second starts at (230, 50): nothing of it left of or below that corner.
    EXPECT_EQ(pixel(225.0, 55.0), QColor(Qt::white));
    EXPECT_EQ(pixel(235.0, 45.0), QColor(Qt::white));
    // The second is closed: drawn 100 x 100 whatever its size says.
    EXPECT_EQ(pixel(335.0, 55.0), QColor(Qt::white));
    // The caller's nodes are shared with the graph, so the export must leave their positions as
    // they were.
    EXPECT_EQ(first->xPosition, 400.0);
    EXPECT_EQ(first->yPosition, 500.0);
    EXPECT_EQ(second->xPosition, 600.0);
    EXPECT_EQ(second->yPosition, 500.0);
    // An export also fills the view's node cache, here with the two nodes.
    ASSERT_TRUE(view.nodeCache());
    EXPECT_EQ(view.nodeCache()->size(), 2u);
}

TEST_F(GraphViewTest, ExportOfHiddenNodesGivesNoImage) {
    auto first = makeNode("First", 400.0, 500.0);
    auto second = makeNode("Second", 600.0, 500.0);
    first->isHidden = second->isHidden = true;
    GraphViewModel graph({first, second}, {});
    const auto exported = view.makeImage(graph, EdgeDrawMode::all());
    ASSERT_FALSE(exported);
    // With nothing to show, the result carries an error kind instead of an empty image, and the
    // node positions are unchanged.
    EXPECT_EQ(exported.error().kind, ExportFailure::Kind::nothingVisible);
    EXPECT_EQ(first->xPosition, 400.0);
    EXPECT_EQ(second->yPosition, 500.0);
}

// An export larger than the limits is drawn scaled down to fit both, aspect kept, and says its
// scale; even a node a trillion points away gives a small image at once.
TEST_F(GraphViewTest, LargeExportIsScaledToFitTheLimits) {
    // Unscaled sizes include the margins: B at x = 3900 gives 3900 + 100 + 60 = 4060 by 200. A
    // side limit of 1000 scales that by 1000 / 4060, and 200 becomes 49.3, cut to 49. The pixel
    // limit scales by a square root, since both sides shrink: 4060 x 1100 becomes 607 x 164, or
    // 99,548 pixels. A side that would shrink below one pixel is kept at 1.
    struct Case {
        const char* name;
        QPointF far;
        int maximumSide;
        std::int64_t maximumPixels;
        double scale;
        QSize size;
    } cases[] = {
        {"fits", {400.0, 0.0}, 1000, 1000000, 1.0, {560, 200}},
        {"too wide", {3900.0, 0.0}, 1000, 1000000, 1000.0 / 4060.0, {1000, 49}},
        {"too many pixels",
         {3900.0, 900.0},
         10000,
         100000,
         std::sqrt(1e5 / (4060.0 * 1100.0)),
         {607, 164}},
        {"a trillion points away",
         {1e12, 0.0},
         maximumExportSide,
         maximumExportPixels,
         16384.0 / (1e12 + 160.0),
         {16384, 1}},
    };
    view.setColorProvider(&provider);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GraphViewModel graph({makeNode("A", 0.0, 0.0), makeNode("B", c.far.x(), c.far.y())},
                             {edge("A", "B")});
        ExportOptions options;
        options.maximumSide = c.maximumSide;
        options.maximumPixels = c.maximumPixels;
        const auto exported = view.makeImage(graph, EdgeDrawMode::all(), options);
        ASSERT_TRUE(exported);
        EXPECT_NEAR(exported->scale, c.scale, 1e-9);
        EXPECT_EQ(exported->image.size(), c.size);
        EXPECT_LE(exported->image.width(), c.maximumSide);
        EXPECT_LE(exported->image.height(), c.maximumSide);
        // Multiplied in 64 bits, so that the product of two large sides cannot overflow an int.
        EXPECT_LE(std::int64_t{exported->image.width()} * exported->image.height(),
                  c.maximumPixels);
        // The first node's fill, scaled, near the lower-left corner.
        const QImage& image = exported->image;
        // An image one pixel high has no room for this check, so the trillion-point case skips it.
        if (image.height() > 10) {
            // The first node's centre is at (30 + 50, 50 + 50) = (80, 100) before scaling. In the
            // 49-pixel-high image that is column 19 and row 48 - 24 = 24.
            const QPoint inside(static_cast<int>(80.0 * exported->scale),
                                image.height() - 1 - static_cast<int>(100.0 * exported->scale));
            EXPECT_LE(distance(image.pixelColor(inside), toQColor(provider.colorForLayer(1))), 1);
        }
    }
}

TEST_F(GraphViewTest, ExportThatCannotBeAllocatedSaysSo) {
    GraphViewModel graph({makeNode("A", 0.0, 0.0), makeNode("B", 60000.0, 60000.0)}, {});
    // Both limits are raised far above what the graph needs, so the export is not scaled down and
    // about 3.6 billion pixels are really requested. The message then names the full size: 60000 +
    // 100 plus margins of 60 and 100.
    ExportOptions options;
    options.maximumSide = 1000000;
    options.maximumPixels = std::int64_t{1} << 40;
    const testing::QtMessageRecorder recorder;
    const auto exported = view.makeImage(graph, EdgeDrawMode::all(), options);
    ASSERT_FALSE(exported);
    EXPECT_EQ(exported.error().kind, ExportFailure::Kind::cannotAllocate);
    EXPECT_EQ(exported.error().message,
              "The export image of 60160 x 60200 pixels could not be made: not enough memory.");
}

TEST_F(GraphViewTest, UncroppedExportHasTheViewsSizeWithGridAndMarkers) {
    // An uncropped export takes its size from the widget, so that is fixed before the call.
    // Positions are not shifted here: graph coordinates are image coordinates measured from the
    // lower-left corner.
    view.setFixedSize(400, 300);
    GraphViewModel graph({makeNode("A", 100.0, 100.0)}, {});
    const auto exported = view.makeImage(graph, EdgeDrawMode::all(),
                                         {ExportArea::view, GridLines::shown, {{300.0, 250.0}}});
    ASSERT_TRUE(exported);
    const QImage* image = &exported->image;
    EXPECT_EQ(image->size(), QSize(400, 300));
    auto pixel = [&](double x, double y) {
        return image->pixelColor(static_cast<int>(x), static_cast<int>(image->height() - y));
    };
    // The marker at (300, 250) is filled just inside its corner. Below it, x = 50 lies on a grid
    // line and x = 75 between lines.
    EXPECT_EQ(pixel(305.0, 255.0), QColor(Qt::red));
    EXPECT_LT(pixel(50.0, 25.0).lightness(), 128); // a grid line
    EXPECT_EQ(pixel(75.0, 25.0), QColor(Qt::white));
}

// One node has zero width and one is infinitely wide. Both are left out without stopping the
// drawing: the remaining node appears, the infinite one does not widen the area, and the edge to
// the flat one vanishes with it.
TEST_F(GraphViewTest, NodesWithoutADrawableSizeAreSkippedWithOneLine) {
    auto flat = makeNode("Flat", 600.0, 500.0, 0.0, 100.0);
    auto endless = makeNode("Endless", 800.0, 500.0, qInf(), 100.0);
    GraphViewModel graph({makeNode("Fine", 400.0, 500.0), flat, endless}, {edge("Fine", "Flat")});
    const testing::QtMessageRecorder recorder;
    view.render(graph, EdgeDrawMode::all());
    const std::vector<std::string> texts = recorder.texts();
    // One line for the drawing, naming the count, not one per node.
    ASSERT_EQ(texts.size(), 1u);
    // Matched as a substring, so the message may carry other text around this sentence.
    EXPECT_THAT(texts[0], ::testing::HasSubstr("Skipped 2 node(s) whose width or height is not a "
                                               "positive finite number."));
    ASSERT_TRUE(view.graphImage());
    EXPECT_EQ(view.graphImage()->size(), QSize(3000, 3000));
    EXPECT_EQ(at({450.0, 550.0}), QColor(Qt::black));
    EXPECT_EQ(at({650.0, 550.0}), QColor(Qt::white));
    EXPECT_FALSE(hasColor(*view.graphImage(), edgeFill));
}

TEST_F(GraphViewTest, BitmapThatCannotBeMadeGivesNoImage) {
    // A first successful render leaves an image behind, so the failing one has to remove it rather
    // than keep showing an outdated graph.
    view.render(GraphViewModel{}, EdgeDrawMode::all());
    ASSERT_TRUE(view.graphImage());
    // The node ends at 40000 + 100, and the square area makes both sides 40100.
    GraphViewModel graph({makeNode("Far", 40000.0, 0.0)}, {});
    const testing::QtMessageRecorder recorder;
    view.render(graph, EdgeDrawMode::all());
    EXPECT_FALSE(view.graphImage());
    EXPECT_EQ(recorder.texts(), std::vector<std::string>{
                                    "The graph image of 40100 x 40100 pixels could not be made."});
}

// The arrow points straight up, with a shaft 5 wide and a head 23 wide and 20 long. The shaft's
// sides lie at 10 - 2.5 and 10 + 2.5, the head begins at 120 - 20 = 100 and its corners at 10 -
// 11.5 and 10 + 11.5. The eighth point repeats the first and closes the outline.
TEST(ArrowPathTest, OutlineFollowsTheArrow) {
    const QPainterPath path = makeArrowPath({10.0, 20.0}, {10.0, 120.0}, 5.0, 23.0, 20.0);
    const std::vector<QPointF> expected{{7.5, 20.0},   {7.5, 100.0},  {-1.5, 100.0}, {10.0, 120.0},
                                        {21.5, 100.0}, {12.5, 100.0}, {12.5, 20.0},  {7.5, 20.0}};
    // A different count ends the test here, before the loop could index past the expected points.
    ASSERT_EQ(path.elementCount(), static_cast<int>(expected.size()));
    for (int index = 0; index < path.elementCount(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_NEAR(path.elementAt(index).x, expected[static_cast<std::size_t>(index)].x(), 1e-9);
        EXPECT_NEAR(path.elementAt(index).y, expected[static_cast<std::size_t>(index)].y(), 1e-9);
    }
}

} // namespace
} // namespace pelidor
