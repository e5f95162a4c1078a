/*
 * Builds the information panel's view model by matching the chosen identifiers against the stored
 * node entries. One identifier takes a direct search and gets charts merged from node and project
 * sets, followed by the sets that are not charts. Several identifiers share a single pass over the
 * entries and yield a count and their distinct type texts. The identifiers are kept before any
 * early return, so the presented nodes change even when the result is none.
 */
#include "workflow/interaction/InformationServiceImpl.h"

#include "metrics/records/RadarChartRepresentableMetricSet.h"
#include "support/Localization.h"
#include "workflow/interaction/IdentifierSet.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace pelidor {

namespace {

// The first matching entry wins. The pointer leads into `stored`, so it must not outlive that
// model or a change to its entries.
const NodeInformationViewModel* entryFor(const InformationViewModel& stored,
                                         const NodeIdentifier& id) {
    const auto found =
        std::find_if(stored.nodeInformation.begin(), stored.nodeInformation.end(),
                     [&](const NodeInformationViewModel& entry) { return entry.nodeID == id; });
    return found == stored.nodeInformation.end() ? nullptr : &*found;
}

std::vector<RadarChartMetricSetPtr> radarSets(const std::vector<MetricSetPtr>& sets) {
    std::vector<RadarChartMetricSetPtr> result;
    for (const auto& set : sets) {
        // The cast gives null for a null set as well as for one of another kind, so both drop out
        // here and later code may dereference freely.
        if (auto radar = std::dynamic_pointer_cast<const RadarChartRepresentableMetricSet>(set))
            result.push_back(std::move(radar));
    }
    return result;
}

std::unordered_set<std::string> identifiers(const std::vector<RadarChartMetricSetPtr>& sets) {
    std::unordered_set<std::string> result;
    for (const auto& set : sets)
        result.insert(set->identifier());
    return result;
}

template <typename T> std::vector<T> joined(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The node's chart with the project's rows after its own; the node's set gives the colours.
RadarChartMetricSetPtr combined(const RadarChartRepresentableMetricSet& node,
                                const RadarChartRepresentableMetricSet& project) {
    return std::make_shared<const RadarChartRepresentableMetricSet>(
        node.identifier(), node.sortIndex(), node.title(),
        joined(node.metricDataSets(), project.metricDataSets()), node.xAxisLabels(),
        joined(node.legendEntries(), project.legendEntries()), node.borderColorHexValues(),
        node.fillColorHexValues());
}

// Passes over null sets and those already treated as radar charts, keeping the order of the rest.
void appendUnlisted(std::vector<MetricSetPtr>& out, const std::vector<MetricSetPtr>& sets,
                    const std::unordered_set<std::string>& radarIdentifiers) {
    for (const auto& set : sets) {
        if (set && !radarIdentifiers.contains(set->identifier()))
            out.push_back(set);
    }
}

} // namespace

std::string InformationServiceImpl::typeText(NodeType type) {
    switch (type) {
    case NodeType::entity:
        return tr("information_panel_entity_type");
    case NodeType::sourceFile:
        return tr("information_panel_sourcefile_type");
    case NodeType::group:
        return tr("information_panel_group_type");
    case NodeType::module:
        return tr("information_panel_module_type");
    }
    // Reached only by a value that none of the cases names; the text is then empty.
    return {};
}

std::optional<SelectedInformationViewModel>
InformationServiceImpl::makeSelectedInformation(const std::vector<NodeIdentifier>& ids,
                                                const InformationViewModel& stored,
                                                bool calculatingMetrics) {
    m_currentlyPresentedNodeIds = ids;
    if (ids.empty())
        return std::nullopt;

    SelectedInformationViewModel result;
    result.calculatingMetrics = calculatingMetrics;
    if (ids.size() > 1) {
        result.nameString =
            tr("information_panel_amount_selected_notes", static_cast<long long>(ids.size()));
        // One pass over the stored entries, whatever the number of ids.
        const IdentifierSet wanted(ids);
        std::unordered_map<NodeIdentifier, const NodeInformationViewModel*> entries;
        // Null means "no entry found yet". Repeated ids collapse into one slot.
        for (const auto& id : ids)
            entries.emplace(id, nullptr);
        const auto& candidates = stored.nodeInformation;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            // The paths' characters lie scattered on the heap: asking for them ahead hides the
            // wait.
            if (i + 8 < candidates.size())
                __builtin_prefetch(candidates[i + 8].nodeID.fullPath.data());
            const auto& candidate = candidates[i];
            if (!wanted.mayEnd(candidate.nodeID.fullPath))
                continue;
            const auto found = entries.find(candidate.nodeID);
            // The null test keeps the first stored entry of an id, the same choice `entryFor`
            // makes for a single one.
            if (found != entries.end() && !found->second)
                found->second = &candidate;
        }
        // Each type's text is looked up once, however many nodes share it.
        std::map<NodeType, std::string> textOfType;
        std::vector<std::string> texts;
        for (const auto& id : ids) {
            // `at` cannot throw here, as each id was given a slot above; null marks an id without
            // a stored entry, which adds no text.
            const auto* entry = entries.at(id);
            if (!entry)
                continue;
            auto [known, added] = textOfType.try_emplace(entry->nodeType);
            if (added)
                known->second = typeText(entry->nodeType);
            // Compared by text and not by type, because two types may be translated alike.
            if (std::find(texts.begin(), texts.end(), known->second) == texts.end())
                texts.push_back(known->second);
        }
        // Texts A and B become "A,B". When no id has an entry the type text stays empty, yet the
        // amount text is still returned.
        for (std::size_t i = 0; i < texts.size(); ++i)
            result.typeString += (i == 0 ? "" : ",") + texts[i];
        return result;
    }

    const auto* entry = entryFor(stored, ids.front());
    if (!entry)
        return std::nullopt;
    result.nameString = entry->nodeID.name();
    result.typeString = typeText(entry->nodeType);

    const auto nodeRadar = radarSets(entry->metricSets);
    const auto projectRadar = radarSets(stored.projectWideMetricSets);
    // A chart needs both sides: with node charts a and b and a project chart b, just b is
    // combined. Chart a is not passed on as an ordinary set either, since `appendUnlisted` leaves
    // out radar identifiers.
    for (const auto& node : nodeRadar) {
        for (const auto& project : projectRadar) {
            if (project->identifier() == node->identifier())
                result.radarChartMetricSets.push_back(combined(*node, *project));
        }
    }
    appendUnlisted(result.metricSets, entry->metricSets, identifiers(nodeRadar));
    appendUnlisted(result.metricSets, stored.projectWideMetricSets, identifiers(projectRadar));
    return result;
}

} // namespace pelidor
