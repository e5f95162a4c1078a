/*
 * Turns a graph view model into pixels on several routes that share one kind of painter,
 * `GraphScene`. The screen route has two stages: `prepareDisplay` fixes the node cache, the scene,
 * the bounds and the widget size, and each paint event then only maps that state through
 * `displayTransform`. Export and whole-graph drawing build a scene of their own and leave the
 * displayed one alone. An existing node cache is reused without comparing it with the view model,
 * so it has to be dropped when nodes come or go. Edge geometry has two steps as well: `edgeLine`
 * picks the lane, then `arrowLine` shortens the line.
 */
#include "views/graph/GraphView.h"

#include "views/graph/OffscreenImage.h"

#include "graph/model/GraphConstants.h"
#include "support/LogCategory.h"
#include "support/StringSplitting.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QPaintDevice>
#include <QPaintEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelidor {

namespace {

// Height and gap together place a label block. `labelOrigin` and `drawLabelLines` both compute
// lines * 20 + 8 and must keep agreeing, or labels are drawn elsewhere than reported.
constexpr double labelLineHeight = 20.0;
constexpr double labelGap = 8.0;
constexpr std::size_t labelLineLength = 10;
constexpr double laneOffset = 20.0;
// Serves two decisions: from this distance on an axis `edgeLine` moves an edge to its lane, and
// below it on either axis `arrowLine` takes the near clearance.
constexpr double laneDistance = 60.0;
constexpr double nearClearance = 55.0;
constexpr double farClearance = 75.0;
constexpr double arrowHeadLength = 20.0;
constexpr double gridSpacing = 50.0;
constexpr double markerSide = 10.0;
constexpr double markerCornerRadius = 2.5;

// Keeps NaN, infinite, zero and negative sizes out of united rectangles and edge centres, where
// one bad node would spoil the result for the whole graph. The position is not looked at.
bool hasDrawableSize(const NodeViewModel& node) {
    return std::isfinite(node.width) && std::isfinite(node.height) && node.width > 0.0 &&
           node.height > 0.0;
}

QRectF frameOf(const NodeViewModel& node) {
    return {node.xPosition, node.yPosition, node.width, node.height};
}

// The pointers are borrowed from the view model's own node pointers, so the result must not
// outlive them. Null entries are dropped here, which lets callers dereference without a test.
std::vector<const NodeViewModel*> visibleNodes(const GraphViewModel& viewModel) {
    std::vector<const NodeViewModel*> visible;
    for (const NodeViewModelPtr& node : viewModel.nodes)
        if (node && node->isVisible())
            visible.push_back(node.get());
    return visible;
}

bool contains(const std::vector<NodeIdentifier>& identifiers, const NodeIdentifier& id) {
    return std::find(identifiers.begin(), identifiers.end(), id) != identifiers.end();
}

// With nothing selected, each mode but `all` draws no edge. `connecting` needs both ends selected,
// the other two just the end they are named for.
bool admits(const EdgeDrawMode& mode, const NodeViewModel& source,
            const NodeViewModel& destination) {
    const auto& ids = mode.selectedNodeIds;
    switch (mode.kind) {
    case EdgeDrawMode::Case::all:
        return true;
    case EdgeDrawMode::Case::connecting:
        return !ids.empty() && contains(ids, source.id) && contains(ids, destination.id);
    case EdgeDrawMode::Case::outgoing:
        return !ids.empty() && contains(ids, source.id);
    case EdgeDrawMode::Case::incoming:
        return !ids.empty() && contains(ids, destination.id);
    }
    return false;
}

bool isShownEnd(const NodeViewModel& node) {
    if (node.isHidden || node.isMovedToFramework || node.opened)
        return false;
    // A node without a parent, or whose parent no longer exists, counts as a root and is shown.
    // Only the direct parent is asked, not the ancestors above it.
    const NodeViewModelPtr parent = node.parentViewModel.lock();
    return !parent || parent->opened;
}

// A marker point is the corner with the smallest x and y, so in the y-up drawing the square
// extends right and up from it. Pen and brush stay changed, which is why callers draw markers
// last.
void drawMarkers(QPainter& painter, const std::vector<QPointF>& markers) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    for (const QPointF& marker : markers)
        painter.drawRoundedRect(QRectF(marker, QSizeF(markerSide, markerSide)), markerCornerRadius,
                                markerCornerRadius);
}

