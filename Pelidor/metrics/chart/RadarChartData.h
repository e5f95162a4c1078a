#pragma once

#include "metrics/chart/DataSetValueFormatter.h"
#include "support/RgbColor.h"

#include <string>
#include <vector>

namespace pelidor {

/// One polygon of a radar chart.
struct RadarChartDataSet {
    /// The values of the points, one per axis in order.
    std::vector<double> entries;
    /// The legend text.
    std::string label;
    /// The outline colours (one).
    std::vector<RgbColor> colors;
    RgbColor fillColor;
    double lineWidth = 2.0;
    bool drawFilled = true;
    DataSetValueFormatter valueFormatter;
};

/// What a radar chart view draws: its data sets, in row order. A plain value the views turn
/// into their chart library's data.
struct RadarChartData {
    std::vector<RadarChartDataSet> dataSets;
};

} // namespace pelidor
