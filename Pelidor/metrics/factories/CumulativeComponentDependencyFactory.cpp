/*
 * Reports, for an entity node, how many entities it depends on, the cumulative sum and their
 * quotient. A node index is mapped to a slot of the prepared graph, then to a vertex of the
 * dependency graph, whose component number indexes a cached table. Each reported node also raises
 * the running maxima, which the project-wide set reads. The graphs must therefore be set and the
 * maxima reset before a pass over the nodes, and the project set taken after it.
 */
#include "metrics/factories/CumulativeComponentDependencyFactory.h"

#include "support/Date.h"
#include "support/Localization.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace pelidor {

CumulativeComponentDependencyFactory::CumulativeComponentDependencyFactory()
    : m_dependsOnName(tr("metric_dependsOn_name"))
    , m_dependsOnDescription(tr("metric_dependsOn_description"))
    , m_ccdName(tr("metric_ccd_name"))
    , m_ccdDescription(tr("metric_ccd_description"))
    , m_acdName(tr("metric_acd_name"))
    , m_acdDescription(tr("metric_acd_description"))
    , m_projectMaxDependsOnName(tr("metric_project_max_dependsOn_name"))
    , m_projectMaxDependsOnDescription(tr("metric_project_max_dependsOn_description"))
    , m_projectMaxCCDName(tr("metric_project_max_ccd_name"))
    , m_projectMaxCCDDescription(tr("metric_project_max_ccd_description"))
    , m_projectMaxACDName(tr("metric_project_max_acd_name"))
    , m_projectMaxACDDescription(tr("metric_project_max_acd_description")) {}

void CumulativeComponentDependencyFactory::setNodeViewModelGraph(
    std::shared_ptr<const PreparedGraph> graph,
    std::shared_ptr<const EntityDependencyGraph> dependencies) {
    // Component numbers belong to one dependency graph. A table kept from the previous graph could
    // pass the size check in `dependencyOf` and yield another graph's values.
    m_lock.write([&] { m_cache.clear(); });
    m_graph = std::move(graph);
    m_dependencies = std::move(dependencies);
}

EntityDependencyGraph::Dependency
CumulativeComponentDependencyFactory::dependencyOf(std::size_t vertex) {
    const std::size_t component = m_dependencies->componentOf(vertex);
    // The entry is copied out under the read lock. An empty table has size 0, so any component
    // misses.
    const auto cached = m_lock.read([&] {
        return component < m_cache.size() ? std::optional(m_cache[component]) : std::nullopt;
    });
    if (cached)
        return *cached;
    auto computed = m_dependencies->componentDependencies();
    // Copied before the table is moved into the cache, since `computed` must not be read after
    // that.
    const auto result = computed[component];
    m_lock.write([&] { m_cache = std::move(computed); });
    return result;
}

std::vector<MetricSetPtr>
CumulativeComponentDependencyFactory::metricSets(std::size_t nodeIndex,
                                                 const GraphSnapshot& graph) {
    // The snapshot is matched by address, so an equal copy does not count as the current graph.
    if (!m_graph || !m_dependencies || &m_graph->snapshot() != &graph ||
        nodeIndex >= graph.nodes().size() || graph.nodes()[nodeIndex].type != NodeType::entity)
        return {};
    const auto vertex = m_dependencies->vertexOfSlot(m_graph->slotOfNode(nodeIndex));
    if (!vertex)
        return {};

    const auto [dependsOn, ccd] = dependencyOf(*vertex);
    m_maxDependsOn = std::max(m_maxDependsOn, dependsOn);
    m_maxCCD = std::max(m_maxCCD, ccd);
    // Converted before dividing to keep the fraction. In a chain A to B to C, B has dependsOn 2
    // and CCD 2 + 1 = 3, giving 1.5.
    const double acd = double(ccd) / double(dependsOn);
    m_maxACD = std::max(m_maxACD, acd);

    return {std::make_shared<const MetricSet>(
        identifier, Date::now(), MetricSetSortIndex::ccd,
        std::vector<Metric>{
            Metric{m_dependsOnName, m_dependsOnDescription, double(dependsOn), std::nullopt},
            Metric{m_ccdName, m_ccdDescription, double(ccd), std::nullopt},
            Metric{m_acdName, m_acdDescription, acd, std::nullopt}})};
}

MetricSetPtr CumulativeComponentDependencyFactory::projectWideMetricSet() {
    // The three maxima are independent and may come from different nodes.
    return std::make_shared<const MetricSet>(
        identifier, Date::now(), MetricSetSortIndex::ccdAll,
        std::vector<Metric>{
            Metric{m_projectMaxDependsOnName, m_projectMaxDependsOnDescription,
                   double(m_maxDependsOn), std::nullopt},
            Metric{m_projectMaxCCDName, m_projectMaxCCDDescription, double(m_maxCCD), std::nullopt},
            Metric{m_projectMaxACDName, m_projectMaxACDDescription, m_maxACD, std::nullopt}});
}

void CumulativeComponentDependencyFactory::resetProjectMaxima() {
    m_maxDependsOn = 0;
    m_maxCCD = 0;
    m_maxACD = 0.0;
}

} // namespace pelidor
