#include "metrics/chart/DataSetValueFormatter.h"
#include "metrics/chart/XAxisFormatter.h"
#include "metrics/chart/YAxisFormatter.h"

#include <cmath>
#include <cstdint>

namespace pelidor {

std::string DataSetValueFormatter::stringForValue(double, std::size_t) const {
    return {};
}

std::string XAxisFormatter::stringForValue(double value) const {
    // Compared as doubles first, so that no value outside the label range is converted.
    if (labels.empty() || !std::isfinite(value) || value < 0.0)
        return {};
    const double position = std::trunc(value);
    if (position > double(labels.size()))
        return {};
    return labels[static_cast<std::size_t>(position) % labels.size()];
}

std::string YAxisFormatter::stringForValue(double value) const {
    // 2^63: the first double beyond int64; -2^63 itself fits.
    constexpr double limit = 9223372036854775808.0;
    if (!std::isfinite(value))
        return {};
    const double whole = std::trunc(value);
    if (whole >= limit || whole < -limit)
        return {};
    return std::to_string(static_cast<std::int64_t>(whole));
}

} // namespace pelidor
