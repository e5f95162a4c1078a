#pragma once

#include "graph/model/NodeIdentifier.h"

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>

namespace pelidor {

/// An edge of the displayed graph: drawn between `sourceNodeID` and `destinationNodeID` (which
/// may be containers), standing for the dependency found between the two original nodes.
struct EdgeViewModel {
    NodeIdentifier sourceNodeID;
    NodeIdentifier destinationNodeID;
    NodeIdentifier originalSourceNodeID;
    NodeIdentifier originalDestinationNodeID;

    /// The four ids under their field names.
    nlohmann::json toJson() const;
    /// Reads the form above; all four ids are required.
    static ordalis::Result<EdgeViewModel, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});

    /// All four ids equal.
    friend bool operator==(const EdgeViewModel& a, const EdgeViewModel& b) = default;
};

/// Hashes the four ids in field order.
struct EdgeViewModelHash {
    std::size_t operator()(const EdgeViewModel& edge) const;
};

} // namespace pelidor

template <> struct std::hash<pelidor::EdgeViewModel> : pelidor::EdgeViewModelHash {};