// One line for a drawing, however many nodes it leaves out.
void reportSkippedNodes(const GraphScene& scene) {
    if (scene.skippedNodeCount() == 0)
        return;
    qCWarning(pelidorLog,
              "Skipped %zu node(s) whose width or height is not a positive finite number.",
              scene.skippedNodeCount());
}

// Where long arrows are cut into bands: a grid from the whole pixel at the drawing area's upper
// left corner (graph point `corner`), the same for the whole drawing and any part of it.
QPointF bandOrigin(const QTransform& graphToDevice, QPointF corner) {
    const QPointF at = graphToDevice.map(corner);
    // Floor rather than truncation, so negative coordinates round the same way: (12.7, -3.2)
    // becomes (12, -4).
    return {std::floor(at.x()), std::floor(at.y())};
}

// The largest scale at most 1 at which an image of `size` points fits the export limits.
double exportScale(QSizeF size, const ExportOptions& options) {
    double scale = 1.0;
    scale = std::min(scale, double(options.maximumSide) / size.width());
    scale = std::min(scale, double(options.maximumSide) / size.height());
    // The scale shortens both sides, so the pixel count falls with its square, hence the root. For
    // 10000 x 5000 points, a side limit of 8000 and a pixel limit of 16 million, the sides allow
    // 0.8 but the pixels only about 0.566, giving 5656 x 2828.
    scale =
        std::min(scale, std::sqrt(double(options.maximumPixels) / size.width() / size.height()));
    // A limit of zero or an infinite side yields a scale of 0, which would collapse the drawing; 1
    // is used instead.
    return std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}

// Null for an unknown id. The node stays owned by the cache, so the pointer is good only while the
// cache keeps its entry.
const NodeViewModel* lookUp(const NodeCache& cache, const NodeIdentifier& id) {
    const auto found = cache.find(id);
    return found == cache.end() ? nullptr : found->second.get();
}

} // namespace

GraphView::GraphView(QWidget* parent)
    : QWidget(parent) {
    // Every paint covers what it is asked to with the white ground.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With no bounds yet this gives the minimum drawing area, 3000 x 3000 pixels at zoom 1.
    resizeToDisplay();
}

// A cache that exists is kept even when another view model is passed; only `makeImage` replaces it
// unasked.
void GraphView::ensureNodeCache(const GraphViewModel& viewModel) {
    if (!m_nodeCache)
        m_nodeCache = m_nodeCacheService.buildCache(viewModel.nodes);
}

// The bounds, the widget's size and the last rendered image stay as they are, so until the next
// `display` the view is a white area of the former size.
void GraphView::forgetNodes() {
    m_nodeCache.reset();
    m_scene = GraphScene();
    m_sprites = SpriteCache();
    update();
}

void GraphView::setColorProvider(ColorProvider* colorProvider) {
    m_colorProvider = colorProvider;
    update();
}

void GraphView::display(const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode) {
    prepareDisplay(viewModel, edgeDrawMode);
    reportSkippedNodes(m_scene);
}

// Silent about skipped nodes, so that `display` and `render` can each see to one report. The order
// counts: the cache must exist before it is dereferenced for the scene, and the bounds must be set
// before `resizeToDisplay` reads them.
void GraphView::prepareDisplay(const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode) {
    ensureNodeCache(viewModel);
    m_scene = GraphScene(viewModel, edgeDrawMode, &*m_nodeCache, GraphScene::Indexing::spatial);
    m_sprites = SpriteCache();
    m_displayedBounds = drawingBounds(viewModel);
    resizeToDisplay();
    update();
}

