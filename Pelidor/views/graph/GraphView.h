#pragma once

#include "views/graph/ExportImage.h"
#include "views/graph/GraphScene.h"
#include "views/graph/GraphShapes.h"

#include "graph/model/EdgeDrawMode.h"
#include "graph/model/GraphViewModel.h"
#include "graph/model/NodeCacheService.h"
#include "views/style/ColorProvider.h"

#include <ordalis/support/Result.h>

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace pelidor {

/// Paints a laid-out graph. On screen it paints, on each paint event, only the part in view,
/// at its zoom, from a spatial index over what it shows (`display`); it makes the cropped export
/// image, scaled down when it would be too large, and a small overview image for the minimap;
/// `render` still paints the whole graph into one bitmap where that fits. Graph coordinates:
/// origin at the lower left, y up, one point per pixel at zoom 1. Opened containers lie under
/// the edges, the edges under closed containers and entities; every node carries its label
/// under it. Main thread only.
class GraphView final : public QWidget {
public:
    /// The smallest area every drawing covers: (0, 0) to (3000, 3000).
    static constexpr double minimumDrawingSide = 3000.0;
    static constexpr double nodeCornerRadius = 8.0;
    static constexpr double labelFontPixelSize = 20.0;
    static constexpr double exportMarginX = 30.0;
    static constexpr double exportMarginY = 50.0;
    /// A label shows at most this many characters of a title, then an ellipsis.
    static constexpr std::size_t maximumLabelCharacters = 64;

    explicit GraphView(QWidget* parent = nullptr);

    /// Shows `viewModel` (edges filtered by `edgeDrawMode`): the view takes the size of its
    /// `drawingBounds` at the current zoom and paints what is exposed. Builds `nodeCache` first
    /// when there is none. Call again after any change of the graph.
    void display(const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode);
    /// Device pixels per graph point (positive and finite, else ignored); 1 at the start.
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    /// The drawing area of the displayed graph (see `drawingBounds`).
    QRectF displayedBounds() const { return m_displayedBounds; }
    /// Paints the part `area` (this view's coordinates) of the displayed graph on `painter`,
    /// whose origin is this view's: a white ground and what meets the area.
    void paintViewport(QPainter& painter, const QRect& area);
    /// Where this view shows the graph point `point`, and the reverse.
    QPointF viewPoint(QPointF point) const;
    QPointF graphPoint(QPointF viewPoint) const;

    /// Draws `viewModel` over its `drawingBounds` into one bitmap, `graphImage`, whose lower-left
    /// pixel is `graphImageOrigin`, and displays it. Builds `nodeCache` first when there is none.
    void render(const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode);

    /// The export image. Always rebuilds `nodeCache`. Content: the visible nodes with the
    /// export margins; view: the area (0, 0) to this view's size. Drawn at scale 1 unless that
    /// exceeds the options' largest side or pixel count, then scaled down to fit both (aspect
    /// kept), straight into the one image. The nodes are not moved. Fails when no node is visible
    /// (content) or the image cannot be made.
    ordalis::Result<ExportImage, ExportFailure> makeImage(const GraphViewModel& viewModel,
                                                          const EdgeDrawMode& edgeDrawMode,
                                                          const ExportOptions& options = {});

    /// The whole displayed graph (its `drawingBounds`) drawn to fit `frame`, aspect kept, for
    /// the minimap; an empty image before anything is displayed.
    QImage overviewImage(QSize frame = QSize(200, 200)) const;

    /// Every node by id; kept between drawings (node edits show through it). Clear it when nodes
    /// are added or removed.
    const std::optional<NodeCache>& nodeCache() const { return m_nodeCache; }
    void clearNodeCache() { m_nodeCache.reset(); }
    /// Drops the node cache and what the drawing made of the former nodes (its spatial index),
    /// so that nothing of them is kept; the next `display` rebuilds both.
    void forgetNodes();
    /// The node fill colours; null fills black. Borrowed: must outlive the view or be reset.
    ColorProvider* colorProvider() const { return m_colorProvider; }
    void setColorProvider(ColorProvider* colorProvider);

    /// The image of the last render; none before it or when no bitmap could be made.
    const std::optional<QImage>& graphImage() const { return m_graphImage; }
    /// The graph point at the lower-left corner of `graphImage`, for mapping between image
    /// pixels and graph coordinates.
    QPointF graphImageOrigin() const { return m_graphImageOrigin; }
    /// The pixel of `graphImage` that shows the graph point `point`.
    QPoint imagePixel(QPointF point) const;

    /// The square over the visible root nodes and the minimum area: it starts at their lowest x
    /// and y and its side is the larger extent.
    static QRectF drawingBounds(const GraphViewModel& viewModel);

    /// Draws the whole graph over `rect`, whose lower-left corner lands on the painter's origin,
    /// onto a ground the caller has made white: optional 50-point grid, opened containers,
    /// edges, closed containers, entities, markers. Visible nodes whose own width or height is
    /// not a positive finite number are skipped, with one warning of `pelidorLog` naming their
    /// count.
    void drawGraph(QPainter& painter, const QRectF& rect, GridLines grid,
                   const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode,
                   const std::vector<QPointF>& markers) const;
    /// A closed node 100 x 100 with a 2-point outline, an opened one at its own size with a
    /// 0.8-point outline, filled in its layer's colour, and its label.
    void drawNode(const NodeViewModel& node, QPainter& painter, const QFont& font) const;

    /// The title broken before capitals into lines of fewer than 10 characters (grapheme
    /// clusters, counted over the whole text); three or more lines become the title's halves.
    /// A title longer than `maximumLabelCharacters` is cut there and ends in an ellipsis. Time
    /// linear in the title.
    static std::string labelText(const std::string& title);
    /// Where `label`'s lower-left corner goes for a node whose lower-left corner is `nodeOrigin`:
    /// 20 points per line and 8 more below it.
    static QPointF labelOrigin(QPointF nodeOrigin, const std::string& label);
    /// Draws `label` upright, in black, its lower-left corner at `labelOrigin(at, label)`. Leaves
    /// the painter's transform as it was, and its pen black and font `font`.
    static void drawLabel(QPainter& painter, const std::string& label, const QFont& font,
                          QPointF at);
    /// The same for a label split into its lines.
    static void drawLabelLines(QPainter& painter, const QStringList& lines, const QFont& font,
                               QPointF at);
    /// The label font: the system font at 20 pixels.
    static QFont labelFont();

    /// Whether an edge between the two displayed ends is drawn: different ends that `mode`
    /// admits, neither hidden, moved to a framework or opened, each parent opened, and the
    /// original ends (when both are known) neither hidden nor moved.
    static bool shouldDrawEdge(const NodeViewModel& source, const NodeViewModel& destination,
                               const NodeViewModel* originalSource,
                               const NodeViewModel* originalDestination, const EdgeDrawMode& mode);
    /// The centre-to-centre line of an edge, moved 20 points sideways onto its lane when the
    /// ends lie 60 points or more apart; none when an end has no drawable size.
    static std::optional<QLineF> edgeLine(const NodeViewModel& source,
                                          const NodeViewModel& destination);
    /// The line `edge` is drawn on (before `arrowLine` shortens it), looked up in `nodeCache`;
    /// none when an end is missing or the edge is not drawn.
    std::optional<QLineF> drawnEdgeLine(const EdgeViewModel& edge,
                                        const EdgeDrawMode& edgeDrawMode) const;
    /// The drawn arrow's line: `from` to `to` cut short by the clearance (55 points when the
    /// ends are less than 60 apart on an axis, else 75). None when nothing sensible remains to
    /// draw: the ends are not farther apart than the clearance plus the head, or not finite.
    static std::optional<QLineF> arrowLine(QPointF from, QPointF to);
    /// Draws the arrow of `arrowLine(from, to)`, if any.
    static void drawEdge(QPainter& painter, QPointF from, QPointF to);
    /// Black lines every `spacing` points from 0 up to (not including) `width` and `height`.
    static void drawGrid(QPainter& painter, double width, double height, double spacing);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ensureNodeCache(const GraphViewModel& viewModel);
    void prepareDisplay(const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode);
    void resizeToDisplay();
    QTransform displayTransform() const;

    NodeCacheService m_nodeCacheService;
    std::optional<NodeCache> m_nodeCache;
    ColorProvider* m_colorProvider = nullptr;
    std::optional<QImage> m_graphImage;
    QPointF m_graphImageOrigin;
    GraphScene m_scene;
    QRectF m_displayedBounds;
    double m_zoom = 1.0;
    // Kept from one paint to the next: scrolling shows the same shapes again.
    SpriteCache m_sprites;
};

} // namespace pelidor
