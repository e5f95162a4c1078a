#pragma once

#include "graph/model/NodeViewModel.h"
#include "views/style/ColorProvider.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QTransform>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace pelidor {

/// Images of shapes drawn once and blended in again wherever the same shape recurs shifted by
/// whole pixels: a laid-out graph repeats few shapes, and the rasteriser's cost per shape dwarfs
/// the blend. Keys hold exact coordinates, so only an identical shape shares an image; the
/// blended copy differs from drawing in place by rounding only. Holds at most 32 MiB of images.
class SpriteCache final {
public:
    static constexpr double maximumSide = 256.0;
    static constexpr int margin = 2;

    /// Whether the shape at device pixel `whole` plus a part of a pixel, drawn under `linear`,
    /// may come from here: not zoomed out, the image would be small and the shift is one an int
    /// holds.
    static bool suits(QSizeF size, QPointF whole, const QTransform& linear);

    SpriteCache();
    ~SpriteCache();
    SpriteCache(SpriteCache&&) noexcept;
    SpriteCache& operator=(SpriteCache&&) noexcept;

    /// Blends the image of the shape `key` names, `size` pixels, with its upper-left corner at
    /// the device pixel `corner` of `target` (whose transform must be the identity). `draw`
    /// paints the shape on a transparent image of that size, with `target`'s render hints; the
    /// image is kept from the second time the key comes (most shapes never recur) while the
    /// budget lasts, else drawn afresh on a scratch image. False, drawing nothing, only when no
    /// image can be allocated (draw in place then).
    bool blend(QPainter& target, QPoint corner, std::string key, QSize size,
               const std::function<void(QPainter&)>& draw);

    /// `value`'s bytes appended to `key`.
    template <typename Value> static void append(std::string& key, const Value& value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }

private:
    struct Scratch;

    std::unordered_map<std::string, QImage> m_images; // null: seen once
    std::unique_ptr<Scratch> m_scratch;
    std::int64_t m_bytes = 0;
};

/// The device transform without its shift.
QTransform linearPart(const QTransform& transform);

/// Draws arrows with the edge pen and brush in device pixels, set up once for a run of them
/// rather than saved and restored for each (a graph has many), recurring ones from `sprites`.
/// Only what falls inside `deviceArea` needs to be drawn; long arrows are filled in bands on a
/// grid from the device point `bandOrigin`. Restores the painter when destroyed.
class ArrowPainter final {
public:
    ArrowPainter(QPainter& painter, const QRectF& deviceArea, QPointF bandOrigin,
                 SpriteCache& sprites);
    ~ArrowPainter();
    ArrowPainter(const ArrowPainter&) = delete;
    ArrowPainter& operator=(const ArrowPainter&) = delete;

    /// The arrow from `from` to `to` (graph points), cut short as `GraphView::arrowLine` says.
    void draw(QPointF from, QPointF to);
    /// The same arrow as one device pixel wide line in the outline colour: how an arrow too
    /// small to show its head looks.
    void drawThin(QPointF from, QPointF to);

private:
    QPainter& m_painter;
    const QTransform m_toDevice;
    const QTransform m_linear;
    const QRectF m_deviceArea;
    const QPointF m_bandOrigin;
    SpriteCache& m_sprites;
};

/// How a node's frame is drawn: see `GraphView::drawNode`.
struct NodeLook {
    QRectF frame;
    double half = 0.0; // of the outline's width
    QColor outline;
    QColor fill;
};

NodeLook lookOf(const NodeViewModel& node, const ColorProvider* colorProvider);
/// The frame of `look`, from `sprites` when given and the same frame recurs.
void drawFrame(QPainter& painter, const NodeLook& look, SpriteCache* sprites);

} // namespace pelidor
