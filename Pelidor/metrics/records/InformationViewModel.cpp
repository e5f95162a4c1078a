/*
 * Combines stored and newly published metrics and converts the result to and from JSON. `make`
 * groups the entries of both sides by node id, and `merge` then settles each node's sets by
 * identifier and date. The project-wide sets go through the same `merge`. The JSON functions all
 * rely on one shared encoder and decoder, so the text and value forms have the same layout.
 */
#include "metrics/records/InformationViewModel.h"

#include "graph/model/GraphJsonCoding.h"
#include "metrics/records/MetricsJsonCoding.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>

namespace pelidor {

std::vector<MetricSetPtr> InformationViewModel::merge(const std::vector<MetricSetPtr>& stored,
                                                      const std::vector<MetricSetPtr>& published) {
    // One slot per identifier, in order of first appearance; a later set replaces the kept one
    // unless the kept one is strictly later, which is "stable sort by date, keep the last".
    std::vector<MetricSetPtr> kept;
    std::unordered_map<std::string, std::size_t> slotOfIdentifier;
    // Null sets are skipped, so the merged list holds none and the later dereferences are valid.
    auto take = [&](const MetricSetPtr& set) {
        if (!set)
            return;
        // `kept.size()` is the position a new set is about to take, so the map entry is right only
        // if the push follows at once.
        const auto [slot, isNew] = slotOfIdentifier.try_emplace(set->identifier(), kept.size());
        if (isNew)
            kept.push_back(set);
        else if (!(kept[slot->second]->calculationDate() > set->calculationDate()))
            kept[slot->second] = set;
    };
    for (const auto& set : stored)
        take(set);
    for (const auto& set : published)
        take(set);
    // Sets with equal sort index stay in order of first appearance; a replacement inherits the
    // position of the set it replaced.
    std::stable_sort(kept.begin(), kept.end(),
                     [](const MetricSetPtr& a, const MetricSetPtr& b) { return *a < *b; });
    return kept;
}

InformationViewModel InformationViewModel::make(const InformationViewModel& published,
                                                const InformationViewModel& stored) {
    // The pointers refer to entries of the two arguments, which must stay unchanged while the
    // groups are in use.
    struct Group {
        std::vector<const NodeInformationViewModel*> stored;
        std::vector<const NodeInformationViewModel*> published;
    };
    // Keeps the ids in order of first appearance, since iterating the unordered map would give no
    // defined order.
    std::vector<NodeIdentifier> order;
    std::unordered_map<NodeIdentifier, Group> groups;
    for (const auto& entry : stored.nodeInformation) {
        auto [group, isNew] = groups.try_emplace(entry.nodeID);
        if (isNew)
            order.push_back(entry.nodeID);
        group->second.stored.push_back(&entry);
    }
    for (const auto& entry : published.nodeInformation) {
        auto [group, isNew] = groups.try_emplace(entry.nodeID);
        if (isNew)
            order.push_back(entry.nodeID);
        group->second.published.push_back(&entry);
    }

    InformationViewModel merged;
    merged.nodeInformation.reserve(order.size());
    for (const auto& id : order) {
        const Group& group = groups.at(id);
        // Entries of a node known only to `published` are copied untouched: several entries for
        // one id stay separate, and their sets are neither merged nor sorted.
        if (group.stored.empty()) {
            for (const auto* entry : group.published)
                merged.nodeInformation.push_back(*entry);
            continue;
        }
        // Several stored entries of one node are joined here. This also runs when nothing was
        // published for it, so its sets still come out sorted with one per identifier.
        std::vector<MetricSetPtr> storedSets;
        std::vector<MetricSetPtr> publishedSets;
        for (const auto* entry : group.stored)
            storedSets.insert(storedSets.end(), entry->metricSets.begin(), entry->metricSets.end());
        for (const auto* entry : group.published)
            publishedSets.insert(publishedSets.end(), entry->metricSets.begin(),
                                 entry->metricSets.end());
        merged.nodeInformation.push_back(NodeInformationViewModel{
            id, group.stored.front()->nodeType, merge(storedSets, publishedSets)});
    }
    // Stored goes first because on equal dates the later argument wins; swapping them would let
    // old sets beat new ones.
    merged.projectWideMetricSets =
        merge(stored.projectWideMetricSets, published.projectWideMetricSets);
    return merged;
}

ordalis::Result<nlohmann::json, ordalis::JsonError> InformationViewModel::toJson() const {
    return graphjson::catchingEncode(
        [this] { return metricsjson::encodeInformationViewModel(*this, ""); });
}

ordalis::Result<std::string, ordalis::JsonError> InformationViewModel::toJsonText() const {
    return ordalis::encodeJson(
        [this] { return metricsjson::encodeInformationViewModel(*this, ""); });
}

ordalis::Result<InformationViewModel, ordalis::JsonError>
InformationViewModel::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return graphjson::decodeAt(json, codingPath, metricsjson::decodeInformationViewModel);
}

ordalis::Result<InformationViewModel, ordalis::JsonError>
InformationViewModel::fromJsonText(std::string_view text) {
    return ordalis::decodeJson(text, metricsjson::decodeInformationViewModel);
}

bool operator==(const InformationViewModel& a, const InformationViewModel& b) {
    // Node entries are compared position by position, so the same entries in another order are
    // unequal.
    return a.nodeInformation == b.nodeInformation &&
           sameMetricSets(a.projectWideMetricSets, b.projectWideMetricSets);
}

} // namespace pelidor
