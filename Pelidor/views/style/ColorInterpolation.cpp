/*
 * Blends two colours channel by channel: red 0.2 moved toward 0.6 by 0.5 gives 0.4.
 */
#include "views/style/ColorInterpolation.h"

#include <cmath>

namespace pelidor {

RgbColor interpolated(const RgbColor& from, const RgbColor& to, double fraction) {
    // NaN needs its own test because it fails both comparisons and would otherwise spread into the
    // channels.
    const double t = std::isnan(fraction) || fraction < 0.0 ? 0.0 : fraction > 1.0 ? 1.0 : fraction;
    auto mix = [t](double a, double b) { return a + t * (b - a); };
    return RgbColor{mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue),
                    mix(from.alpha, to.alpha)};
}

} // namespace pelidor
