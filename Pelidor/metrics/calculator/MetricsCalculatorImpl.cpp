/*
 * Runs metric calculations one after another on a background queue and publishes what the
 * factories compute. calculate copies the graph on the caller's thread and queues a work item,
 * which builds the lookup tables, asks the chosen factories for the metrics of every listed node
 * and sends one model per factory, framed by events. Factories, subjects and tables live in State,
 * which the calculator and its work items share, so a running calculation can outlast the
 * calculator. Two mutexes guard the two pointers that other threads may read: the current work
 * item and the node table.
 */
#include "metrics/calculator/MetricsCalculatorImpl.h"

#include "metrics/factories/ContentFactory.h"
#include "metrics/factories/CumulativeComponentDependencyFactory.h"
#include "metrics/factories/EdgesInformationFactory.h"
#include "metrics/snapshot/EntityDependencyGraph.h"
#include "metrics/snapshot/PreparedGraph.h"
#include "support/ExhaustionGuard.h"

#include <algorithm>
#include <utility>

namespace pelidor {

struct MetricsCalculatorImpl::State {
    ContentFactory contentFactory;
    EdgesInformationFactory edgesInformationFactory;
    CumulativeComponentDependencyFactory ccdFactory;
    // These lists hold pointers to the members above, so those must stay declared first and a
    // State must stay at its address.
    std::vector<MetricFactory*> initialMetricFactories{&contentFactory};
    std::vector<MetricFactory*> additionalMetricFactories{&edgesInformationFactory, &ccdFactory};
    ordalis::Subject<InformationViewModel> calculatedMetrics;
    ordalis::Subject<MetricCalculationEvent> metricsCalculationEvents;
    // Written by the running calculation, read by anyone.
    mutable std::mutex nodesCacheMutex;
    std::shared_ptr<const PreparedGraph> nodesCache;

    // Both tables are built before either factory is touched, so running out of memory while
    // building them leaves the factories and nodesCache with the tables of the previous run. The
    // lock covers just the pointer assignment, which keeps nodesCache() from waiting for the
    // build.
    void prepareCaches(const std::shared_ptr<const GraphSnapshot>& snapshot) {
        auto prepared = std::make_shared<const PreparedGraph>(snapshot);
        auto dependencies = std::make_shared<const EntityDependencyGraph>(*prepared);
        ccdFactory.setNodeViewModelGraph(prepared, std::move(dependencies));
        edgesInformationFactory.setCaches(prepared);
        std::lock_guard lock(nodesCacheMutex);
        nodesCache = std::move(prepared);
    }

    // Reads only what construction set, so the calling thread may ask too.
    std::vector<MetricFactory*> factories(MetricCalculationType type) const {
        switch (type) {
        case MetricCalculationType::initial:
            return initialMetricFactories;
        case MetricCalculationType::additional:
            return additionalMetricFactories;
        case MetricCalculationType::complete:
            break;
        }
        // Initial factories go first, so a complete run publishes the content, edge and component
        // dependency models in that order.
        auto all = initialMetricFactories;
        all.insert(all.end(), additionalMetricFactories.begin(), additionalMetricFactories.end());
        return all;
    }

    GraphSnapshot::Contents snapshotContents(MetricCalculationType type) const {
        const auto chosen = factories(type);
        const bool edges = std::any_of(chosen.begin(), chosen.end(),
                                       [](const MetricFactory* f) { return f->readsEdges(); });
        return edges ? GraphSnapshot::Contents::nodesAndEdges : GraphSnapshot::Contents::nodesOnly;
    }

    // A calculation that runs out of room stops, and says so instead of ending: whoever waits
    // for its end would otherwise wait for ever.
    void run(MetricCalculationType type, GraphSnapshot::Capture capture) {
        // The guard returns a reason when the work ran out of room and nothing otherwise; models
        // already sent by then stand, and calculationFailed closes the run.
        if (auto reason = runGuardingExhaustion([&] {
                calculateAll(type, std::make_shared<const GraphSnapshot>(std::move(capture)));
            }))
            fail(std::move(*reason));
    }

    void fail(std::string reason) {
        metricsCalculationEvents.send(
            MetricCalculationEvent{MetricCalculationEvent::calculationFailed, std::move(reason)});
    }

