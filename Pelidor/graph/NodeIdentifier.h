#pragma once

#include <ordalis/JsonError.h>
#include <ordalis/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

namespace pelidor {

/// The identity of a graph node: the names of its hierarchy path from the root down to the node,
/// joined with "/". Equality, order and hashing use `fullPath` only, by Unicode canonical
/// equivalence.
struct NodeIdentifier {
    std::string fullPath;

    /// The last non-empty part of `fullPath` split at "/": "A/B/C" gives "C", "A//B/" gives
    /// "B"; "" and "/" give "".
    std::string name() const;

    /// {"fullPath": ...}.
    nlohmann::json encode() const;
    /// Reads {"fullPath": string}; other keys are ignored.
    static ordalis::Result<NodeIdentifier, ordalis::JsonError> decode(const nlohmann::json& json);

    friend bool operator==(const NodeIdentifier& a, const NodeIdentifier& b);
    friend std::weak_ordering operator<=>(const NodeIdentifier& a, const NodeIdentifier& b);
};

/// Hashes `fullPath` in agreement with `==`.
struct NodeIdentifierHash {
    std::size_t operator()(const NodeIdentifier& id) const;
};

} // namespace pelidor

template <> struct std::hash<pelidor::NodeIdentifier> : pelidor::NodeIdentifierHash {};
