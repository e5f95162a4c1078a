#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSizeF>

#include <cstdint>
#include <functional>
#include <optional>

namespace pelidor {

/// The largest bitmap the graph drawing asks for (1 GiB of pixels); a larger one counts as one
/// that cannot be allocated.
inline constexpr std::int64_t maximumOffscreenImageBytes = std::int64_t{1} << 30;

/// An ARGB32 (premultiplied) bitmap of `size` (fractions cut off, one pixel per point), filled
/// with `ground`, on which `drawing` runs with the origin at the lower-left corner and y growing
/// upward. `recycled`, when it has that size and format, is painted over instead of a new
/// bitmap: allocating a large one costs as much as drawing a graph on it. None, with one warning of
/// `pelidorLog`, when the bitmap cannot be made (empty, too large or out of memory).
std::optional<QImage> offscreenImage(QSizeF size, const std::function<void(QPainter&)>& drawing,
                                     QColor ground = Qt::transparent,
                                     std::optional<QImage> recycled = std::nullopt);

} // namespace pelidor
