/*
 * Stores a module's name, uuid and type as a hierarchy element; the type comes from three
 * factories, and clone() gives the caller an independent copy.
 */
#include <ordalis/model/Module.h>

namespace ordalis {

Module::ModuleType Module::ModuleType::externalFramework(std::string externalProjectPath,
                                                         ExternalFrameworkType type) {
    return {Case::externalFramework, std::move(externalProjectPath), type};
}

// The empty path and the project value are fillers here: text output and hierarchy comparison read
// these two fields only when the kind is externalFramework.
Module::ModuleType Module::ModuleType::analyzed() {
    return {Case::analyzed, {}, ExternalFrameworkType::project};
}

Module::ModuleType Module::ModuleType::dependent() {
    return {Case::dependent, {}, ExternalFrameworkType::project};
}

Module::Module(std::string name, ModuleType type, std::string uuid)
    : m_name(std::move(name))
    , m_type(std::move(type))
    , m_uuid(std::move(uuid)) {}

void Module::setName(std::string name) {
    m_name = std::move(name);
}

void Module::setType(ModuleType type) {
    m_type = std::move(type);
}

void Module::setUuid(std::string uuid) {
    m_uuid = std::move(uuid);
}

std::unique_ptr<ProjectHierarchyElement> Module::clone() const {
    return std::make_unique<Module>(*this);
}

} // namespace ordalis