void GraphView::setZoom(double zoom) {
    // Written as a negation so that NaN is refused too. An unchanged zoom returns early and so
    // keeps the sprites.
    if (!(zoom > 0.0) || !std::isfinite(zoom) || zoom == m_zoom)
        return;
    m_zoom = zoom;
    // The kept images were drawn at the former zoom. The scene itself stays, since the zoom enters
    // only through `displayTransform`.
    m_sprites = SpriteCache();
    resizeToDisplay();
    update();
}

void GraphView::resizeToDisplay() {
    const QRectF bounds = m_displayedBounds.isNull()
                              ? QRectF(0.0, 0.0, minimumDrawingSide, minimumDrawingSide)
                              : m_displayedBounds;
    // Fractions cut off, as the whole-graph bitmap's size is, so that both map points alike.
    auto pixels = [this](double points) {
        // Clamped before the cast, so that a huge product never reaches the int conversion and a
        // tiny one still leaves one pixel: 3000 points at zoom 0.3333 give 999, at zoom 0.0001
        // they give 1.
        return static_cast<int>(
            std::clamp(std::trunc(points * m_zoom), 1.0, static_cast<double>(QWIDGETSIZE_MAX)));
    };
    setFixedSize(pixels(bounds.width()), pixels(bounds.height()));
}

QTransform GraphView::displayTransform() const {
    const QRectF bounds = m_displayedBounds.isNull()
                              ? QRectF(0.0, 0.0, minimumDrawingSide, minimumDrawingSide)
                              : m_displayedBounds;
    QTransform transform;
    // The calls apply to a point in reverse order: shift to the bounds' corner, scale with y
    // flipped, then move down by the height. With bounds at (-100, -50), zoom 0.5 and height 1500,
    // the point (100, 50) becomes (200, 100), then (100, -50), then (100, 1450). Using the
    // widget's real height puts the bounds' lower edge on its last row even after the size was
    // truncated.
    transform.translate(0.0, height());
    transform.scale(m_zoom, -m_zoom);
    transform.translate(-bounds.x(), -bounds.y());
    return transform;
}

QPointF GraphView::viewPoint(QPointF point) const {
    return displayTransform().map(point);
}

QPointF GraphView::graphPoint(QPointF point) const {
    return displayTransform().inverted().map(point);
}

void GraphView::paintViewport(QPainter& painter, const QRect& area) {
    painter.save();
    // Filled before the graph transform is set, because `area` is in view coordinates.
    painter.fillRect(area, Qt::white);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QTransform base = painter.transform();
    // The left factor applies first: graph to view, then whatever transform the caller had put on
    // the painter.
    painter.setTransform(displayTransform() * base);
    const QRectF bounds = m_displayedBounds.isNull()
                              ? QRectF(0.0, 0.0, minimumDrawingSide, minimumDrawingSide)
                              : m_displayedBounds;
    // The scene wants its area in device pixels, hence the mapping through `base`. The band grid
    // starts from the whole drawing's corner, not from `area`, so that partial repaints cut long
    // arrows at the same places; `bottom()` is the largest y and thus the upper edge here.
    m_scene.paint(painter, base.mapRect(QRectF(area)),
                  bandOrigin(painter.transform(), QPointF(bounds.left(), bounds.bottom())),
                  m_colorProvider, m_sprites);
    painter.restore();
}

void GraphView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The event's rectangle encloses the entire exposed region, so a scattered region is repainted
    // as one block.
    paintViewport(painter, event->rect());
}

void GraphView::render(const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode) {
    // Has to come first: `drawGraph` is const and cannot build the cache itself.
    ensureNodeCache(viewModel);
    const QRectF bounds = drawingBounds(viewModel);
    m_graphImage = offscreenImage(
        bounds.size(),
        [&](QPainter& painter) {
            drawGraph(painter, bounds, GridLines::hidden, viewModel, edgeDrawMode, {});
        },
        Qt::white, std::move(m_graphImage));
    // `topLeft()` holds the smallest x and y, which is the lower-left corner in graph coordinates.
    // It is set even when no image could be made.
    m_graphImageOrigin = bounds.topLeft();
    // The drawing above said what it left out.
    prepareDisplay(viewModel, edgeDrawMode);
}

