#include "views/graph/GraphView.h"

#include "views/graph/ArrowPath.h"
#include "views/graph/OffscreenImage.h"

#include "graph/model/GraphConstants.h"
#include "support/StringSplitting.h"
#include "views/style/Palette.h"
#include "views/style/QtColor.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <QPaintDevice>
#include <QPaintEvent>
#include <QPainterPath>
#include <QPolygonF>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>

namespace pelidor {

namespace {

constexpr double closedOutlineWidth = 2.0;
constexpr double openedOutlineWidth = 0.8;
constexpr double labelLineHeight = 20.0;
constexpr double labelGap = 8.0;
constexpr std::size_t labelLineLength = 10;
constexpr double laneOffset = 20.0;
constexpr double laneDistance = 60.0;
constexpr double nearClearance = 55.0;
constexpr double farClearance = 75.0;
constexpr double arrowTailWidth = 5.0;
constexpr double arrowHeadWidth = 23.0;
constexpr double arrowHeadLength = 20.0;
constexpr double gridSpacing = 50.0;
constexpr double markerSide = 10.0;
constexpr double markerCornerRadius = 2.5;

bool hasDrawableSize(const NodeViewModel& node) {
    return std::isfinite(node.width) && std::isfinite(node.height) && node.width > 0.0 &&
           node.height > 0.0;
}

QRectF frameOf(const NodeViewModel& node) {
    return {node.xPosition, node.yPosition, node.width, node.height};
}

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
    const NodeViewModelPtr parent = node.parentViewModel.lock();
    return !parent || parent->opened;
}

// The part of `polygon` where coordinate `axis` (0: x, 1: y) lies between `low` and `high`.
QPolygonF clipToBand(const QPolygonF& polygon, int axis, double low, double high) {
    auto coordinate = [axis](const QPointF& point) { return axis == 0 ? point.x() : point.y(); };
    auto clip = [&](const QPolygonF& input, double limit, bool keepAbove) {
        QPolygonF output;
        auto inside = [&](const QPointF& point) {
            return keepAbove ? coordinate(point) >= limit : coordinate(point) <= limit;
        };
        for (qsizetype index = 0; index < input.size(); ++index) {
            const QPointF& current = input[index];
            const QPointF& previous = input[(index + input.size() - 1) % input.size()];
            if (inside(current) != inside(previous)) {
                const double t =
                    (limit - coordinate(previous)) / (coordinate(current) - coordinate(previous));
                output.push_back(previous + (current - previous) * t);
            }
            if (inside(current))
                output.push_back(current);
        }
        return output;
    };
    return clip(clip(polygon, low, true), high, false);
}

// Fills `polygon` (device pixels) with the painter's brush and outlines it with its pen. A
// long one is filled band by band along its longer side: the rasteriser's cost grows steeply
// with the length of thin antialiased shapes, and a graph's long edges made it the whole cost
// of a render; cuts on whole pixels leave no seams.
void fillAndOutline(QPainter& painter, const QPolygonF& polygon) {
    constexpr double band = 64.0;
    const QRectF bounds = polygon.boundingRect();
    const int axis = bounds.width() >= bounds.height() ? 0 : 1;
    const double low = axis == 0 ? bounds.left() : bounds.top();
    const double high = axis == 0 ? bounds.right() : bounds.bottom();
    if (high - low <= band) {
        painter.drawPolygon(polygon);
        return;
    }
    // Bands off the device draw nothing; skipping them keeps an edge to a far node from taking
    // one pass per band of its whole length.
    const QPaintDevice* device = painter.device();
    const double extent = device ? (axis == 0 ? device->width() : device->height()) : high;
    const double first = std::floor(std::max(low, -band) / band) * band;
    const double last = std::min(high, extent + band);
    const QPen pen = painter.pen();
    painter.setPen(Qt::NoPen);
    for (double start = first; start < last; start += band) {
        const QPolygonF piece = clipToBand(polygon, axis, start, start + band);
        if (piece.size() >= 3)
            painter.drawPolygon(piece);
    }
    const QBrush brush = painter.brush();
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(polygon);
    painter.setBrush(brush);
}

// Images of shapes drawn once and blended in again wherever the same shape recurs shifted by
// whole pixels: a laid-out graph repeats few shapes, and the rasteriser's cost per shape dwarfs
// the blend. Keys hold exact coordinates, so only an identical shape shares an image; the blended
// copy differs from drawing in place by rounding only.
class SpriteCache {
public:
    static constexpr double maximumSide = 256.0;
    static constexpr int margin = 2;

