#pragma once

#include "graph/model/NodeIdentifier.h"
#include "graph/model/NodeType.h"
#include "metrics/records/MetricSet.h"

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <compare>
#include <string>
#include <vector>

namespace pelidor {

/// The metric sets of one graph node. A value; the sets are shared, never copied.
struct NodeInformationViewModel {
    NodeIdentifier nodeID;
    NodeType nodeType = NodeType::entity;
    /// Radar-chart sets among them.
    std::vector<MetricSetPtr> metricSets;

    /// {"nodeID": {"fullPath"}, "nodeType": raw value, "metricSets": [...]}; fails on a
    /// non-finite number.
    ordalis::Result<nlohmann::json, ordalis::JsonError> toJson() const;
    /// Reads the form above, all keys required. Never throws.
    static ordalis::Result<NodeInformationViewModel, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});

    /// Same id, type and sets (sets compared by identifier and metrics).
    friend bool operator==(const NodeInformationViewModel& a, const NodeInformationViewModel& b);
    /// By the id's path text; no operation sorts entries by it.
    friend bool operator<(const NodeInformationViewModel& a, const NodeInformationViewModel& b) {
        return a.nodeID < b.nodeID;
    }
};

} // namespace pelidor
