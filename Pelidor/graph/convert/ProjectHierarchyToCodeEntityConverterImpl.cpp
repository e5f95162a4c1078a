#include "graph/convert/ProjectHierarchyToCodeEntityConverterImpl.h"

#include "graph/convert/ParallelFor.h"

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

} // namespace

std::size_t ProjectHierarchyToCodeEntityConverterImpl::NodeKeyHash::operator()(
    const std::shared_ptr<Node>& node) const {
    return node ? node->hash() : 0;
}

bool ProjectHierarchyToCodeEntityConverterImpl::NodeKeyEqual::operator()(
    const std::shared_ptr<Node>& a, const std::shared_ptr<Node>& b) const {
    return a == b || (a && b && *a == *b);
}

/// Per analysed entity, for each of its dependencies, the names of the nodes from the module
/// down to the target file (the first file of the first entity of the dependency's name), or
/// null when there is no target. Each entity and file is resolved once, however many containers
/// hold it.
class ProjectHierarchyToCodeEntityConverterImpl::TargetChains {
public:
    using Chain = std::vector<std::string>;

    TargetChains(ProjectHierarchyToCodeEntityConverterImpl& converter, const NodeList& hierarchy,
                 const CodeEntityList& entities)
        : m_converter(converter)
        , m_hierarchy(hierarchy) {
        for (const auto& entity : entities)
            m_targets.emplace(entity->name(), entity.get());
    }

    const std::vector<const Chain*>& of(const CodeEntity& entity) {
        auto [slot, added] = m_byEntity.try_emplace(&entity);
        if (!added)
            return slot->second;
        slot->second.reserve(entity.dependencies().size());
        for (const auto& dependency : entity.dependencies())
            slot->second.push_back(chain(dependency.dependency));
        return slot->second;
    }

private:
    const Chain* chain(const std::string& dependency) {
        const auto target = m_targets.find(dependency);
        if (target == m_targets.end())
            return nullptr;
        if (!m_files)
            m_files = m_converter.firstSourceFilesByName(m_hierarchy);
        const auto& filename = target->second->filename();
        const auto file = filename ? m_files->find(*filename) : m_files->end();
        if (file == m_files->end())
            return nullptr;
        auto [slot, added] = m_byFile.try_emplace(file->second.get());
        if (added) {
            for (const auto& node : file->second->hierarchyNodes())
                slot->second.push_back(node->value().name());
        }
        return &slot->second;
    }

    ProjectHierarchyToCodeEntityConverterImpl& m_converter;
    const NodeList& m_hierarchy;
    std::unordered_map<std::string, const CodeEntity*, ordalis::CanonicalHash,
                       ordalis::CanonicalEqual>
        m_targets;
    std::optional<FilesByName> m_files;
    std::unordered_map<const CodeEntity*, std::vector<const Chain*>> m_byEntity;
    std::unordered_map<const Node*, Chain> m_byFile;
};

CodeEntityList
ProjectHierarchyToCodeEntityConverterImpl::convertHierarchy(const NodeList& hierarchy,
                                                            const CodeEntityList& entities) {
    m_sourcefileDictionary = groupedByOptionalKey(entities);
    m_fileLists.clear();
    // Every file list is made before the target files are looked up: equal nodes share the list
    // cached first, so the order of the lookups decides which file objects are found.
    std::vector<Container> containers;
    collectContainers(hierarchy, containers);
    TargetChains chains(*this, hierarchy, entities);
    return hierarchyEntities(containers, &chains);
}

CodeEntityList ProjectHierarchyToCodeEntityConverterImpl::convert(const NodeList& nodes,
                                                                  const CodeEntityList&) {
    m_fileLists.clear();
    std::vector<Container> containers;
    collectContainers(nodes, containers);
    return hierarchyEntities(containers, nullptr);
}