    // Whether the shape at device pixel `whole` plus a part of a pixel may come from here: the
    // image would be small and the shift is one an int holds.
    static bool suits(QSizeF size, QPointF whole) {
        return size.width() <= maximumSide && size.height() <= maximumSide &&
               std::abs(whole.x()) < coordinateLimit && std::abs(whole.y()) < coordinateLimit;
    }

    // The image of the shape `key` names, `size` pixels, drawn by `draw` when first needed; null
    // the first time a key comes (draw it in place: most shapes may never recur) and once the
    // budget is spent.
    const QImage* image(std::string key, QSize size, QPainter::RenderHints hints,
                        const std::function<void(QPainter&)>& draw) {
        const auto found = m_images.find(key);
        if (found == m_images.end()) {
            if (m_images.size() < maximumShapes)
                m_images.emplace(std::move(key), QImage());
            return nullptr;
        }
        QImage& image = found->second;
        if (image.isNull()) {
            const std::int64_t bytes = std::int64_t{4} * size.width() * size.height();
            if (m_bytes + bytes > maximumBytes)
                return nullptr;
            m_bytes += bytes;
            image = QImage(size, QImage::Format_ARGB32_Premultiplied);
            if (image.isNull())
                return nullptr;
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHints(hints);
            draw(painter);
        }
        return &image;
    }

    // `value`'s bytes appended to `key`.
    template <typename Value> static void append(std::string& key, const Value& value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }

private:
    static constexpr double coordinateLimit = 1e9;
    static constexpr std::size_t maximumShapes = 65536;
    static constexpr std::int64_t maximumBytes = std::int64_t{32} << 20;

    std::unordered_map<std::string, QImage> m_images; // null: seen once
    std::int64_t m_bytes = 0;
};

// The device transform without its shift.
QTransform linearPart(const QTransform& transform) {
    return {transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0.0, 0.0};
}

// Draws arrows with the edge pen and brush in device pixels, set up once for a run of them
// rather than saved and restored for each (a graph has many), recurring ones from sprites.
class ArrowPainter {
public:
    explicit ArrowPainter(QPainter& painter)
        : m_painter(painter)
        , m_toDevice(painter.transform())
        , m_linear(linearPart(m_toDevice)) {
        painter.save();
        painter.resetTransform();
        setUp(painter);
    }
    ~ArrowPainter() { m_painter.restore(); }
    ArrowPainter(const ArrowPainter&) = delete;
    ArrowPainter& operator=(const ArrowPainter&) = delete;

    void draw(QPointF from, QPointF to) {
        const auto line = GraphView::arrowLine(from, to);
        if (!line)
            return;
        // Built near the origin and placed by a whole-pixel shift, so that equal arrows anywhere
        // get equal coordinates, which large ones would round differently.
        const QPointF anchor(std::floor(line->p1().x()), std::floor(line->p1().y()));
        const QPointF origin = m_toDevice.map(anchor);
        const QPointF whole(std::floor(origin.x()), std::floor(origin.y()));
        const QPolygonF local =
            m_linear
                .map(makeArrowPath(line->p1() - anchor, line->p2() - anchor, arrowTailWidth,
                                   arrowHeadWidth, arrowHeadLength)
                         .toFillPolygon())
                .translated(origin - whole);
        const QRectF bounds = local.boundingRect();
        const QPolygonF outline = local.translated(whole);
        if (!SpriteCache::suits(bounds.size(), whole)) {
            fillAndOutline(m_painter, outline);
            return;
        }
        // Room for the outline's pen and its antialiasing on every side.
        const QPointF offset(std::floor(bounds.left()) - SpriteCache::margin,
                             std::floor(bounds.top()) - SpriteCache::margin);
        const QPolygonF shape = local.translated(-offset);
        const QSize size(static_cast<int>(std::ceil(bounds.width())) + 2 * SpriteCache::margin + 1,
                         static_cast<int>(std::ceil(bounds.height())) + 2 * SpriteCache::margin +
                             1);
        const QImage* sprite =
            m_sprites.image({reinterpret_cast<const char*>(shape.constData()),
                             static_cast<std::size_t>(shape.size()) * sizeof(QPointF)},
                            size, m_painter.renderHints(), [&](QPainter& painter) {
                                setUp(painter);
                                fillAndOutline(painter, shape);
                            });
        if (!sprite) {
            fillAndOutline(m_painter, outline);
            return;
        }
        const QPointF corner = whole + offset;
        m_painter.drawImage(QPoint(static_cast<int>(corner.x()), static_cast<int>(corner.y())),
                            *sprite);
    }

private:
    static void setUp(QPainter& painter) {
        // One point is one pixel, so a cosmetic pen is the one-point outline, drawn without the
        // slow stroker.
        QPen pen(toQColor(edgeStrokeColor()), 1.0);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(toQColor(edgeFillColor()));
    }

