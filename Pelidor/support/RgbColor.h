#pragma once

namespace pelidor {

/// A colour as red, green, blue and alpha components in 0...1 (sRGB). A plain value so that the
/// model layers can hold colours without QtGui; the views turn it into a QColor.
struct RgbColor {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;

    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

} // namespace pelidor