ordalis::Result<ExportImage, ExportFailure> GraphView::makeImage(const GraphViewModel& viewModel,
                                                                 const EdgeDrawMode& edgeDrawMode,
                                                                 const ExportOptions& options) {
    // This replaces the member cache, so a later `display` works with these nodes until the cache
    // is cleared.
    m_nodeCache = m_nodeCacheService.buildCache(viewModel.nodes);
    QRectF area(QPointF(0.0, 0.0), QSizeF(size()));
    if (options.area == ExportArea::content) {
        // Starts null rather than at the origin, so that empty space around (0, 0) is not
        // exported. A single node at (500, 500) of 100 x 100 gives the area (470, 450) with 160 x
        // 200 points once the margins are added. Nodes of every level count here, unlike in
        // `drawingBounds`.
        QRectF united;
        for (const NodeViewModel* node : visibleNodes(viewModel))
            if (hasDrawableSize(*node))
                united = united.isNull() ? frameOf(*node) : united.united(frameOf(*node));
        if (united.isNull())
            return ExportFailure{ExportFailure::Kind::nothingVisible,
                                 "There is no visible node to export."};
        area = united.adjusted(-exportMarginX, -exportMarginY, exportMarginX, exportMarginY);
    }
    const double scale = exportScale(area.size(), options);
    // At least 1, because `std::clamp` requires its upper bound not to lie below its lower one.
    const double side = std::max(1.0, double(options.maximumSide));
    // A side the limit bounds comes out at the limit, not a rounding below it.
    auto pixelsOf = [&](double points) {
        return std::clamp(std::floor(points * scale + 1e-6), 1.0, side);
    };
    const QSizeF pixels(pixelsOf(area.width()), pixelsOf(area.height()));
    // Without an index, since the whole scene is painted and just once.
    const GraphScene scene(viewModel, edgeDrawMode, &*m_nodeCache, GraphScene::Indexing::none);
    reportSkippedNodes(scene);
    std::optional<QImage> image = offscreenImage(
        pixels,
        [&](QPainter& painter) {
            // Points are first moved by the area's corner and then scaled, so the translation is
            // in graph points.
            painter.scale(scale, scale);
            painter.translate(-area.x(), -area.y());
            if (options.grid == GridLines::shown) {
                painter.save();
                // Undoes the shift above, so the grid starts at the corner of the exported area
                // and not at the graph's origin. It is drawn first to lie under everything else.
                painter.translate(area.x(), area.y());
                drawGrid(painter, area.width(), area.height(), gridSpacing);
                painter.restore();
            }
            SpriteCache sprites;
            scene.paint(painter, QRectF(QPointF(0.0, 0.0), pixels), QPointF(), m_colorProvider,
                        sprites);
            drawMarkers(painter, options.markers);
        },
        Qt::white);
    if (!image)
        return ExportFailure{ExportFailure::Kind::cannotAllocate,
                             "The export image of " + std::to_string(int(pixels.width())) + " x " +
                                 std::to_string(int(pixels.height())) +
                                 " pixels could not be made: not enough memory."};
    return ExportImage{std::move(*image), scale};
}

QImage GraphView::overviewImage(QSize frame) const {
    if (m_displayedBounds.isNull() || frame.isEmpty())
        return {};
    // The tighter side decides: bounds of 3000 x 3000 in a frame of 200 x 100 give 1/30 and an
    // image of 100 x 100. Unlike the export scale this is not capped at 1.
    const double scale = std::min(double(frame.width()) / m_displayedBounds.width(),
                                  double(frame.height()) / m_displayedBounds.height());
    // The small addend keeps a product such as 99.9999999 from losing a pixel, and a very flat
    // frame still gets one pixel per side.
    const QSizeF pixels(std::max(1.0, std::floor(m_displayedBounds.width() * scale + 1e-6)),
                        std::max(1.0, std::floor(m_displayedBounds.height() * scale + 1e-6)));
    std::optional<QImage> image = offscreenImage(
        pixels,
        [&](QPainter& painter) {
            painter.scale(scale, scale);
            painter.translate(-m_displayedBounds.x(), -m_displayedBounds.y());
            SpriteCache sprites;
            m_scene.paint(painter, QRectF(QPointF(0.0, 0.0), pixels), QPointF(), m_colorProvider,
                          sprites);
        },
        Qt::white);
    return image ? std::move(*image) : QImage();
}

