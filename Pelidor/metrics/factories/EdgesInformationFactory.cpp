/*
 * Finds the neighbours at the far ends of a node's edges, then reports their counts and their
 * paths. For each direction `neighbours` filters the edges and passes the remaining paths with
 * their slots to `innermost`, which drops repeats and enclosing paths. The counts are the sizes of
 * these reduced lists and feed the project maxima. Both steps mark slots in scratch vectors shared
 * between calls and must leave them all zero, so calls on one factory must not overlap.
 */
#include "metrics/factories/EdgesInformationFactory.h"

#include "metrics/factories/InnermostIdentifiers.h"
#include "support/Date.h"
#include "support/Localization.h"

#include <algorithm>

namespace pelidor {

EdgesInformationFactory::EdgesInformationFactory()
    : m_incomingName(tr("metric_incoming_edges_name"))
    , m_incomingDescription(tr("metric_incoming_edges_description"))
    , m_outgoingName(tr("metric_outgoing_edges_name"))
    , m_outgoingDescription(tr("metric_outgoing_edges_description"))
    , m_projectMaxIncomingName(tr("metric_project_max_incoming_edges_name"))
    , m_projectMaxIncomingDescription(tr("metric_project_max_incoming_edges_description"))
    , m_projectMaxOutgoingName(tr("metric_project_max_outgoing_edges_name"))
    , m_projectMaxOutgoingDescription(tr("metric_project_max_outgoing_edges_description")) {}

std::vector<std::string> EdgesInformationFactory::neighbours(std::size_t nodeIndex,
                                                             Direction direction) const {
    const PreparedGraph& graph = *m_graph;
    const GraphSnapshot& snapshot = graph.snapshot();
    const bool incoming = direction == Direction::incoming;
    const std::size_t slot = graph.slotOfNode(nodeIndex);
    const auto& edgeIndices = incoming ? graph.edgesInto(slot) : graph.edgesOutOf(slot);

    const auto inside = snapshot.descendants(nodeIndex);
    // Grows the scratch vector with zeros but keeps existing entries, so it relies on the clearing
    // after the edge loop.
    m_inside.resize(graph.slotCount());
    for (const std::size_t node : inside)
        m_inside[graph.slotOfNode(node)] = 1;
    // The `noSlot` test has to come first, because that value marks a missing slot and is not an
    // index.
    auto isInside = [&](std::size_t edgeSlot) {
        return edgeSlot != PreparedGraph::noSlot && m_inside[edgeSlot];
    };

    std::vector<std::string_view> paths;
    std::vector<std::size_t> pathSlots;
    for (const std::size_t index : edgeIndices) {
        const auto& ends = graph.edgeSlots()[index];
        const auto& edge = snapshot.edges()[index];
        const std::size_t end = incoming ? ends.source : ends.destination;
        const std::size_t originalEnd = incoming ? ends.originalSource : ends.originalDestination;
        if (graph.isMovedToFramework(end) || graph.isMovedToFramework(originalEnd))
            continue;
        // An edge is dropped as internal only if both original ends lie inside; with one end
        // outside, it still counts.
        if (isInside(ends.originalSource) && isInside(ends.originalDestination))
            continue;
        // Path and slot are appended together, so the same position in both lists describes the
        // same neighbour.
        paths.push_back(snapshot.edgePaths()[incoming ? edge.source : edge.destination]);
        pathSlots.push_back(end);
    }
    // Only the marked slots are cleared, which spares a sweep over the whole slot table for every
    // node.
    for (const std::size_t node : inside)
        m_inside[graph.slotOfNode(node)] = 0;
    return innermost(paths, pathSlots);
}

// The reduction of `innermostIdentifiers` by slot: the paths that name nodes are told apart
// and their prefixes found without hashing the paths again.
std::vector<std::string>
EdgesInformationFactory::innermost(const std::vector<std::string_view>& paths,
                                   const std::vector<std::size_t>& pathSlots) const {
    // Paths without a slot cannot be told apart by slot or used to index the marks, so a single
    // one sends the whole list to the string-based reduction.
    if (std::find(pathSlots.begin(), pathSlots.end(), PreparedGraph::noSlot) != pathSlots.end())
        return innermostIdentifiers(paths);
    enum Mark : char { none = 0, listed = 1, covered = 2 };
    m_marks.resize(m_graph->slotCount(), none);
    std::vector<std::size_t> distinct;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Stores the position of the first path for each slot, which removes repeats and keeps the
        // order of appearance.
        if (m_marks[pathSlots[i]] == none) {
            m_marks[pathSlots[i]] = listed;
            distinct.push_back(i);
        }
    }
    for (const std::size_t i : distinct) {
        for (const std::size_t prefix : m_graph->prefixSlots(pathSlots[i])) {
            // Only listed prefixes become covered. With "M/Cell" and "M/Cell/A" listed, the second
            // covers the first, while an unlisted "M" stays `none`. Marks thus exist only at slots
            // in `distinct`, which is what lets the final loop clear them all.
            if (m_marks[prefix] != none)
                m_marks[prefix] = covered;
        }
    }
    std::vector<std::string> result;
    for (const std::size_t i : distinct) {
        if (m_marks[pathSlots[i]] != covered)
            result.emplace_back(paths[i]);
    }
    for (const std::size_t i : distinct)
        m_marks[pathSlots[i]] = none;
    return result;
}

