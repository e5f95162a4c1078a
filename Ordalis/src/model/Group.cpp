/*
 * Stores a name and a uuid as a hierarchy element, and clone() copies both into a new object the
 * caller owns.
 */
#include <ordalis/model/Group.h>

namespace ordalis {

Group::Group(std::string name, std::string uuid)
    : m_name(std::move(name))
    , m_uuid(std::move(uuid)) {}

void Group::setName(std::string name) {
    m_name = std::move(name);
}

void Group::setUuid(std::string uuid) {
    m_uuid = std::move(uuid);
}

std::unique_ptr<ProjectHierarchyElement> Group::clone() const {
    return std::make_unique<Group>(*this);
}

} // namespace ordalis