    QPainter& m_painter;
    const QTransform m_toDevice;
    const QTransform m_linear;
    SpriteCache m_sprites;
};

// How a node's frame is drawn: see GraphView::drawNode.
struct NodeLook {
    QRectF frame;
    double half = 0.0; // of the outline's width
    QColor outline;
    QColor fill;
};

NodeLook lookOf(const NodeViewModel& node, const ColorProvider* colorProvider) {
    const bool isOpened = node.opened;
    const QSizeF size =
        isOpened ? QSizeF(node.width, node.height) : QSizeF(defaultNodeWidth, defaultNodeHeight);
    const RgbColor& outline =
        isOpened ? openedSupernodeStrokeColor() : closedSupernodeStrokeColor();
    const QColor fill =
        colorProvider
            ? toQColor(colorProvider->colorForLayer(static_cast<int>(
                  std::clamp<std::int64_t>(node.hierarchyLevel, std::numeric_limits<int>::min(),
                                           std::numeric_limits<int>::max()))))
            : QColor(Qt::black);
    return {QRectF(QPointF(node.xPosition, node.yPosition), size),
            (isOpened ? openedOutlineWidth : closedOutlineWidth) / 2, toQColor(outline), fill};
}

// The outline centred on the edge is the band between the rounded rectangles half its width
// outside and inside: two fills, which cost a fraction of stroking a wide pen.
void drawFrame(QPainter& painter, const NodeLook& look, const QRectF& frame) {
    const double radius = GraphView::nodeCornerRadius;
    const double half = look.half;
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.outline);
    painter.drawRoundedRect(frame.adjusted(-half, -half, half, half), radius + half, radius + half);
    painter.setBrush(look.fill);
    painter.drawRoundedRect(frame.adjusted(half, half, -half, -half), radius - half, radius - half);
}

// The frame of `look`, from `sprites` when given and the same frame recurs (built near the
// origin and placed by a whole-pixel shift, as arrows are).
void drawFrame(QPainter& painter, const NodeLook& look, SpriteCache* sprites) {
    if (!sprites) {
        drawFrame(painter, look, look.frame);
        return;
    }
    const QTransform toDevice = painter.transform();
    const QTransform linear = linearPart(toDevice);
    const QPointF anchor(std::floor(look.frame.x()), std::floor(look.frame.y()));
    const QRectF relative = look.frame.translated(-anchor);
    const QPointF origin = toDevice.map(anchor);
    const QPointF whole(std::floor(origin.x()), std::floor(origin.y()));
    const QPointF phase = origin - whole;
    const double half = look.half;
    const QRectF bounds =
        linear.mapRect(relative.adjusted(-half, -half, half, half)).translated(phase);
    if (!SpriteCache::suits(bounds.size(), whole)) {
        drawFrame(painter, look, look.frame);
        return;
    }
    const QPointF offset(std::floor(bounds.left()) - SpriteCache::margin,
                         std::floor(bounds.top()) - SpriteCache::margin);
    const QSize size(static_cast<int>(std::ceil(bounds.width())) + 2 * SpriteCache::margin + 1,
                     static_cast<int>(std::ceil(bounds.height())) + 2 * SpriteCache::margin + 1);
    std::string key;
    for (double value :
         {relative.x(), relative.y(), relative.width(), relative.height(), half, phase.x(),
          phase.y(), linear.m11(), linear.m12(), linear.m21(), linear.m22()})
        SpriteCache::append(key, value);
    SpriteCache::append(key, look.outline.rgba64());
    SpriteCache::append(key, look.fill.rgba64());
    const QImage* sprite =
        sprites->image(std::move(key), size, painter.renderHints(), [&](QPainter& spritePainter) {
            spritePainter.setTransform(
                linear * QTransform::fromTranslate(phase.x() - offset.x(), phase.y() - offset.y()));
            drawFrame(spritePainter, look, relative);
        });
    if (!sprite) {
        drawFrame(painter, look, look.frame);
        return;
    }
    const QPointF corner = whole + offset;
    painter.setTransform(QTransform());
    painter.drawImage(QPoint(static_cast<int>(corner.x()), static_cast<int>(corner.y())), *sprite);
    painter.setTransform(toDevice);
}

