#pragma once

#include "metrics/chart/AxisValueFormatter.h"

#include <string>
#include <utility>
#include <vector>

namespace pelidor {

/// The labels of the axes of a radar chart, by position.
class XAxisFormatter final : public AxisValueFormatter {
public:
    explicit XAxisFormatter(std::vector<std::string> axisLabels)
        : labels(std::move(axisLabels)) {}

    /// With n labels and i the integer part of `value`: the label at i for i < n, the first
    /// label for i == n, and "" for i > n, a negative or non-finite value, or no labels.
    std::string stringForValue(double value) const override;

    std::vector<std::string> labels;
};

} // namespace pelidor
