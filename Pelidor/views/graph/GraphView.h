#pragma once

#include "graph/model/EdgeDrawMode.h"
#include "graph/model/GraphViewModel.h"
#include "graph/model/NodeCacheService.h"
#include "views/style/ColorProvider.h"

#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

namespace pelidor {

/// Paints a laid-out graph off-screen into one image, shown unscaled, and makes the cropped
/// export image. Graph coordinates: origin at the lower left, y up, one point per pixel. Opened
/// containers lie under the edges, the edges under closed containers and entities; every node
/// carries its label under it. Main thread only.
class GraphView final : public QWidget {
public:
    /// The smallest area every render covers: (0, 0) to (3000, 3000).
    static constexpr double minimumDrawingSide = 3000.0;
    static constexpr double nodeCornerRadius = 8.0;
    static constexpr double labelFontPixelSize = 20.0;
    static constexpr double exportMarginX = 30.0;
    static constexpr double exportMarginY = 50.0;

    explicit GraphView(QWidget* parent = nullptr);

    /// Draws `viewModel` (edges filtered by `edgeDrawMode`) over its `drawingBounds` and shows
    /// it; builds `nodeCache` first when there is none. The result is `graphImage`, whose
    /// lower-left pixel is `graphImageOrigin`.
    void render(const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode);

    /// The export image. Always rebuilds `nodeCache`. Cropped: the visible nodes with 30 points
    /// left and right and 50 above and below; the nodes of `viewModel.nodes` are shifted for the
    /// drawing and put back exactly; none, moving nothing, when no node is visible. Not cropped:
    /// the area (0, 0) to this view's size. None when the bitmap cannot be made. `markers` are
    /// drawn as small red squares.
    std::optional<QImage> makeImage(const GraphViewModel& viewModel,
                                    const EdgeDrawMode& edgeDrawMode, bool croppedToContent,
                                    bool showsGrid, const std::vector<QPointF>& markers);

    /// Every node by id; kept between renders (node edits show through it). Clear it when nodes
    /// are added or removed.
    std::optional<NodeCache> nodeCache;
    /// The node fill colours; null fills black. Borrowed: must outlive the view or be reset.
    ColorProvider* colorProvider = nullptr;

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
    /// onto a ground the caller has made white (the bitmap is filled once): optional 50-point
    /// grid, opened containers, edges, closed containers, entities, markers. A node whose own width
    /// or height is not a positive finite number is skipped with one line on standard output.
    void drawGraph(QPainter& painter, const QRectF& rect, bool showsGrid,
                   const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode,
                   const std::vector<QPointF>& markers) const;
    /// A closed node 100 x 100 with a 2-point outline, an opened one at its own size with a
    /// 0.8-point outline, filled in its layer's colour, and its label.
    void drawNode(const NodeViewModel& node, QPainter& painter, const QFont& font) const;

    /// The title broken before capitals into lines of fewer than 10 characters (grapheme
    /// clusters, counted over the whole text); three or more lines become the title's halves.
    static std::string labelText(const std::string& title);
    /// Where `label`'s lower-left corner goes for a node whose lower-left corner is `nodeOrigin`:
    /// 20 points per line and 8 more below it.
    static QPointF labelOrigin(QPointF nodeOrigin, const std::string& label);
    /// Draws `label` upright, in black, its lower-left corner at `labelOrigin(at, label)`. Leaves
    /// the painter's transform as it was, and its pen black and font `font`.
    static void drawLabel(QPainter& painter, const std::string& label, const QFont& font,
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

private:
    QWidget* m_imageView = nullptr;
    NodeCacheService m_nodeCacheService;
    std::optional<QImage> m_graphImage;
    QPointF m_graphImageOrigin;
};

} // namespace pelidor
