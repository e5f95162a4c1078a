#pragma once

#include "metrics/records/MetricSet.h"
#include "metrics/snapshot/GraphSnapshot.h"

#include <cstddef>
#include <vector>

namespace pelidor {

/// A source of metric sets per node and for the project. Factories keep mutable state (project
/// maxima, prepared data) and are used by one running calculation at a time.
class MetricFactory {
public:
    virtual ~MetricFactory() = default;

    /// The sets of the node at `nodeIndex` of `graph` (possibly none); updates the project
    /// maxima.
    virtual std::vector<MetricSetPtr> metricSets(std::size_t nodeIndex,
                                                 const GraphSnapshot& graph) = 0;
    /// The project-wide set: the maxima gathered since the last reset.
    virtual MetricSetPtr projectWideMetricSet() = 0;
    /// Sets the project maxima to 0.
    virtual void resetProjectMaxima() = 0;
    /// Whether `metricSets` reads the graph's edges; a calculation whose factories all say no
    /// takes its snapshot without them. Safe from any thread.
    virtual bool readsEdges() const = 0;
};

} // namespace pelidor
