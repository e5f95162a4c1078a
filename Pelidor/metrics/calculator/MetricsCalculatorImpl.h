#pragma once

#include "metrics/calculator/MetricsCalculator.h"
#include "metrics/snapshot/GraphSnapshot.h"
#include "support/GlobalQueue.h"
#include "support/SerialQueue.h"
#include "support/WorkItem.h"

#include <memory>
#include <mutex>
#include <vector>

namespace pelidor {

class PreparedGraph;

/// The metrics calculator over the content, edge and component-dependency factories, which it
/// makes and keeps for its life. Each calculation is a `WorkItem` on the calculator's own
/// serial queue over the user-initiated global queue, so calculations never overlap.
///
/// A calculation sends, in order: `previousMetricsOutdated` (only for `complete`, which first
/// resets the factories' maxima), `calculationStarted`, one view model per factory (an entry
/// per element of the node list, repeats included, and the factory's project-wide set), then
/// `calculationEnded`. A calculation that runs out of memory (`std::bad_alloc`, or
/// `std::length_error` from a list too long to make), also while its snapshot is copied, stops
/// there and sends `calculationFailed` with the reason instead of what remains.
class MetricsCalculatorImpl final : public MetricsCalculator {
public:
    /// `queue` is borrowed and must outlive every calculation submitted to it.
    explicit MetricsCalculatorImpl(GlobalQueue& queue);
    /// Cancels a calculation that has not started, rather than keeping it alive until it has
    /// run: whoever would hear its values subscribed through this calculator and goes with it.
    /// A running one finishes on its thread and still sends its values.
    ~MetricsCalculatorImpl() override;
    MetricsCalculatorImpl(const MetricsCalculatorImpl&) = delete;
    MetricsCalculatorImpl& operator=(const MetricsCalculatorImpl&) = delete;

    ordalis::Subject<InformationViewModel>& calculatedMetrics() override;
    ordalis::Subject<MetricCalculationEvent>& metricsCalculationEvents() override;
    void calculate(MetricCalculationType type, const GraphViewModel& graph) override;

    /// Builds the lookup tables and the entity dependency graph of `snapshot` and hands them to
    /// the edge and dependency factories (which empties the dependsOn cache). Called by every
    /// calculation before its factories run; not to be called while one runs.
    void prepareCaches(const std::shared_ptr<const GraphSnapshot>& snapshot);

    /// The work item of the latest calculation (also after it has run); null before the first.
    WorkItemPtr currentCalculationWorkItem() const;
    /// The node table built by the latest calculation; null before the first.
    std::shared_ptr<const PreparedGraph> nodesCache() const;

    /// `initial` and `complete`: the types that start from cleared metrics.
    static const std::vector<MetricCalculationType>& typesRequiringClear();

private:
    struct State;

    std::shared_ptr<State> m_state;
    SerialQueue m_queue;
    mutable std::mutex m_mutex;
    WorkItemPtr m_currentCalculationWorkItem;
};

} // namespace pelidor
