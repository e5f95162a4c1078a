/*
 * Stores whole identifiers and their last path components side by side; an empty component passes
 * the quick test, leaving the decision to `contains`.
 */
#include "workflow/interaction/IdentifierSet.h"

namespace pelidor {

IdentifierSet::IdentifierSet(const std::vector<NodeIdentifier>& ids)
    : m_ids(ids.begin(), ids.end()) {
    for (const auto& id : ids)
        m_names.emplace(NodeIdentifier::name(id.fullPath));
}

bool IdentifierSet::mayEnd(std::string_view text) const {
    const std::string_view name = NodeIdentifier::name(text);
    return name.empty() || m_names.contains(name);
}

} // namespace pelidor
