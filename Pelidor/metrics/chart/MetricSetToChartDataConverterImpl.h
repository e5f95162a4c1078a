#pragma once

#include "metrics/chart/MetricSetToChartDataConverter.h"

namespace pelidor {

/// One data set per row: an entry per metric that has a value (a metric without one is
/// skipped, so the later values move one axis forward), labelled with the row's legend entry,
/// outlined and filled with its colour texts, line width 2, filled. A missing or unreadable
/// colour is black and a missing legend entry ""; nothing is read out of bounds. Stateless;
/// any thread.
class MetricSetToChartDataConverterImpl final : public MetricSetToChartDataConverter {
public:
    RadarChartData convert(const RadarChartRepresentableMetricSet& set) const override;
};

} // namespace pelidor
