#include "views/graph/GraphView.h"

#include "views/style/ColorProviderImpl.h"
#include "views/style/Palette.h"
#include "views/style/QtColor.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace pelidor {
namespace {

// The graph stored in a document fixture.
GraphViewModel readFixtureGraph(const std::string& name) {
    std::ifstream file(std::string(PELIDOR_FIXTURES_DIR) + "/" + name, std::ios::binary);
    const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
    EXPECT_TRUE(document.is_object() && document.contains("graphViewModel"));
    if (!document.is_object() || !document.contains("graphViewModel"))
        return {};
    auto graph = GraphViewModel::fromJson(document["graphViewModel"], "graphViewModel");
    EXPECT_TRUE(graph.ok());
    return graph.ok() ? std::move(graph).value() : GraphViewModel{};
}

std::int64_t deepest(const GraphViewModel& graph) {
    std::int64_t level = 1;
    for (const NodeViewModelPtr& node : graph.nodesAsList)
        level = std::max(level, node->hierarchyLevel);
    return level;
}

int distance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue()), std::abs(a.alpha() - b.alpha())});
}

// The largest difference of one channel between two images of one size.
int largestDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            worst = std::max(worst, distance(a.pixelColor(x, y), b.pixelColor(x, y)));
    return worst;
}

bool shows(const QImage& image, QColor color) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(image.pixelColor(x, y), color) <= 1)
                return true;
    return false;
}

class GraphViewportTest : public ::testing::Test {
protected:
    GraphViewportTest()
        : graph(readFixtureGraph("graph-small.pelidor")) {
        provider.setLayerCount(static_cast<int>(deepest(graph)));
        view.setColorProvider(&provider);
    }

    // The view pixels that show the graph rectangle `area` at the view's zoom.
    QRect viewRect(const QRectF& area) const {
        const QPointF topLeft = view.viewPoint(QPointF(area.left(), area.bottom()));
        const QPointF bottomRight = view.viewPoint(QPointF(area.right(), area.top()));
        return QRect(QPoint(int(topLeft.x()), int(topLeft.y())),
                     QPoint(int(bottomRight.x()) - 1, int(bottomRight.y()) - 1));
    }

    // What the view paints of `rect` (its own coordinates) on a fresh image.
    QImage viewport(const QRect& rect) {
        QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.translate(-rect.topLeft());
        view.paintViewport(painter, rect);
        return image;
    }

    // The whole graph drawn by the drawing routine at the view's zoom, cut to `rect`.
    QImage wholeDrawing(const QRect& rect) {
        QImage image(rect.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.translate(-rect.topLeft());
        painter.translate(0.0, view.height());
        painter.scale(view.zoom(), -view.zoom());
        // The routine itself puts the drawing area's corner on the painter's origin.
        view.drawGraph(painter, view.displayedBounds(), GridLines::hidden, graph,
                       EdgeDrawMode::all(), {});
        return image;
    }

    GraphViewModel graph;
    ColorProviderImpl provider{[] { return ColorMode::light; }};
    GraphView view;
};

// Painting a part of the view looks exactly like the same part of the whole drawing, at zoom 1
// (against the rendered bitmap itself), zoom 2 and zoomed out, wherever the part lies; a long
// edge crossing the part with neither end in it is drawn too.
TEST_F(GraphViewportTest, PaintedPartsLookLikeTheWholeDrawing) {
    struct Case {
        const char* name;
        QRectF area; // graph points
        bool crossedByAnEdge;
    } cases[] = {
        {"upper left of the nodes", {380.0, 560.0, 500.0, 320.0}, false},
        {"labels and closed containers", {420.0, 240.0, 760.0, 480.0}, false},
        // Under Cart and ProductCatalogue (at y = 640): only their labels reach into it.
        {"labels of nodes out of view", {470.0, 600.0, 400.0, 33.0}, false},
        // Cart to Network: from (530, 690) to (1450, 550); Storage ends at x = 1100.
        {"a long edge with neither end in view", {1160.0, 545.0, 120.0, 80.0}, true},
    };
    const QColor edgeFill = toQColor(edgeFillColor());
    view.render(graph, EdgeDrawMode::all());
    ASSERT_TRUE(view.graphImage());
    const QImage rendered = *view.graphImage();
    for (const double zoom : {1.0, 2.0, 0.5}) {
        view.setZoom(zoom);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at zoom " + std::to_string(zoom));
            const QRect rect = viewRect(c.area);
            ASSERT_FALSE(rect.isEmpty());
            const QImage painted = viewport(rect);
            const QImage whole = zoom == 1.0 ? rendered.copy(rect) : wholeDrawing(rect);
            EXPECT_LE(largestDifference(painted, whole), 1);
            EXPECT_FALSE(shows(painted, Qt::transparent)) << "the ground was left out";
            if (c.crossedByAnEdge) {
                EXPECT_TRUE(shows(painted, edgeFill));
                for (const char* end : {"Shop/Models/Cart", "Network"})
                    for (const NodeViewModelPtr& node : graph.nodesAsList)
                        if (node->id.fullPath == end) {
                            EXPECT_FALSE(c.area.intersects(QRectF(node->xPosition, node->yPosition,
                                                                  node->width, node->height)));
                        }
            }
        }
    }
}

