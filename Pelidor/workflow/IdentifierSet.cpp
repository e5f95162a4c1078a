/*
 * Remembers the last path component of each identifier, so that one look-up can tell whether a
 * text could end in one of them.
 */
#include "workflow/IdentifierSet.h"

namespace pelidor {

IdentifierSet::IdentifierSet(const std::vector<NodeIdentifier>& ids)
    : m_ids(ids.begin(), ids.end()) {
    for (const auto& id : ids)
        m_names.emplace(lastComponent(id.fullPath));
}

std::string_view IdentifierSet::lastComponent(std::string_view text) {
    // Trailing slashes are skipped first: "/p/App//" gives "App".
    const std::size_t end = text.find_last_not_of('/');
    if (end == std::string_view::npos)
        return {};
    const std::size_t slash = text.rfind('/', end);
    const std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
    return text.substr(begin, end + 1 - begin);
}

bool IdentifierSet::mayEnd(std::string_view text) const {
    const std::string_view name = lastComponent(text);
    // A text without a component cannot be ruled out, so the answer is true.
    return name.empty() || m_names.contains(name);
}

} // namespace pelidor
