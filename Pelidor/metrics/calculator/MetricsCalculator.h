#pragma once

#include "graph/model/GraphViewModel.h"
#include "metrics/records/InformationViewModel.h"
#include "metrics/calculator/MetricCalculationEvent.h"
#include "metrics/records/MetricCalculationType.h"

#include <ordalis/support/Subject.h>

namespace pelidor {

/// Computes the metrics of a document's graph in the background and publishes the results. One
/// per document.
///
/// Threads: `calculate` may be called from any thread that owns the graph at that moment (it
/// copies what it needs before returning). Values and events are sent on the calculation's
/// background thread, one calculation at a time; subscribers that touch the interface hop to
/// the main queue. The subjects are not synchronised: subscribe and cancel while no
/// calculation runs (normally right after making the calculator).
class MetricsCalculator {
public:
    virtual ~MetricsCalculator() = default;

    /// One `InformationViewModel` per factory pass.
    virtual ordalis::Subject<InformationViewModel>& calculatedMetrics() = 0;
    virtual ordalis::Subject<MetricCalculationEvent>& metricsCalculationEvents() = 0;

    /// Starts a calculation of `type` over a snapshot of `graph` and returns at once. A
    /// calculation that has not started yet is cancelled and sends nothing; a running one is
    /// not interrupted, and the new one starts after it has ended.
    virtual void calculate(MetricCalculationType type, const GraphViewModel& graph) = 0;
};

} // namespace pelidor