// Zoomed out, what cannot be seen is left out or simplified: labels under 4 pixels, nodes
// under 4 pixels (a plain fill) and arrows whose head is under a pixel (a thin line); the rest
// still shows.
TEST_F(GraphViewportTest, LevelOfDetailFollowsTheZoom) {
    auto a = NodeViewModel::create(NodeIdentifier{"A"}, 0.0, 500.0, 0, 0, 100.0, 100.0, "TTTTTTTT",
                                   NodeType::entity, 1);
    auto b = NodeViewModel::create(NodeIdentifier{"B"}, 0.0, 2500.0, 0, 0, 100.0, 100.0, "TTTTTTTT",
                                   NodeType::entity, 1);
    GraphViewModel pair({a, b}, {{a->id, b->id, a->id, b->id}});
    view.display(pair, EdgeDrawMode::all());
    const QColor fill = toQColor(provider.colorForLayer(1));
    enum class Label { shown, left, tooSmallToTell };
    struct Case {
        double zoom;
        Label label;
    } cases[] = {{1.0, Label::shown},
                 {0.25, Label::shown},
                 {0.19, Label::left},
                 {0.045, Label::tooSmallToTell},
                 {0.03, Label::tooSmallToTell}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        view.setZoom(c.zoom);
        const QImage image = viewport(view.rect());
        auto count = [&](QRectF area, auto&& wanted) {
            const QRect pixels = viewRect(area);
            int found = 0;
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    found += image.valid(x, y) && wanted(image.pixelColor(x, y));
            return found;
        };
        auto notWhite = [](QColor color) { return color != QColor(Qt::white); };
        // Under node A: its label, or only the ground.
        if (c.label != Label::tooSmallToTell) {
            EXPECT_EQ(count({0.0, 472.0, 100.0, 18.0}, notWhite) > 0, c.label == Label::shown);
        }
        EXPECT_GT(count({0.0, 500.0, 100.0, 100.0},
                        [&](QColor color) { return distance(color, fill) <= 1; }),
                  0);
        // The arrow between them shows all along its shaft.
        for (const double y : {800.0, 1500.0, 2200.0})
            EXPECT_GT(count({50.0, y, 40.0, 40.0 / c.zoom}, notWhite), 0) << y;
    }
    view.setZoom(1.0);
    const QImage image = viewport(view.rect());
    EXPECT_EQ(image.pixelColor(viewRect({70.0, 1500.0, 1.0, 1.0}).topLeft()),
              toQColor(edgeFillColor()));
}

// The minimap's overview: the whole drawing area fitted into its frame.
TEST_F(GraphViewportTest, OverviewImageFitsTheWholeDrawingIntoTheFrame) {
    EXPECT_TRUE(view.overviewImage().isNull());
    view.display(graph, EdgeDrawMode::all());
    const QImage overview = view.overviewImage();
    ASSERT_EQ(overview.size(), QSize(200, 200));
    // The fixture's module Shop at (400, 300), 760 x 560, is filled in the first layer's colour:
    // at a fifteenth of the size its point (1120, 400) is the pixel (74, 173).
    EXPECT_LE(distance(overview.pixelColor(74, 173), toQColor(provider.colorForLayer(1))), 1);
    EXPECT_EQ(overview.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(view.overviewImage(QSize(100, 50)).size(), QSize(50, 50));
    // A side the frame divides unevenly still fills it.
    for (const double x : {24315.0, 8228.37, 3500.0}) {
        SCOPED_TRACE(x);
        view.display(
            GraphViewModel({NodeViewModel::create(NodeIdentifier{"Far"}, x, 0.0, 0, 0, 100.0, 100.0,
                                                  "Far", NodeType::entity, 1)},
                           {}),
            EdgeDrawMode::all());
        EXPECT_EQ(view.overviewImage().size(), QSize(200, 200));
    }
}

// The view takes the drawing's size at its zoom and maps points both ways.
TEST_F(GraphViewportTest, ViewSizeAndPointsFollowTheZoom) {
    view.display(graph, EdgeDrawMode::all());
    EXPECT_EQ(view.size(), QSize(3000, 3000));
    EXPECT_EQ(view.viewPoint({400.0, 300.0}), QPointF(400.0, 2700.0));
    view.setZoom(0.5);
    EXPECT_EQ(view.size(), QSize(1500, 1500));
    EXPECT_EQ(view.viewPoint({400.0, 300.0}), QPointF(200.0, 1350.0));
    EXPECT_EQ(view.graphPoint({200.0, 1350.0}), QPointF(400.0, 300.0));
    for (const double bad : {0.0, -1.0, qInf(), qQNaN()}) {
        view.setZoom(bad);
        EXPECT_EQ(view.zoom(), 0.5);
    }
}

} // namespace
} // namespace pelidor
