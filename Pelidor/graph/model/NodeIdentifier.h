#pragma once

#include "graph/model/IdentifierPath.h"

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace pelidor {

/// The identity of a graph node: the names of its hierarchy path from the root down to the node,
/// joined with "/". Equality, order and hashing use `fullPath` only, by Unicode canonical
/// equivalence. The path is interned (`IdentifierPath`): an id is one pointer, equality and
/// hashing take constant time.
struct NodeIdentifier {
    IdentifierPath fullPath;

    /// The last non-empty part of `fullPath` split at "/": "A/B/C" gives "C", "A//B/" gives
    /// "B"; "" and "/" give "".
    std::string name() const;
    /// `name()` of a path, as a view into it.
    static std::string_view name(std::string_view path);

    /// {"fullPath": ...}.
    nlohmann::json toJson() const;
    /// Reads {"fullPath": string}; other keys are ignored. The `fromJson` of every graph type
    /// never throws; `codingPath` (the value's place in an enclosing document) leads the path
    /// of an error.
    static ordalis::Result<NodeIdentifier, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});

    friend bool operator==(const NodeIdentifier& a, const NodeIdentifier& b);
    friend std::weak_ordering operator<=>(const NodeIdentifier& a, const NodeIdentifier& b);
};

/// Hashes `fullPath` in agreement with `==`.
struct NodeIdentifierHash {
    std::size_t operator()(const NodeIdentifier& id) const;
};

} // namespace pelidor

template <> struct std::hash<pelidor::NodeIdentifier> : pelidor::NodeIdentifierHash {};