CodeEntityList ProjectHierarchyToCodeEntityConverterImpl::hierarchyEntities(
    const std::vector<Container>& containers, TargetChains* chains) {
    // Everything that touches the caches is looked up here, in order; the lists are then copied
    // out on several threads when there is much to copy.
    std::vector<Sources> sources;
    sources.reserve(containers.size());
    std::size_t total = 0;
    for (const auto& container : containers) {
        sources.push_back(gatheredSources(*container.node, *container.files, chains));
        total += sources.back().count;
    }
    CodeEntityList result(containers.size());
    const auto make = [&](std::size_t i) { result[i] = hierarchyEntity(sources[i]); };
    parallelFor(containers.size(), threadsFor(total), make);
    return result;
}

void ProjectHierarchyToCodeEntityConverterImpl::collectContainers(
    const NodeList& nodes, std::vector<Container>& containers) {
    for (const auto& node : nodes) {
        if (isExternalModule(*node))
            continue;
        containers.push_back({node.get(), &cachedSourceFiles(node)});
        collectContainers(node->children(), containers);
    }
}

NodeList ProjectHierarchyToCodeEntityConverterImpl::sourceFiles(const std::shared_ptr<Node>& node) {
    if (node->valueAs<ordalis::SourceFile>())
        return {node};
    return cachedSourceFiles(node);
}

const NodeList&
ProjectHierarchyToCodeEntityConverterImpl::cachedSourceFiles(const std::shared_ptr<Node>& node) {
    if (const auto cached = m_sourcefilesOfHierarchyCache.find(node);
        cached != m_sourcefilesOfHierarchyCache.end())
        return cached->second;
    // A file is its own list, kept apart from the containers' cache for the current run only.
    if (node->valueAs<ordalis::SourceFile>())
        return m_fileLists.try_emplace(node.get(), NodeList{node}).first->second;
    NodeList files;
    for (const auto& child : node->children()) {
        const NodeList& below = cachedSourceFiles(child);
        files.insert(files.end(), below.begin(), below.end());
    }
    // Node-based map: the reference stays valid as the cache grows.
    return m_sourcefilesOfHierarchyCache.emplace(node, std::move(files)).first->second;
}

ProjectHierarchyToCodeEntityConverterImpl::Sources
ProjectHierarchyToCodeEntityConverterImpl::gatheredSources(const Node& node, const NodeList& files,
                                                           TargetChains* chains) {
    Sources sources{&node.value().name(), node.hierarchyPath(), {}, 0};
    for (const auto& file : files) {
        if (const auto* entities = analysedEntities(file->value().name())) {
            for (const auto& entity : *entities) {
                const auto* targets = chains ? &chains->of(*entity) : nullptr;
                sources.entities.emplace_back(entity.get(), targets);
                sources.count += entity->dependencies().size();
                if (targets) {
                    for (const auto* chain : *targets)
                        sources.count += chain ? chain->size() : 0;
                }
            }
        }
    }
    return sources;
}

std::shared_ptr<CodeEntity>
ProjectHierarchyToCodeEntityConverterImpl::hierarchyEntity(const Sources& sources) {
    const std::string& name = *sources.name;
    std::vector<DependencyConnection> dependencies;
    dependencies.reserve(sources.count);
    for (const auto& [entity, targets] : sources.entities) {
        for (const auto& dependency : entity->dependencies())
            dependencies.emplace_back(name, dependency.dependency, dependency.type,
                                      dependency.location);
    }
    // The connections to the containers of the targets follow all the summed-up ones.
    for (const auto& [entity, targets] : sources.entities) {
        if (!targets)
            continue;
        const auto& own = entity->dependencies();
        for (std::size_t i = 0; i < own.size(); ++i) {
            if (!(*targets)[i])
                continue;
            for (const auto& container : *(*targets)[i]) {
                auto& connection =
                    dependencies.emplace_back(name, container, own[i].type, own[i].location);
                connection.originalDestination = own[i].dependency;
            }
        }
    }
    return CodeEntity::make(name, ordalis::CodeEntityType::unknown, sources.path,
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
        for (const auto& file : cachedSourceFiles(root))
            table.emplace(file->value().name(), file);
    }
    return table;
}

} // namespace pelidor
