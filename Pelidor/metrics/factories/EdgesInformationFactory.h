#pragma once

#include "metrics/factories/MetricFactory.h"
#include "metrics/snapshot/PreparedGraph.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelidor {

/// Edge metrics of every node: the distinct neighbours its incoming and outgoing edges lead to,
/// counted ("EdgesInformationFactory/numberMetric", `edgesNumbers`) and listed by full path
/// ("EdgesInformationFactory/incomingEdgesMetric" and ".../outgoingEdgesMetric"). Edges from or
/// to a node moved into a framework and edges wholly inside the node are left out; neighbours
/// are reduced to the innermost paths. The project-wide set (same identifier as the counts,
/// `edgesAll`) holds the largest counts seen. Texts are looked up when the factory is made.
class EdgesInformationFactory final : public MetricFactory {
public:
    static constexpr const char* numberIdentifier = "EdgesInformationFactory/numberMetric";
    static constexpr const char* incomingIdentifier = "EdgesInformationFactory/incomingEdgesMetric";
    static constexpr const char* outgoingIdentifier = "EdgesInformationFactory/outgoingEdgesMetric";

    EdgesInformationFactory();

    /// The node table and edge lists of the current graph; until set, or for a node of another
    /// snapshot, every node gets counts 0 and empty lists.
    void setCaches(std::shared_ptr<const PreparedGraph> graph) { m_graph = std::move(graph); }

    std::vector<MetricSetPtr> metricSets(std::size_t nodeIndex,
                                         const GraphSnapshot& graph) override;
    MetricSetPtr projectWideMetricSet() override;
    void resetProjectMaxima() override;
    bool readsEdges() const override { return true; }

private:
    enum class Direction { incoming, outgoing };

    std::vector<std::string> neighbours(std::size_t nodeIndex, Direction direction) const;
    std::vector<std::string> innermost(const std::vector<std::string_view>& paths,
                                       const std::vector<std::size_t>& pathSlots) const;
    MetricSetPtr listSet(const char* identifier, MetricSetSortIndex sortIndex,
                         const std::string& name, const std::vector<std::string>& paths) const;

    std::string m_incomingName, m_incomingDescription;
    std::string m_outgoingName, m_outgoingDescription;
    std::string m_projectMaxIncomingName, m_projectMaxIncomingDescription;
    std::string m_projectMaxOutgoingName, m_projectMaxOutgoingDescription;
    std::int64_t m_maxIncoming = 0;
    std::int64_t m_maxOutgoing = 0;
    std::shared_ptr<const PreparedGraph> m_graph;
    /// Scratch marks by slot: the nodes below the current node, the neighbours found.
    mutable std::vector<char> m_inside;
    mutable std::vector<char> m_marks;
};

} // namespace pelidor
