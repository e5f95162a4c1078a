/*
 * Turns hierarchy nodes into code entities in two stages. First, on the calling thread, the nodes
 * are collected with their file lists, and the analysed entities and dependency targets are looked
 * up through the caches. Then the connections are condensed into one part per file name, and the
 * parts are merged into one entity per container; this work may run on helper threads, because it
 * no longer touches the caches. Parts point into the analysed entities and the target chains, so
 * both must stay alive and unchanged until the entities are made.
 */
#include "graph/convert/ProjectHierarchyToCodeEntityConverterImpl.h"

#include "graph/convert/ParallelFor.h"

#include <ordalis/model/DependencyConnection.h>
#include <ordalis/model/Module.h>
#include <ordalis/model/SourceFile.h>

#include <string_view>
#include <unordered_set>
#include <utility>

namespace pelidor {

using ordalis::CodeEntity;
using ordalis::CodeEntityList;
using ordalis::DependencyConnection;
using ordalis::Node;
using ordalis::NodeList;

namespace {

// A node whose value is not a module gives a null pointer here and counts as not external, so
// groups and files pass.
bool isExternalModule(const Node& node) {
    const auto* module = node.valueAs<ordalis::Module>();
    return module && module->type().kind == ordalis::Module::ModuleType::Case::externalFramework;
}

} // namespace

std::size_t ProjectHierarchyToCodeEntityConverterImpl::NodeKeyHash::operator()(
    const std::shared_ptr<Node>& node) const {
    return node ? node->hash() : 0;
}

// Two nulls match through the pointer test; a null against a node fails before either is
// dereferenced.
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
        // `emplace` leaves an existing key alone, so the first entity of a name stays the target
        // when a later one repeats it.
        for (const auto& entity : entities)
            m_targets.emplace(entity->name(), entity.get());
    }

    // The returned reference stays valid while further entities are added, since an unordered_map
    // does not move its elements; `hierarchyEntities` stores its address.
    const std::vector<const Chain*>& of(const CodeEntity& entity) {
        auto [slot, added] = m_byEntity.try_emplace(&entity);
        if (!added)
            return slot->second;
        slot->second.reserve(entity.dependencies().size());
        // Dependencies without a target add a null instead of being skipped, so that index i here
        // matches dependency i in `filePart`.
        for (const auto& dependency : entity.dependencies())
            slot->second.push_back(chain(dependency.dependency));
        return slot->second;
    }

