#pragma once

#include "metrics/chart/RadarChartData.h"
#include "metrics/records/RadarChartRepresentableMetricSet.h"

namespace pelidor {

/// Turns a radar-chart metric set into chart data.
class MetricSetToChartDataConverter {
public:
    virtual ~MetricSetToChartDataConverter() = default;

    virtual RadarChartData convert(const RadarChartRepresentableMetricSet& set) const = 0;
};

} // namespace pelidor
