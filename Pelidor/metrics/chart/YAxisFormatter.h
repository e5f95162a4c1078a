#pragma once

#include "metrics/chart/AxisValueFormatter.h"

namespace pelidor {

/// The labels of the value rings of a radar chart.
class YAxisFormatter final : public AxisValueFormatter {
public:
    /// The integer part of `value` (toward zero) in decimal digits, "-" in front when negative,
    /// no grouping; "" for a non-finite value or one whose integer part is outside 64 bits.
    std::string stringForValue(double value) const override;
};

} // namespace pelidor
