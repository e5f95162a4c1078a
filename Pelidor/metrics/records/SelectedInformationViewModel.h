#pragma once

#include "metrics/records/MetricSet.h"
#include "metrics/records/RadarChartRepresentableMetricSet.h"

#include <string>
#include <vector>

namespace pelidor {

/// What the information panel shows for the current selection. Built by the information
/// service, never stored.
struct SelectedInformationViewModel {
    /// The node's name, or the amount-selected text for several nodes.
    std::string nameString;
    /// The localised type text(s).
    std::string typeString;
    std::vector<RadarChartMetricSetPtr> radarChartMetricSets;
    /// The other sets, in display order.
    std::vector<MetricSetPtr> metricSets;
    /// True while a calculation runs (the panel shows its spinner).
    bool calculatingMetrics = false;
};

} // namespace pelidor
