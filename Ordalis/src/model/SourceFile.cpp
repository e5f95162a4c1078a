/*
 * Stores a file's name and uuid as a hierarchy element, the kind Node::sourceFile wraps, and
 * clone() copies both into a new object.
 */
#include <ordalis/model/SourceFile.h>

namespace ordalis {

SourceFile::SourceFile(std::string name, std::string uuid)
    : m_name(std::move(name))
    , m_uuid(std::move(uuid)) {}

void SourceFile::setName(std::string name) {
    m_name = std::move(name);
}

void SourceFile::setUuid(std::string uuid) {
    m_uuid = std::move(uuid);
}

std::unique_ptr<ProjectHierarchyElement> SourceFile::clone() const {
    return std::make_unique<SourceFile>(*this);
}

} // namespace ordalis
