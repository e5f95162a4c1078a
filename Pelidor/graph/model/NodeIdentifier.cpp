/*
 * Ids are compared, ordered and hashed through the canonical form that the interned path already
 * carries, so equivalent spellings of one path act as the same key in tables and sorts.
 */
#include "graph/model/NodeIdentifier.h"

#include "graph/model/GraphJsonCoding.h"

namespace pelidor {

std::string NodeIdentifier::name() const {
    return std::string(name(fullPath));
}

std::string_view NodeIdentifier::name(std::string_view path) {
    const std::size_t end = path.find_last_not_of('/');
    if (end == std::string_view::npos)
        return {};
    // Searching back from `end` leaves trailing slashes out: for "A//B/" `end` is 3, `slash` is 2
    // and `begin` is 3, which gives "B". With no slash before `end` the part starts at 0.
    const std::size_t slash = path.rfind('/', end);
    const std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
    return path.substr(begin, end + 1 - begin);
}

nlohmann::json NodeIdentifier::toJson() const {
    return graphjson::encodeIdentifier(*this);
}

ordalis::Result<NodeIdentifier, ordalis::JsonError>
NodeIdentifier::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return graphjson::decodeAt(json, codingPath, graphjson::decodeIdentifier);
}

bool operator==(const NodeIdentifier& a, const NodeIdentifier& b) {
    return a.fullPath.canonicallyEquals(b.fullPath);
}

std::weak_ordering operator<=>(const NodeIdentifier& a, const NodeIdentifier& b) {
    const int order = a.fullPath.canonicalCompare(b.fullPath);
    if (order < 0)
        return std::weak_ordering::less;
    return order > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

std::size_t NodeIdentifierHash::operator()(const NodeIdentifier& id) const {
    return id.fullPath.canonicalHash();
}

} // namespace pelidor
