#pragma once

#include "support/RgbColor.h"

#include <QColor>

namespace pelidor {

/// The Qt colour of an sRGB value; components outside 0...1 are clamped.
QColor toQColor(const RgbColor& color);

/// The sRGB value of a Qt colour.
RgbColor fromQColor(const QColor& color);

} // namespace pelidor
