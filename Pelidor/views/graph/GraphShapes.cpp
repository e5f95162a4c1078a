#include "views/graph/GraphShapes.h"

#include "views/graph/ArrowPath.h"
#include "views/graph/GraphView.h"

#include "graph/model/GraphConstants.h"
#include "views/style/Palette.h"
#include "views/style/QtColor.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelidor {

namespace {

constexpr double closedOutlineWidth = 2.0;
constexpr double openedOutlineWidth = 0.8;
constexpr double arrowTailWidth = 5.0;
constexpr double arrowHeadWidth = 23.0;
constexpr double arrowHeadLength = 20.0;
constexpr double spriteCoordinateLimit = 1e9;
constexpr std::size_t maximumSprites = 65536;
constexpr std::int64_t maximumSpriteBytes = std::int64_t{32} << 20;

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

// `polygon` (closed, simple, its corners not too sharp) with every edge moved `distance`
// outward (inward when negative), the corners mitred.
QPolygonF offsetPolygon(const QPolygonF& polygon, double distance) {
    QPolygonF points = polygon;
    if (points.size() > 1 && points.front() == points.back())
        points.pop_back();
    const qsizetype count = points.size();
    if (count < 3)
        return polygon;
    double area = 0.0;
    for (qsizetype index = 0; index < count; ++index) {
        const QPointF& a = points[index];
        const QPointF& b = points[(index + 1) % count];
        area += a.x() * b.y() - b.x() * a.y();
    }
    // The outward normal of an edge is on its right for counter-clockwise corners in y-up terms.
    const double side = area > 0.0 ? 1.0 : -1.0;
    auto shifted = [&](qsizetype index) {
        const QPointF a = points[index];
        const QPointF b = points[(index + 1) % count];
        const QPointF direction = b - a;
        const double length = std::hypot(direction.x(), direction.y());
        const QPointF normal =
            length > 0.0 ? QPointF(direction.y(), -direction.x()) * (side * distance / length)
                         : QPointF();
        return QLineF(a + normal, b + normal);
    };
    QPolygonF result;
    result.reserve(count + 1);
    for (qsizetype index = 0; index < count; ++index) {
        const QLineF before = shifted((index + count - 1) % count);
        const QLineF after = shifted(index);
        QPointF corner;
        if (before.intersects(after, &corner) == QLineF::NoIntersection)
            corner = after.p1();
        result.push_back(corner);
    }
    result.push_back(result.front());
    return result;
}

// Fills `polygon` (device pixels) with `brush`. A long one is filled band by band along its
// longer side: the rasteriser's cost grows steeply with the length of thin antialiased shapes,
// and a graph's long edges made it the whole cost of a render; cuts on whole pixels leave no
// seams.
void fillInBands(QPainter& painter, const QPolygonF& polygon, const QRectF& deviceArea,
                 QPointF bandOrigin, const QColor& brush) {
    constexpr double band = 64.0;
    painter.setBrush(brush);
    const QRectF bounds = polygon.boundingRect();
    const int axis = bounds.width() >= bounds.height() ? 0 : 1;
    const double low = axis == 0 ? bounds.left() : bounds.top();
    const double high = axis == 0 ? bounds.right() : bounds.bottom();
    if (high - low <= band) {
        painter.drawPolygon(polygon);
        return;
    }
    // Bands outside the painted area draw nothing; skipping them keeps an edge to a far node
    // from taking one pass per band of its whole length. The cuts lie on a grid from
    // `bandOrigin`, so that a part painted alone is cut where the whole drawing is: a cut moves
    // the rasteriser's rounding along the cut edges.
    const double origin = axis == 0 ? bandOrigin.x() : bandOrigin.y();
    const double areaLow = axis == 0 ? deviceArea.left() : deviceArea.top();
    const double areaHigh = axis == 0 ? deviceArea.right() : deviceArea.bottom();
    const double first =
        origin + std::floor((std::max(low, areaLow - band) - origin) / band) * band;
    const double last = std::min(high, areaHigh + band);
    for (double start = first; start < last; start += band) {
        const QPolygonF piece = clipToBand(polygon, axis, start, start + band);
        if (piece.size() >= 3)
            painter.drawPolygon(piece);
    }
}

// Fills the arrow `polygon` (device pixels) in the arrow colour inside a one-pixel outline
// centred on its edge. Both are fills, not a stroke: a fill covers each pixel by the exact area
// inside it, whatever else is drawn and wherever the device is cut, so a part of the graph
// painted alone looks like that part of the whole drawing.
void fillArrow(QPainter& painter, const QPolygonF& polygon, const QRectF& deviceArea,
               QPointF bandOrigin) {
    painter.setPen(Qt::NoPen);
    fillInBands(painter, offsetPolygon(polygon, 0.5), deviceArea, bandOrigin,
                toQColor(edgeStrokeColor()));
    fillInBands(painter, offsetPolygon(polygon, -0.5), deviceArea, bandOrigin,
                toQColor(edgeFillColor()));
}

} // namespace

bool SpriteCache::suits(QSizeF size, QPointF whole, const QTransform& linear) {
    // Zoomed out, shapes are small and rarely recur at one scale: drawn in place, each is
    // cheaper than an image of its own. Whether a shape comes from here depends on the scale
    // alone, so a part painted alone still matches the whole drawing.
    if (std::abs(linear.determinant()) < 1.0 - 1e-9)
        return false;
    return size.width() <= maximumSide && size.height() <= maximumSide &&
           std::abs(whole.x()) < spriteCoordinateLimit &&
           std::abs(whole.y()) < spriteCoordinateLimit;
}

struct SpriteCache::Scratch {
    QImage image;
    QPainter painter;
};