QPoint GraphView::imagePixel(QPointF point) const {
    const double height = m_graphImage ? m_graphImage->height() : 0.0;
    // Rows count from the top while y grows upwards. In an image 3000 high with origin (0, 0), the
    // point (10, 10) is pixel (10, 2990). Nothing is clamped: y = 0 gives row 3000, one past the
    // last, and points outside the drawing give pixels outside the image.
    return {static_cast<int>(std::floor(point.x() - m_graphImageOrigin.x())),
            static_cast<int>(std::floor(height - (point.y() - m_graphImageOrigin.y())))};
}

QRectF GraphView::drawingBounds(const GraphViewModel& viewModel) {
    QRectF united(0.0, 0.0, minimumDrawingSide, minimumDrawingSide);
    for (const NodeViewModel* node : visibleNodes(viewModel))
        if (node->hierarchyLevel == 1 && hasDrawableSize(*node))
            united = united.united(frameOf(*node));
    // The shorter side grows to the right or upwards, leaving the lower-left corner in place. A
    // root at (-200, 100) of 3500 x 400 makes the union 3500 x 3000 from (-200, 0), and the result
    // 3500 x 3500 from the same corner.
    const double side = std::max(united.width(), united.height());
    return {united.x(), united.y(), side, side};
}

void GraphView::drawGraph(QPainter& painter, const QRectF& rect, GridLines grid,
                          const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode,
                          const std::vector<QPointF>& markers) const {
    painter.save();
    // The rectangle's lower-left corner is the bitmap's: nothing left of or below the origin is
    // cut off.
    painter.translate(-rect.x(), -rect.y());
    if (grid == GridLines::shown) {
        painter.save();
        // Brings the grid back to the corner of `rect`, from which its lines are counted.
        painter.translate(rect.x(), rect.y());
        drawGrid(painter, rect.width(), rect.height(), gridSpacing);
        painter.restore();
    }
    // The cache may be absent when this is called directly; the scene is then given null.
    const GraphScene scene(viewModel, edgeDrawMode, m_nodeCache ? &*m_nodeCache : nullptr,
                           GraphScene::Indexing::none);
    reportSkippedNodes(scene);
    const QPaintDevice* device = painter.device();
    // The device's full size bounds what is drawn; a painter without a device falls back to `rect`
    // as the current transform maps it.
    const QRectF deviceArea = device ? QRectF(0.0, 0.0, device->width(), device->height())
                                     : painter.transform().mapRect(rect);
    SpriteCache sprites;
    scene.paint(painter, deviceArea,
                bandOrigin(painter.transform(), QPointF(rect.left(), rect.bottom())),
                m_colorProvider, sprites);
    drawMarkers(painter, markers);
    painter.restore();
}

void GraphView::drawNode(const NodeViewModel& node, QPainter& painter, const QFont& font) const {
    // No sprites for a single node: nothing would recur within the call.
    drawFrame(painter, lookOf(node, m_colorProvider), nullptr);
    drawLabel(painter, labelText(node.title), font, QPointF(node.xPosition, node.yPosition));
}