void drawNodeWith(QPainter& painter, const NodeViewModel& node, const QFont& font,
                  const ColorProvider* colorProvider, SpriteCache* sprites) {
    drawFrame(painter, lookOf(node, colorProvider), sprites);
    GraphView::drawLabel(painter, GraphView::labelText(node.title), font,
                         QPointF(node.xPosition, node.yPosition));
}

// Shows the rendered image unscaled from its top-left corner, painting only the exposed part: a
// large graph's image converted into a pixmap cost more than drawing it.
class ImageView final : public QWidget {
public:
    ImageView(const std::optional<QImage>& image, QWidget* parent)
        : QWidget(parent)
        , m_image(image) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!m_image)
            return;
        QPainter painter(this);
        const QRect area = event->rect() & m_image->rect();
        painter.drawImage(area.topLeft(), *m_image, area);
    }

private:
    const std::optional<QImage>& m_image;
};

const NodeViewModel* lookUp(const NodeCache& cache, const NodeIdentifier& id) {
    const auto found = cache.find(id);
    return found == cache.end() ? nullptr : found->second.get();
}

} // namespace

GraphView::GraphView(QWidget* parent)
    : QWidget(parent)
    , m_imageView(new ImageView(m_graphImage, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_imageView, 0, Qt::AlignLeft | Qt::AlignTop);
}

void GraphView::render(const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode) {
    if (!nodeCache)
        nodeCache = m_nodeCacheService.buildCache(viewModel.nodes);
    const QRectF bounds = drawingBounds(viewModel);
    m_graphImage = offscreenImage(
        bounds.size(),
        [&](QPainter& painter) { drawGraph(painter, bounds, false, viewModel, edgeDrawMode, {}); },
        Qt::white, std::move(m_graphImage));
    m_graphImageOrigin = bounds.topLeft();
    if (m_graphImage)
        m_imageView->setFixedSize(m_graphImage->size());
    m_imageView->update();
}

std::optional<QImage> GraphView::makeImage(const GraphViewModel& viewModel,
                                           const EdgeDrawMode& edgeDrawMode, bool croppedToContent,
                                           bool showsGrid, const std::vector<QPointF>& markers) {
    nodeCache = m_nodeCacheService.buildCache(viewModel.nodes);
    if (!croppedToContent) {
        const QRectF rect(QPointF(0.0, 0.0), QSizeF(size()));
        return offscreenImage(
            rect.size(),
            [&](QPainter& painter) {
                drawGraph(painter, rect, showsGrid, viewModel, edgeDrawMode, markers);
            },
            Qt::white);
    }

    std::vector<const NodeViewModel*> visible = visibleNodes(viewModel);
    std::erase_if(visible, [](const NodeViewModel* node) { return !hasDrawableSize(*node); });
    if (visible.empty())
        return std::nullopt;
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    for (const NodeViewModel* node : visible) {
        minX = std::min(minX, node->xPosition);
        minY = std::min(minY, node->yPosition);
    }

    // The positions are put back exactly as they were, not recomputed from the shift.
    std::vector<QPointF> saved;
    saved.reserve(viewModel.nodes.size());
    for (const NodeViewModelPtr& node : viewModel.nodes) {
        saved.emplace_back(node->xPosition, node->yPosition);
        node->xPosition = node->xPosition - minX + exportMarginX;
        node->yPosition = node->yPosition - minY + exportMarginY;
    }
    QRectF united;
    for (const NodeViewModel* node : visible)
        united = united.isNull() ? frameOf(*node) : united.united(frameOf(*node));
    const QRectF rect(0.0, 0.0, united.width() + 2 * exportMarginX,
                      united.height() + 2 * exportMarginY);
    std::optional<QImage> image = offscreenImage(
        rect.size(),
        [&](QPainter& painter) {
            drawGraph(painter, rect, showsGrid, viewModel, edgeDrawMode, markers);
        },
        Qt::white);
    for (std::size_t index = 0; index < viewModel.nodes.size(); ++index) {
        viewModel.nodes[index]->xPosition = saved[index].x();
        viewModel.nodes[index]->yPosition = saved[index].y();
    }
    return image;
}