SpriteCache::SpriteCache() = default;
SpriteCache::~SpriteCache() = default;
SpriteCache::SpriteCache(SpriteCache&&) noexcept = default;
SpriteCache& SpriteCache::operator=(SpriteCache&&) noexcept = default;

bool SpriteCache::blend(QPainter& target, QPoint corner, std::string key, QSize size,
                        const std::function<void(QPainter&)>& draw) {
    const QPainter::RenderHints hints = target.renderHints();
    auto paint = [&](QImage& image) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return false;
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHints(hints);
        draw(painter);
        return true;
    };
    // A shape seen once, or over the budget, is still drawn on an image of its own (the top left
    // of one scratch image, painted over each time) and blended: drawn in place it would differ
    // by rounding from its copies elsewhere, so that a part of the graph painted alone would not
    // look like the same part of the whole drawing.
    auto paintScratch = [&] {
        if (!m_scratch) {
            const int side = static_cast<int>(maximumSide) + 2 * margin + 2;
            auto scratch = std::make_unique<Scratch>();
            scratch->image = QImage(side, side, QImage::Format_ARGB32_Premultiplied);
            if (scratch->image.isNull() || !scratch->painter.begin(&scratch->image))
                return false;
            m_scratch = std::move(scratch);
        }
        QPainter& painter = m_scratch->painter;
        const QRect area(QPoint(0, 0), size);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(area, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.save();
        painter.setRenderHints(hints);
        draw(painter);
        painter.restore();
        target.drawImage(corner, m_scratch->image, area);
        return true;
    };
    const auto found = m_images.find(key);
    if (found == m_images.end()) {
        if (m_images.size() < maximumSprites)
            m_images.emplace(std::move(key), QImage());
        return paintScratch();
    }
    QImage& image = found->second;
    if (image.isNull()) {
        const std::int64_t bytes = std::int64_t{4} * size.width() * size.height();
        if (m_bytes + bytes > maximumSpriteBytes)
            return paintScratch();
        m_bytes += bytes;
        if (!paint(image))
            return false;
    }
    target.drawImage(corner, image);
    return true;
}

QTransform linearPart(const QTransform& transform) {
    return {transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0.0, 0.0};
}

namespace {

void setUpArrows(QPainter& painter) {
    // Thin arrows are lines one device pixel wide; a cosmetic pen draws them without the slow
    // stroker.
    QPen pen(toQColor(edgeStrokeColor()), 1.0);
    pen.setCosmetic(true);
    painter.setPen(pen);
}

} // namespace

ArrowPainter::ArrowPainter(QPainter& painter, const QRectF& deviceArea, QPointF bandOrigin,
                           SpriteCache& sprites)
    : m_painter(painter)
    , m_toDevice(painter.transform())
    , m_linear(linearPart(m_toDevice))
    , m_deviceArea(deviceArea)
    , m_bandOrigin(bandOrigin)
    , m_sprites(sprites) {
    painter.save();
    painter.resetTransform();
    setUpArrows(painter);
}

ArrowPainter::~ArrowPainter() {
    m_painter.restore();
}

void ArrowPainter::drawThin(QPointF from, QPointF to) {
    const auto line = GraphView::arrowLine(from, to);
    if (!line)
        return;
    setUpArrows(m_painter);
    m_painter.drawLine(m_toDevice.map(*line));
}

void ArrowPainter::draw(QPointF from, QPointF to) {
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
            .map(makeArrowPolygon(line->p1() - anchor, line->p2() - anchor, arrowTailWidth,
                                  arrowHeadWidth, arrowHeadLength))
            .translated(origin - whole);
    const QRectF bounds = local.boundingRect();
    const QPolygonF outline = local.translated(whole);
    if (!SpriteCache::suits(bounds.size(), whole, m_linear)) {
        fillArrow(m_painter, outline, m_deviceArea, m_bandOrigin);
        return;
    }
    // Room for the outline's pen and its antialiasing on every side.
    const QPointF offset(std::floor(bounds.left()) - SpriteCache::margin,
                         std::floor(bounds.top()) - SpriteCache::margin);
    const QPolygonF shape = local.translated(-offset);
    const QSize size(static_cast<int>(std::ceil(bounds.width())) + 2 * SpriteCache::margin + 1,
                     static_cast<int>(std::ceil(bounds.height())) + 2 * SpriteCache::margin + 1);
    const QPointF corner = whole + offset;
    if (!m_sprites.blend(
            m_painter, QPoint(static_cast<int>(corner.x()), static_cast<int>(corner.y())),
            {reinterpret_cast<const char*>(shape.constData()),
             static_cast<std::size_t>(shape.size()) * sizeof(QPointF)},
            size, [&](QPainter& painter) {
                painter.resetTransform();
                fillArrow(painter, shape, QRectF(QPointF(0.0, 0.0), QSizeF(size)), QPointF());
            }))
        fillArrow(m_painter, outline, m_deviceArea, m_bandOrigin);
}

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

namespace {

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

} // namespace

// Built near the origin and placed by a whole-pixel shift, as arrows are.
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
    // Frames recur at any scale (laid out on a grid, they share a few phases): always worth an
    // image.
    if (!SpriteCache::suits(bounds.size(), whole, QTransform())) {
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
    const QPointF corner = whole + offset;
    painter.setTransform(QTransform());
    const bool blended = sprites->blend(
        painter, QPoint(static_cast<int>(corner.x()), static_cast<int>(corner.y())), std::move(key),
        size, [&](QPainter& spritePainter) {
            spritePainter.setTransform(
                linear * QTransform::fromTranslate(phase.x() - offset.x(), phase.y() - offset.y()));
            drawFrame(spritePainter, look, relative);
        });
    painter.setTransform(toDevice);
    if (!blended)
        drawFrame(painter, look, look.frame);
}

} // namespace pelidor
