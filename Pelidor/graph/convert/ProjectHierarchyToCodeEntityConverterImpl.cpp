#include "graph/convert/ProjectHierarchyToCodeEntityConverterImpl.h"

#include <ordalis/model/DependencyConnection.h>
#include <ordalis/model/Module.h>
#include <ordalis/model/SourceFile.h>

#include <utility>

namespace pelidor {

using ordalis::CodeEntity;
using ordalis::CodeEntityList;
using ordalis::DependencyConnection;
using ordalis::Node;
using ordalis::NodeList;

namespace {

bool isExternalModule(const Node& node) {
    const auto* module = node.valueAs<ordalis::Module>();
    return module && module->type().kind == ordalis::Module::ModuleType::Case::externalFramework;
}

using EntitiesByName = std::unordered_map<std::string, std::shared_ptr<CodeEntity>,
                                          ordalis::CanonicalHash, ordalis::CanonicalEqual>;

// The first entity of each name, as a search through the list in order would find it.
EntitiesByName firstEntitiesByName(const CodeEntityList& entities) {
    EntitiesByName table;
    for (const auto& entity : entities)
        table.emplace(entity->name(), entity);
    return table;
}

} // namespace

std::size_t ProjectHierarchyToCodeEntityConverterImpl::NodeKeyHash::operator()(
    const std::shared_ptr<Node>& node) const {
    return node ? node->hash() : 0;
}

bool ProjectHierarchyToCodeEntityConverterImpl::NodeKeyEqual::operator()(
    const std::shared_ptr<Node>& a, const std::shared_ptr<Node>& b) const {
    return a == b || (a && b && *a == *b);
}

CodeEntityList
ProjectHierarchyToCodeEntityConverterImpl::convertHierarchy(const NodeList& hierarchy,
                                                            const CodeEntityList& entities) {
    m_sourcefileDictionary = groupedByOptionalKey(entities);
    CodeEntityList hierarchyEntities = convert(hierarchy, entities);
    if (!hierarchyEntities.empty())
        appendTargetConnections(hierarchyEntities, hierarchy, entities);
    return hierarchyEntities;
}

CodeEntityList ProjectHierarchyToCodeEntityConverterImpl::convert(const NodeList& nodes,
                                                                  const CodeEntityList& entities) {
    CodeEntityList result;
    for (const auto& node : nodes) {
        if (isExternalModule(*node))
            continue;
        result.push_back(hierarchyEntity(node));
        CodeEntityList below = convert(node->children(), entities);
        result.insert(result.end(), below.begin(), below.end());
    }
    return result;
}

NodeList ProjectHierarchyToCodeEntityConverterImpl::sourceFiles(const std::shared_ptr<Node>& node) {
    if (const auto cached = m_sourcefilesOfHierarchyCache.find(node);
        cached != m_sourcefilesOfHierarchyCache.end())
        return cached->second;
    if (node->valueAs<ordalis::SourceFile>())
        return {node};
    NodeList files;
    for (const auto& child : node->children()) {
        NodeList below = sourceFiles(child);
        files.insert(files.end(), below.begin(), below.end());
    }
    m_sourcefilesOfHierarchyCache.emplace(node, files);
    return files;
}

std::shared_ptr<CodeEntity>
ProjectHierarchyToCodeEntityConverterImpl::hierarchyEntity(const std::shared_ptr<Node>& node) {
    const std::string& name = node->value().name();
    const NodeList files = sourceFiles(node);
    std::vector<DependencyConnection> dependencies;
    for (const auto& file : files) {
        const auto* entities = analysedEntities(file->value().name());
        for (const auto& entity : entities ? *entities : CodeEntityList()) {
            for (const auto& dependency : entity->dependencies())
                dependencies.emplace_back(name, dependency.dependency, dependency.type,
                                          dependency.location);
        }
    }
    return CodeEntity::make(name, ordalis::CodeEntityType::unknown, node->hierarchyPath(),
                            std::move(dependencies));
}

const CodeEntityList*
ProjectHierarchyToCodeEntityConverterImpl::analysedEntities(const std::string& filename) const {
    if (!m_sourcefileDictionary)
        return nullptr;
    const auto found = m_sourcefileDictionary->find(filename);
    return found == m_sourcefileDictionary->end() ? nullptr : &found->second;
}

ProjectHierarchyToCodeEntityConverterImpl::FilesByName
ProjectHierarchyToCodeEntityConverterImpl::firstSourceFilesByName(const NodeList& hierarchy) {
    FilesByName table;
    for (const auto& root : hierarchy) {
        for (const auto& file : sourceFiles(root))
            table.emplace(file->value().name(), file);
    }
    return table;
}

void ProjectHierarchyToCodeEntityConverterImpl::appendTargetConnections(
    const CodeEntityList& hierarchyEntities, const NodeList& hierarchy,
    const CodeEntityList& entities) {
    if (entities.empty())
        return;
    // Tables in place of the searches per dependency: the first entity of a name, and the first
    // source file of a name in hierarchy order (made when the first target is found).
    const EntitiesByName targets = firstEntitiesByName(entities);
    std::optional<FilesByName> files;
    for (const auto& entity : hierarchyEntities) {
        // The connections appended here are not visited.
        const std::vector<DependencyConnection> dependencies = entity->dependencies();
        for (const auto& dependency : dependencies) {
            const auto target = targets.find(dependency.dependency);
            if (target == targets.end())
                continue;
            if (!files)
                files = firstSourceFilesByName(hierarchy);
            const auto& filename = target->second->filename();
            const auto file = filename ? files->find(*filename) : files->end();
            if (file == files->end())
                continue;
            for (const auto& node : file->second->hierarchyNodes()) {
                DependencyConnection connection(dependency.origin, node->value().name(),
                                                dependency.type, dependency.location);
                connection.originalDestination = dependency.dependency;
                entity->dependencies().push_back(std::move(connection));
            }
        }
    }
}

} // namespace pelidor
