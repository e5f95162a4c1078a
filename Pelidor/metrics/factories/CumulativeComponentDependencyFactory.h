#pragma once

#include "metrics/factories/MetricFactory.h"
#include "metrics/snapshot/EntityDependencyGraph.h"
#include "metrics/snapshot/PreparedGraph.h"
#include "metrics/snapshot/ReaderWriterLock.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pelidor {

/// Component dependency metrics of every entity node: dependsOn (the entities it reaches
/// through its dependencies, itself included), CCD (the sum of dependsOn over those) and ACD
/// (CCD / dependsOn), as the set "CumulativeComponentDependencyFactory" of sort index `ccd`;
/// the project-wide set (`ccdAll`) holds the largest values seen. Other nodes get no set.
/// The values of the current graph are computed once, at its first entity node, for all
/// entities together (by strongly connected component), and cached behind a
/// `ReaderWriterLock`. Texts are looked up when the factory is made.
class CumulativeComponentDependencyFactory final : public MetricFactory {
public:
    static constexpr const char* identifier = "CumulativeComponentDependencyFactory";

    CumulativeComponentDependencyFactory();

    /// The dependency graph of the current calculation. Replacing it empties the dependsOn
    /// cache, so every value equals a fresh computation over the new graph. Until set, or for
    /// a node of another snapshot, no node gets a set.
    void setNodeViewModelGraph(std::shared_ptr<const PreparedGraph> graph,
                               std::shared_ptr<const EntityDependencyGraph> dependencies);

    std::vector<MetricSetPtr> metricSets(std::size_t nodeIndex,
                                         const GraphSnapshot& graph) override;
    MetricSetPtr projectWideMetricSet() override;
    void resetProjectMaxima() override;
    bool readsEdges() const override { return true; }

private:
    EntityDependencyGraph::Dependency dependencyOf(std::size_t vertex);

    std::string m_dependsOnName, m_dependsOnDescription;
    std::string m_ccdName, m_ccdDescription;
    std::string m_acdName, m_acdDescription;
    std::string m_projectMaxDependsOnName, m_projectMaxDependsOnDescription;
    std::string m_projectMaxCCDName, m_projectMaxCCDDescription;
    std::string m_projectMaxACDName, m_projectMaxACDDescription;
    std::int64_t m_maxDependsOn = 0;
    std::int64_t m_maxCCD = 0;
    double m_maxACD = 0.0;
    std::shared_ptr<const PreparedGraph> m_graph;
    std::shared_ptr<const EntityDependencyGraph> m_dependencies;
    /// dependsOn and CCD by component of `m_dependencies`; empty until first needed. Guarded
    /// by `m_lock`.
    std::vector<EntityDependencyGraph::Dependency> m_cache;
    ReaderWriterLock m_lock;
};

} // namespace pelidor