QPoint GraphView::imagePixel(QPointF point) const {
    const double height = m_graphImage ? m_graphImage->height() : 0.0;
    return {static_cast<int>(std::floor(point.x() - m_graphImageOrigin.x())),
            static_cast<int>(std::floor(height - (point.y() - m_graphImageOrigin.y())))};
}

QRectF GraphView::drawingBounds(const GraphViewModel& viewModel) {
    QRectF united(0.0, 0.0, minimumDrawingSide, minimumDrawingSide);
    for (const NodeViewModel* node : visibleNodes(viewModel))
        if (node->hierarchyLevel == 1 && hasDrawableSize(*node))
            united = united.united(frameOf(*node));
    const double side = std::max(united.width(), united.height());
    return {united.x(), united.y(), side, side};
}

void GraphView::drawGraph(QPainter& painter, const QRectF& rect, bool showsGrid,
                          const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode,
                          const std::vector<QPointF>& markers) const {
    painter.save();
    // The rectangle's lower-left corner is the bitmap's: nothing left of or below the origin is
    // cut off.
    painter.translate(-rect.x(), -rect.y());
    if (showsGrid) {
        painter.save();
        painter.translate(rect.x(), rect.y());
        drawGrid(painter, rect.width(), rect.height(), gridSpacing);
        painter.restore();
    }

    std::vector<const NodeViewModel*> opened[3];
    std::vector<const NodeViewModel*> closed[3];
    std::vector<const NodeViewModel*> entities;
    for (const NodeViewModel* node : visibleNodes(viewModel)) {
        if (!hasDrawableSize(*node)) {
            std::printf("Skipped the node \"%s\": its width or height is not a positive finite "
                        "number.\n",
                        node->id.fullPath.c_str());
            continue;
        }
        // Modules, groups, source files: the order in which containers are layered.
        int kind = 0;
        switch (node->type) {
        case NodeType::entity:
            entities.push_back(node);
            continue;
        case NodeType::module:
            kind = 0;
            break;
        case NodeType::group:
            kind = 1;
            break;
        case NodeType::sourceFile:
            kind = 2;
            break;
        }
        (node->opened ? opened : closed)[kind].push_back(node);
    }
    std::fflush(stdout);

    const QFont font = labelFont();
    SpriteCache frames;
    for (const auto& nodes : opened)
        for (const NodeViewModel* node : nodes)
            drawNodeWith(painter, *node, font, colorProvider, &frames);

    {
        ArrowPainter arrows(painter);
        for (const EdgeViewModel& edge : viewModel.edges)
            if (const auto line = drawnEdgeLine(edge, edgeDrawMode))
                arrows.draw(line->p1(), line->p2());
    }

    for (const auto& nodes : closed)
        for (const NodeViewModel* node : nodes)
            drawNodeWith(painter, *node, font, colorProvider, &frames);
    for (const NodeViewModel* node : entities)
        drawNodeWith(painter, *node, font, colorProvider, &frames);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    for (const QPointF& marker : markers)
        painter.drawRoundedRect(QRectF(marker, QSizeF(markerSide, markerSide)), markerCornerRadius,
                                markerCornerRadius);
    painter.restore();
}

void GraphView::drawNode(const NodeViewModel& node, QPainter& painter, const QFont& font) const {
    drawNodeWith(painter, node, font, colorProvider, nullptr);
}

std::string GraphView::labelText(const std::string& title) {
    std::string text;
    for (const std::string& word : splitAtUppercaseLetters(title)) {
        if (characterCount(text + word) < labelLineLength)
            text += word;
        else
            text += "\n" + word;
    }
    const QString trimmed = QString::fromStdString(text).trimmed();
    if (trimmed.count(QLatin1Char('\n')) >= 2) {
        auto [first, second] = splitIntoHalves(title);
        return first + "\n" + second;
    }
    return trimmed.toStdString();
}

