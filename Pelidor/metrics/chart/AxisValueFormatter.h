#pragma once

#include <string>

namespace pelidor {

/// The text of one axis position of a chart.
class AxisValueFormatter {
public:
    virtual ~AxisValueFormatter() = default;

    virtual std::string stringForValue(double value) const = 0;
};

} // namespace pelidor
