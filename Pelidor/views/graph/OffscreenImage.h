#pragma once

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

/// A transparent ARGB32 (premultiplied) bitmap of `size` (fractions cut off, one pixel per
/// point) on which `drawing` runs with the origin at the lower-left corner and y growing upward.
/// None, with one line on standard output, when the bitmap cannot be made (empty, too large or
/// out of memory).
std::optional<QImage> offscreenImage(QSizeF size, const std::function<void(QPainter&)>& drawing);

} // namespace pelidor