private:
    const Chain* chain(const std::string& dependency) {
        const auto target = m_targets.find(dependency);
        if (target == m_targets.end())
            return nullptr;
        // Built at the first dependency that names an analysed entity; a run without such
        // dependencies never pays for the table.
        if (!m_files)
            m_files = m_converter.firstSourceFilesByName(m_hierarchy);
        // A target without a filename takes the same way out as one whose file is not in the
        // hierarchy: no chain.
        const auto& filename = target->second->filename();
        const auto file = filename ? m_files->find(*filename) : m_files->end();
        if (file == m_files->end())
            return nullptr;
        auto [slot, added] = m_byFile.try_emplace(file->second.get());
        if (added) {
            // For a file A.swift in group Core of module App the chain is App, Core, A.swift. It
            // is keyed by the file node, so dependencies on different entities of that file share
            // it.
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

HierarchyEntities
ProjectHierarchyToCodeEntityConverterImpl::convertHierarchy(const NodeList& hierarchy,
                                                            const CodeEntityList& entities) {
    // Must precede `hierarchyEntities`, which finds the analysed entities through this dictionary
    // and keeps pointers to its lists.
    m_sourcefileDictionary = groupedByOptionalKey(entities);
    m_fileLists.clear();
    // Every file list is made before the target files are looked up: equal nodes share the list
    // cached first, so the order of the lookups decides which file objects are found.
    std::vector<Container> containers;
    collectContainers(hierarchy, containers);
    TargetChains chains(*this, hierarchy, entities);
    return hierarchyEntities(containers, &chains);
}

HierarchyEntities ProjectHierarchyToCodeEntityConverterImpl::convert(const NodeList& nodes,
                                                                     const CodeEntityList&) {
    m_fileLists.clear();
    std::vector<Container> containers;
    collectContainers(nodes, containers);
    // Without chains every target entry is null, so `filePart` leaves `chained` empty and counts
    // the entities' own dependencies alone.
    return hierarchyEntities(containers, nullptr);
}

HierarchyEntities ProjectHierarchyToCodeEntityConverterImpl::hierarchyEntities(
    const std::vector<Container>& containers, TargetChains* chains) {
    // Everything that touches the caches is looked up here, in order, once per file name; the
    // parts of the files and then the entities are made on several threads when there is much
    // to read.
    std::vector<FileSources> files;
    // Keyed by the address of the dictionary's list, so file names that the dictionary treats as
    // equal lead to one part.
    std::unordered_map<const CodeEntityList*, std::size_t> fileIndex;
    std::vector<std::vector<std::size_t>> partsOf(containers.size());
    std::size_t total = 0;
    for (std::size_t i = 0; i < containers.size(); ++i) {
        for (const auto& file : *containers[i].files) {
            // A file without analysed entities adds no part, yet its container still gets an
            // entity, with no connections and a count of 0 if no other file adds any.
            const auto* entities = analysedEntities(file->value().name());
            if (!entities)
                continue;
            // The value is the index the new element is about to get. Indices are stored rather
            // than pointers because `files` may reallocate as it grows.
            auto [index, added] = fileIndex.try_emplace(entities, files.size());
            if (added) {
                FileSources& sources = files.emplace_back(FileSources{entities, {}});
                sources.targets.reserve(entities->size());
                for (const auto& entity : *entities) {
                    sources.targets.push_back(chains ? &chains->of(*entity) : nullptr);
                    total += entity->dependencies().size();
                }
            }
            // Runs for known files too: a container with two files of the same name lists the part
            // twice, which keeps its connections once but counts them twice.
            partsOf[i].push_back(index->second);
        }
    }
    // Sized in advance so that each call writes an element of its own and the pointers taken to
    // the parts below stay valid.
    std::vector<FilePart> parts(files.size());
    parallelFor(files.size(), threadsFor(total),
                [&](std::size_t i) { parts[i] = filePart(files[i]); });

    HierarchyEntities result;
    result.entities.resize(containers.size());
    result.connectionCounts.resize(containers.size());
    std::vector<std::vector<const FilePart*>> sources(containers.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < containers.size(); ++i) {
        for (std::size_t part : partsOf[i]) {
            sources[i].push_back(&parts[part]);
            result.connectionCounts[i] += parts[part].count;
            kept += parts[part].own.size() + parts[part].chained.size();
        }
    }
    // Results go to the container's own index, so the pre-order holds whichever thread finishes
    // first.
    parallelFor(containers.size(), threadsFor(kept), [&](std::size_t i) {
        const ordalis::Node& node = *containers[i].node;
        result.entities[i] = hierarchyEntity(node.value().name(), node.hierarchyPath(), sources[i]);
    });
    return result;
}

void ProjectHierarchyToCodeEntityConverterImpl::collectContainers(
    const NodeList& nodes, std::vector<Container>& containers) {
    for (const auto& node : nodes) {
        if (isExternalModule(*node))
            continue;
        // Pushing a node before descending gives the pre-order. Its list is built from its
        // children's lists, which are cached on the way, so the descent mostly finds them ready.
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
    // Lists are joined in child order: children with files a, b and c, d give a, b, c, d. A
    // container without children caches an empty list.
    for (const auto& child : node->children()) {
        const NodeList& below = cachedSourceFiles(child);
        files.insert(files.end(), below.begin(), below.end());
    }
    // Node-based map: the reference stays valid as the cache grows.
    return m_sourcefilesOfHierarchyCache.emplace(node, std::move(files)).first->second;
}

ProjectHierarchyToCodeEntityConverterImpl::FilePart
ProjectHierarchyToCodeEntityConverterImpl::filePart(const FileSources& sources) {
    FilePart part;
    // The views refer to strings owned by the dependencies or the chains, so no name is copied to
    // detect repeats.
    std::unordered_set<std::string_view> seen;
    for (const auto& entity : *sources.entities) {
        for (const auto& dependency : entity->dependencies()) {
            if (seen.insert(dependency.dependency).second)
                part.own.push_back({&dependency.dependency, &dependency, false});
        }
        // Counts repeats as well: dependencies on A, B and A keep two connections but add 3.
        part.count += entity->dependencies().size();
    }
    // Starts afresh so that `chained` has its own first of each name; one that is also in `own` is
    // dropped later by `hierarchyEntity`.
    seen.clear();
    for (std::size_t k = 0; k < sources.entities->size(); ++k) {
        const auto* targets = sources.targets[k];
        if (!targets)
            continue;
        const auto& own = (*sources.entities)[k]->dependencies();
        for (std::size_t i = 0; i < own.size(); ++i) {
            if (!(*targets)[i])
                continue;
            for (const auto& container : *(*targets)[i]) {
                if (seen.insert(container).second)
                    part.chained.push_back({&container, &own[i], true});
            }
            // The whole chain counts even if its names were seen before: two dependencies into
            // App, Core, A.swift keep three connections but add 6.
            part.count += (*targets)[i]->size();
        }
    }
    return part;
}

std::shared_ptr<CodeEntity> ProjectHierarchyToCodeEntityConverterImpl::hierarchyEntity(
    const std::string& name, std::string path, const std::vector<const FilePart*>& parts) {
    // The first of each name in the whole list is the first in the first part that has it, and
    // the connections to the containers of the targets follow all the summed-up ones.
    std::vector<const Connection*> kept;
    std::unordered_set<std::string_view> seen;
    const auto keep = [&](const std::vector<Connection>& connections) {
        for (const auto& connection : connections) {
            if (seen.insert(*connection.name).second)
                kept.push_back(&connection);
        }
    };
    // All `own` lists go before any `chained` one. If the first part has M chained and the second
    // has M as its own, the second's connection is kept.
    for (const auto* part : parts)
        keep(part->own);
    for (const auto* part : parts)
        keep(part->chained);

    std::vector<DependencyConnection> dependencies;
    dependencies.reserve(kept.size());
    for (const auto* connection : kept) {
        // The container replaces the analysed entity as the source of the connection, while type
        // and location still come from the first underlying dependency.
        auto& made = dependencies.emplace_back(name, *connection->name, connection->source->type,
                                               connection->source->location);
        if (connection->chained)
            made.originalDestination = connection->source->dependency;
    }
    return CodeEntity::make(name, ordalis::CodeEntityType::unknown, std::move(path),
                            std::move(dependencies));
}

// The pointer leads into the dictionary and ends when the next `convertHierarchy` replaces it.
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
    // External modules are not skipped here, unlike in `collectContainers`, so a target in one of
    // their files still gets a chain.
    for (const auto& root : hierarchy) {
        for (const auto& file : cachedSourceFiles(root))
            table.emplace(file->value().name(), file);
    }
    return table;
}

} // namespace pelidor
