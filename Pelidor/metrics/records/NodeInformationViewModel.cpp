/*
 * Converts one node's entry to and from JSON through the metricsjson coders and compares entries
 * by content.
 */
#include "metrics/records/NodeInformationViewModel.h"

#include "graph/model/GraphJsonCoding.h"
#include "metrics/records/MetricsJsonCoding.h"

namespace pelidor {

ordalis::Result<nlohmann::json, ordalis::JsonError> NodeInformationViewModel::toJson() const {
    return graphjson::catchingEncode(
        [this] { return metricsjson::encodeNodeInformation(*this, ""); });
}

ordalis::Result<NodeInformationViewModel, ordalis::JsonError>
NodeInformationViewModel::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return graphjson::decodeAt(json, codingPath, metricsjson::decodeNodeInformation);
}

// The sets are compared position by position, so the same sets in another order make the entries
// unequal, while separately built sets with equal content match.
bool operator==(const NodeInformationViewModel& a, const NodeInformationViewModel& b) {
    return a.nodeID == b.nodeID && a.nodeType == b.nodeType &&
           sameMetricSets(a.metricSets, b.metricSets);
}

} // namespace pelidor