MetricSetPtr EdgesInformationFactory::listSet(const char* identifier, MetricSetSortIndex sortIndex,
                                              const std::string& name,
                                              const std::vector<std::string>& paths) const {
    std::string joined;
    // The newline goes before each path except the first, so "M/A" and "M/B" give two lines with
    // no trailing break.
    for (const auto& path : paths)
        joined += (joined.empty() ? "" : "\n") + path;
    // The joined paths travel in the metric's description. The number is absent, while the text
    // value is present but empty.
    return std::make_shared<const MetricSet>(
        identifier, Date::now(), sortIndex,
        std::vector<Metric>{Metric{name, std::move(joined), std::nullopt, std::string()}});
}

std::vector<MetricSetPtr> EdgesInformationFactory::metricSets(std::size_t nodeIndex,
                                                              const GraphSnapshot& graph) {
    std::vector<std::string> incoming;
    std::vector<std::string> outgoing;
    // When the check fails both lists stay empty, yet three sets are still returned and the maxima
    // do not change.
    if (m_graph && &m_graph->snapshot() == &graph && nodeIndex < graph.nodes().size()) {
        incoming = neighbours(nodeIndex, Direction::incoming);
        outgoing = neighbours(nodeIndex, Direction::outgoing);
    }
    // Counts neighbours after the reduction, not edges: five edges to the same node add 1.
    const auto incomingCount = static_cast<std::int64_t>(incoming.size());
    const auto outgoingCount = static_cast<std::int64_t>(outgoing.size());
    m_maxIncoming = std::max(m_maxIncoming, incomingCount);
    m_maxOutgoing = std::max(m_maxOutgoing, outgoingCount);
    return {
        std::make_shared<const MetricSet>(
            numberIdentifier, Date::now(), MetricSetSortIndex::edgesNumbers,
            std::vector<Metric>{
                Metric{m_incomingName, m_incomingDescription, double(incomingCount), std::nullopt},
                Metric{m_outgoingName, m_outgoingDescription, double(outgoingCount),
                       std::nullopt}}),
        listSet(incomingIdentifier, MetricSetSortIndex::incomingEdges, m_incomingName, incoming),
        listSet(outgoingIdentifier, MetricSetSortIndex::outgoingEdges, m_outgoingName, outgoing)};
}

MetricSetPtr EdgesInformationFactory::projectWideMetricSet() {
    // The two maxima may belong to different nodes.
    return std::make_shared<const MetricSet>(
        numberIdentifier, Date::now(), MetricSetSortIndex::edgesAll,
        std::vector<Metric>{Metric{m_projectMaxIncomingName, m_projectMaxIncomingDescription,
                                   double(m_maxIncoming), std::nullopt},
                            Metric{m_projectMaxOutgoingName, m_projectMaxOutgoingDescription,
                                   double(m_maxOutgoing), std::nullopt}});
}

void EdgesInformationFactory::resetProjectMaxima() {
    // Without a reset, a graph with fewer edges would still report the larger counts of an earlier
    // pass.
    m_maxIncoming = 0;
    m_maxOutgoing = 0;
}

} // namespace pelidor