std::string GraphView::labelText(const std::string& rawTitle) {
    std::string title = rawTitle;
    // A length in bytes, measured in whole characters, so the cut does not split a multi-byte one.
    const std::size_t kept = characterPrefixBytes(title, maximumLabelCharacters);
    if (kept < title.size()) {
        title.resize(kept);
        title += "\u2026";
    }
    // Once the text has reached the line length every further word starts a line (a line break
    // only adds characters), so only a short text is ever counted again: linear in the title.
    std::string text;
    bool full = false;
    // "GraphViewModel" gives "Graph", then "GraphView" with 9 characters, still under 10; "Model"
    // would make 14 and so starts a line, ending in "GraphView\nModel".
    for (const std::string& word : splitAtUppercaseLetters(title)) {
        if (!full && characterCount(text + word) < labelLineLength) {
            text += word;
        } else {
            full = true;
            text += '\n';
            text += word;
        }
    }
    // A first word of 10 or more characters puts a line break at the very start; trimming removes
    // it so that it is not counted as a line.
    const QString trimmed = QString::fromStdString(text).trimmed();
    if (trimmed.count(QLatin1Char('\n')) >= 2) {
        // The halves come from the shortened title without the breaks, so the label has two lines
        // and may break inside a word.
        auto [first, second] = splitIntoHalves(title);
        return first + "\n" + second;
    }
    return trimmed.toStdString();
}

QPointF GraphView::labelOrigin(QPointF nodeOrigin, const std::string& label) {
    // An empty label still counts as one line, matching the single empty string that splitting it
    // yields in `drawLabel`. Two lines under a node at (100, 200) start at (100, 152).
    const auto lines = static_cast<double>(std::count(label.begin(), label.end(), '\n') + 1);
    return {nodeOrigin.x(), nodeOrigin.y() - (lines * labelLineHeight + labelGap)};
}

void GraphView::drawLabel(QPainter& painter, const std::string& label, const QFont& font,
                          QPointF at) {
    drawLabelLines(painter, QString::fromStdString(label).split(QLatin1Char('\n')), font, at);
}

void GraphView::drawLabelLines(QPainter& painter, const QStringList& lines, const QFont& font,
                               QPointF at) {
    // Only the transform is put back, not the whole state: a graph draws thousands of labels.
    const QTransform base = painter.transform();
    // Text reads upright in the y-up drawing: flip back around the block's lower-left corner.
    painter.translate(at.x(), at.y() - (double(lines.size()) * labelLineHeight + labelGap));
    // From here y points down on the page, so negative values lie above the block's lower-left
    // corner.
    painter.scale(1.0, -1.0);
    // Comparing first spares a run of labels in one font the repeated state change.
    if (painter.font() != font)
        painter.setFont(font);
    painter.setPen(Qt::black);
    // Line by line from the bottom up: the last line's descent ends on the corner. Drawing at
    // baselines spares the text layout of a rectangle, most of a label's cost.
    const QFontMetricsF metrics(font);
    // Line steps come from the font's metrics, while the 20 points per line only place the block's
    // corner.
    double baseline = -metrics.descent();
    for (qsizetype index = lines.size() - 1; index >= 0; --index) {
        painter.drawText(QPointF(0.0, baseline), lines[index]);
        baseline -= metrics.lineSpacing();
    }
    painter.setTransform(base);
}

QFont GraphView::labelFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A size in pixels keeps the text independent of the device's resolution, as the label spacing
    // is fixed in points too.
    font.setPixelSize(static_cast<int>(labelFontPixelSize));
    return font;
}

bool GraphView::shouldDrawEdge(const NodeViewModel& source, const NodeViewModel& destination,
                               const NodeViewModel* originalSource,
                               const NodeViewModel* originalDestination, const EdgeDrawMode& mode) {
    if (source == destination || !admits(mode, source, destination))
        return false;
    if (!isShownEnd(source) || !isShownEnd(destination))
        return false;
    // With just one original end known, neither is examined and the displayed ends alone decide.
    if (originalSource && originalDestination)
        for (const NodeViewModel* end : {originalSource, originalDestination})
            if (end->isHidden || end->isMovedToFramework)
                return false;
    return true;
}