    void calculateAll(MetricCalculationType type,
                      const std::shared_ptr<const GraphSnapshot>& snapshot) {
        const auto chosen = factories(type);
        if (type == MetricCalculationType::complete) {
            metricsCalculationEvents.send(MetricCalculationEvent::previousMetricsOutdated);
            // Maxima stay in the factories between runs. Without this reset, a project whose
            // largest file count fell from 9 to 4 would still have 9 reported by the content
            // factory.
            for (auto* factory : chosen)
                factory->resetProjectMaxima();
        }
        prepareCaches(snapshot);
        metricsCalculationEvents.send(MetricCalculationEvent::calculationStarted);
        for (auto* factory : chosen) {
            InformationViewModel model;
            model.nodeInformation.reserve(snapshot->nodesAsList().size());
            for (const std::size_t node : snapshot->nodesAsList()) {
                const auto& snapshotNode = snapshot->nodes()[node];
                model.nodeInformation.push_back(NodeInformationViewModel{
                    snapshotNode.id, snapshotNode.type, factory->metricSets(node, *snapshot)});
            }
            // Must follow the node loop: the content factory's project-wide set reads maxima that
            // metricSets raised node by node.
            model.projectWideMetricSets.push_back(factory->projectWideMetricSet());
            calculatedMetrics.send(model);
        }
        metricsCalculationEvents.send(MetricCalculationEvent::calculationEnded);
    }
};

MetricsCalculatorImpl::MetricsCalculatorImpl(GlobalQueue& queue)
    : m_state(std::make_shared<State>())
    , m_queue(queue, QualityOfService::userInitiated) {}

MetricsCalculatorImpl::~MetricsCalculatorImpl() {
    std::lock_guard lock(m_mutex);
    if (m_currentCalculationWorkItem)
        m_currentCalculationWorkItem->cancel();
}

ordalis::Subject<InformationViewModel>& MetricsCalculatorImpl::calculatedMetrics() {
    return m_state->calculatedMetrics;
}

ordalis::Subject<MetricCalculationEvent>& MetricsCalculatorImpl::metricsCalculationEvents() {
    return m_state->metricsCalculationEvents;
}

void MetricsCalculatorImpl::calculate(MetricCalculationType type, const GraphViewModel& graph) {
    // The copy is taken here, on the thread that owns the graph; the work item reads only it and
    // numbers its edges' paths itself. A graph too large to copy fails on the calculation's
    // thread, like any other calculation.
    std::shared_ptr<GraphSnapshot::Capture> capture;
    // On exhaustion capture stays null and reason says why; the work item tells the two cases
    // apart by capture.
    auto reason = runGuardingExhaustion([&] {
        capture = std::make_shared<GraphSnapshot::Capture>(
            GraphSnapshot::capture(graph, m_state->snapshotContents(type)));
    });
    // The item keeps the factories and subjects alive until it has run.
    auto item = WorkItem::create([state = m_state, type, capture = std::move(capture),
                                  reason = std::move(reason)]() mutable {
        if (capture)
            state->run(type, std::move(*capture));
        else
            state->fail(std::move(reason).value_or("out of memory"));
    });
    {
        // Cancelling and replacing happen under one lock, so that of two concurrent callers the
        // later one cancels the item of the earlier and none is overlooked.
        std::lock_guard lock(m_mutex);
        if (m_currentCalculationWorkItem)
            m_currentCalculationWorkItem->cancel();
        m_currentCalculationWorkItem = item;
    }
    // The lambda's own copy of the pointer keeps the item alive if the next calculate replaces the
    // member before this one runs.
    m_queue.async([item] { item->perform(); });
}

void MetricsCalculatorImpl::prepareCaches(const std::shared_ptr<const GraphSnapshot>& snapshot) {
    m_state->prepareCaches(snapshot);
}

WorkItemPtr MetricsCalculatorImpl::currentCalculationWorkItem() const {
    std::lock_guard lock(m_mutex);
    return m_currentCalculationWorkItem;
}

// The shared pointer is copied under the lock, so the table stays valid for the caller when a
// later calculation replaces it.
std::shared_ptr<const PreparedGraph> MetricsCalculatorImpl::nodesCache() const {
    std::lock_guard lock(m_state->nodesCacheMutex);
    return m_state->nodesCache;
}

const std::vector<MetricCalculationType>& MetricsCalculatorImpl::typesRequiringClear() {
    static const std::vector<MetricCalculationType> types{MetricCalculationType::initial,
                                                          MetricCalculationType::complete};
    return types;
}

} // namespace pelidor
