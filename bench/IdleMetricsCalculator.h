#pragma once

#include "metrics/calculator/MetricsCalculator.h"

namespace pelidor::bench {

/// A metrics calculator that calculates nothing: the application calculates off the main
/// thread, and a benchmark of the main thread's work leaves it out.
class IdleMetricsCalculator final : public MetricsCalculator {
public:
    ordalis::Subject<InformationViewModel>& calculatedMetrics() override { return m_values; }
    ordalis::Subject<MetricCalculationEvent>& metricsCalculationEvents() override {
        return m_events;
    }
    void calculate(MetricCalculationType, const GraphViewModel&) override {}

private:
    ordalis::Subject<InformationViewModel> m_values;
    ordalis::Subject<MetricCalculationEvent> m_events;
};

} // namespace pelidor::bench