std::optional<QLineF> GraphView::edgeLine(const NodeViewModel& source,
                                          const NodeViewModel& destination) {
    if (!hasDrawableSize(source) || !hasDrawableSize(destination))
        return std::nullopt;
    // Positions are lower-left corners, so half the size leads to the centre.
    const double sx = source.xPosition + source.width * 0.5;
    const double sy = source.yPosition + source.height * 0.5;
    const double dx = destination.xPosition + destination.width * 0.5;
    const double dy = destination.yPosition + destination.height * 0.5;
    double x0 = sx, y0 = sy, x1 = dx, y1 = dy;
    // Edges in opposite directions between two nodes run on lanes 40 points apart.
    if (!(sy - laneDistance < dy && dy < sy + laneDistance)) {
        // The sign follows the direction, which separates the two ways. From centre (0, 0) to (0,
        // 200) the line runs at x = 20, and back at x = -20. A distance of exactly 60 already
        // counts as far.
        const double offset = sy < dy ? laneOffset : -laneOffset;
        x0 += offset;
        x1 += offset;
    }
    if (!(sx - laneDistance < dx && dx < sx + laneDistance)) {
        // Both x values were shifted equally above, so this still compares the centres. Ends far
        // apart on both axes get both shifts.
        const double offset = x0 < x1 ? laneOffset : -laneOffset;
        y0 += offset;
        y1 += offset;
    }
    return QLineF(x0, y0, x1, y1);
}

std::optional<QLineF> GraphView::drawnEdgeLine(const EdgeViewModel& edge,
                                               const EdgeDrawMode& edgeDrawMode) const {
    if (!m_nodeCache || m_nodeCache->empty())
        return std::nullopt;
    const NodeCache& cache = *m_nodeCache;
    // The pointers reach into the member cache and are used only within this call. Unknown
    // original ends go on as null, which `shouldDrawEdge` accepts.
    const NodeViewModel* source = lookUp(cache, edge.sourceNodeID);
    const NodeViewModel* destination = lookUp(cache, edge.destinationNodeID);
    if (!source || !destination ||
        !shouldDrawEdge(*source, *destination, lookUp(cache, edge.originalSourceNodeID),
                        lookUp(cache, edge.originalDestinationNodeID), edgeDrawMode))
        return std::nullopt;
    return edgeLine(*source, *destination);
}

std::optional<QLineF> GraphView::arrowLine(QPointF from, QPointF to) {
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    // Lane shifts move both ends alike, so the differences here are still those of the node
    // centres.
    const double clearance =
        std::abs(dx) < laneDistance || std::abs(dy) < laneDistance ? nearClearance : farClearance;
    const double length = std::hypot(dx, dy);
    // Closer ends would give a backwards arrow, a head without tail or no direction at all.
    if (!std::isfinite(length) || !std::isfinite(from.x()) || !std::isfinite(from.y()) ||
        length - clearance <= arrowHeadLength)
        return std::nullopt;
    // Only the head's end is pulled back, along the line itself; the tail stays at the source.
    // From (0, 0) to (0, 200) the clearance is 55 and the arrow ends at (0, 145). At (0, 75)
    // exactly the head's 20 points would remain, and no arrow is drawn.
    const QPointF end(to.x() - dx * clearance / length, to.y() - dy * clearance / length);
    return QLineF(from, end);
}

void GraphView::drawEdge(QPainter& painter, QPointF from, QPointF to) {
    // Declared before the arrow painter, which holds a reference to it. It starts empty at each
    // call, so separate calls share no images.
    SpriteCache sprites;
    const QPaintDevice* device = painter.device();
    const QRectF area =
        device ? QRectF(0.0, 0.0, device->width(), device->height()) : QRectF(-1e9, -1e9, 2e9, 2e9);
    // The temporary is destroyed at the end of this statement, which puts the painter's state
    // back.
    ArrowPainter(painter, area, QPointF(), sprites).draw(from, to);
}

void GraphView::drawGrid(QPainter& painter, double width, double height, double spacing) {
    // Zero would never advance the loops below; the negated test stops NaN as well.
    if (!(spacing > 0.0))
        return;
    // Pen and brush are left changed, so callers save and restore the painter around the grid.
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::black);
    for (double x = 0.0; x < width; x += spacing)
        painter.drawLine(QPointF(x, 0.0), QPointF(x, height));
    for (double y = 0.0; y < height; y += spacing)
        painter.drawLine(QPointF(0.0, y), QPointF(width, y));
}

} // namespace pelidor
