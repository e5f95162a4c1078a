#pragma once

#include "support/RgbColor.h"

namespace pelidor {

/// `from` moved toward `to` by `fraction` on each of red, green, blue and alpha. The fraction is
/// clamped to 0...1; below 0 and NaN count as 0.
RgbColor interpolated(const RgbColor& from, const RgbColor& to, double fraction);

} // namespace pelidor
