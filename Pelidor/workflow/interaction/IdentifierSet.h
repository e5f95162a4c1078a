#pragma once

#include "graph/model/NodeIdentifier.h"

#include <ordalis/support/CanonicalString.h>

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace pelidor {

/// A set of node identifiers for membership tests over every node or outline element of a large
/// document: most candidates are turned away by the last component of their path, a short name,
/// before a whole path is built or hashed. Identity is `NodeIdentifier` equality.
class IdentifierSet {
public:
    explicit IdentifierSet(const std::vector<NodeIdentifier>& ids);

    /// False only when no identifier can end in the last non-empty "/"-separated component of
    /// `text` (a path or a name); a text without such a component may end any path.
    bool mayEnd(std::string_view text) const;
    bool contains(const NodeIdentifier& id) const { return m_ids.contains(id); }

private:
    std::unordered_set<NodeIdentifier> m_ids;
    std::unordered_set<std::string, ordalis::CanonicalHash, ordalis::CanonicalEqual> m_names;
};

} // namespace pelidor