QPointF GraphView::labelOrigin(QPointF nodeOrigin, const std::string& label) {
    const auto lines = static_cast<double>(std::count(label.begin(), label.end(), '\n') + 1);
    return {nodeOrigin.x(), nodeOrigin.y() - (lines * labelLineHeight + labelGap)};
}

void GraphView::drawLabel(QPainter& painter, const std::string& label, const QFont& font,
                          QPointF at) {
    // Only the transform is put back, not the whole state: a graph draws thousands of labels.
    const QTransform base = painter.transform();
    // Text reads upright in the y-up drawing: flip back around the block's lower-left corner.
    painter.translate(labelOrigin(at, label));
    painter.scale(1.0, -1.0);
    if (painter.font() != font)
        painter.setFont(font);
    painter.setPen(Qt::black);
    // Line by line from the bottom up: the last line's descent ends on the corner. Drawing at
    // baselines spares the text layout of a rectangle, most of a label's cost.
    const QFontMetricsF metrics(font);
    const QStringList lines = QString::fromStdString(label).split(QLatin1Char('\n'));
    double baseline = -metrics.descent();
    for (qsizetype index = lines.size() - 1; index >= 0; --index) {
        painter.drawText(QPointF(0.0, baseline), lines[index]);
        baseline -= metrics.lineSpacing();
    }
    painter.setTransform(base);
}

QFont GraphView::labelFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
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
    const double sx = source.xPosition + source.width * 0.5;
    const double sy = source.yPosition + source.height * 0.5;
    const double dx = destination.xPosition + destination.width * 0.5;
    const double dy = destination.yPosition + destination.height * 0.5;
    double x0 = sx, y0 = sy, x1 = dx, y1 = dy;
    // Edges in opposite directions between two nodes run on lanes 40 points apart.
    if (!(sy - laneDistance < dy && dy < sy + laneDistance)) {
        const double offset = sy < dy ? laneOffset : -laneOffset;
        x0 += offset;
        x1 += offset;
    }
    if (!(sx - laneDistance < dx && dx < sx + laneDistance)) {
        const double offset = x0 < x1 ? laneOffset : -laneOffset;
        y0 += offset;
        y1 += offset;
    }
    return QLineF(x0, y0, x1, y1);
}

std::optional<QLineF> GraphView::drawnEdgeLine(const EdgeViewModel& edge,
                                               const EdgeDrawMode& edgeDrawMode) const {
    if (!nodeCache || nodeCache->empty())
        return std::nullopt;
    const NodeViewModel* source = lookUp(*nodeCache, edge.sourceNodeID);
    const NodeViewModel* destination = lookUp(*nodeCache, edge.destinationNodeID);
    if (!source || !destination ||
        !shouldDrawEdge(*source, *destination, lookUp(*nodeCache, edge.originalSourceNodeID),
                        lookUp(*nodeCache, edge.originalDestinationNodeID), edgeDrawMode))
        return std::nullopt;
    return edgeLine(*source, *destination);
}

std::optional<QLineF> GraphView::arrowLine(QPointF from, QPointF to) {
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double clearance =
        std::abs(dx) < laneDistance || std::abs(dy) < laneDistance ? nearClearance : farClearance;
    const double length = std::hypot(dx, dy);
    // Closer ends would give a backwards arrow, a head without tail or no direction at all.
    if (!std::isfinite(length) || !std::isfinite(from.x()) || !std::isfinite(from.y()) ||
        length - clearance <= arrowHeadLength)
        return std::nullopt;
    const QPointF end(to.x() - dx * clearance / length, to.y() - dy * clearance / length);
    return QLineF(from, end);
}

void GraphView::drawEdge(QPainter& painter, QPointF from, QPointF to) {
    ArrowPainter(painter).draw(from, to);
}

void GraphView::drawGrid(QPainter& painter, double width, double height, double spacing) {
    if (!(spacing > 0.0))
        return;
    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::black);
    for (double x = 0.0; x < width; x += spacing)
        painter.drawLine(QPointF(x, 0.0), QPointF(x, height));
    for (double y = 0.0; y < height; y += spacing)
        painter.drawLine(QPointF(0.0, y), QPointF(width, y));
}

} // namespace pelidor
