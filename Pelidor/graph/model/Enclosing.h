#pragma once

#include <QRectF>

#include <optional>
#include <vector>

namespace pelidor {

/// The smallest rectangle that holds every rectangle of `rects` (each taken in standard form,
/// negative sizes flipped); none for an empty list. Unlike `QRectF::united`, empty rectangles
/// count with their position.
std::optional<QRectF> enclosing(const std::vector<QRectF>& rects);

} // namespace pelidor
