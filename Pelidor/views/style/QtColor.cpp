/*
 * Converts colours between the program's floating-point form and Qt's.
 */
#include "views/style/QtColor.h"

#include <algorithm>
#include <cmath>

namespace pelidor {

namespace {

float clamped(double value) {
    // NaN is caught first because `std::clamp` would hand it back unchanged; 1.2 becomes 1.
    return std::isnan(value) ? 0.0f : static_cast<float>(std::clamp(value, 0.0, 1.0));
}

} // namespace

QColor toQColor(const RgbColor& color) {
    return QColor::fromRgbF(clamped(color.red), clamped(color.green), clamped(color.blue),
                            clamped(color.alpha));
}

RgbColor fromQColor(const QColor& color) {
    // Converted once here, since a colour held as HSV or CMYK would otherwise be converted again
    // by each getter.
    const QColor rgb = color.toRgb();
    return RgbColor{rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

} // namespace pelidor
