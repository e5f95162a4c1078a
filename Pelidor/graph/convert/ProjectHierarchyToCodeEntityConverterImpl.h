#pragma once

#include "graph/convert/GroupedByOptionalKey.h"
#include "graph/convert/ProjectHierarchyToCodeEntityConverter.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace pelidor {

/// One converter serves one analysis run, on one thread; its caches are not guarded. Large
/// connection lists are copied out on helper threads that only read.
class ProjectHierarchyToCodeEntityConverterImpl final
    : public ProjectHierarchyToCodeEntityConverter {
public:
    /// Hierarchy nodes as keys by node equality; the same object is found without a deep
    /// comparison.
    struct NodeKeyHash {
        std::size_t operator()(const std::shared_ptr<ordalis::Node>& node) const;
    };
    struct NodeKeyEqual {
        bool operator()(const std::shared_ptr<ordalis::Node>& a,
                        const std::shared_ptr<ordalis::Node>& b) const;
    };
    using SourcefilesCache = std::unordered_map<std::shared_ptr<ordalis::Node>, ordalis::NodeList,
                                                NodeKeyHash, NodeKeyEqual>;

    /// Sets `sourcefileDictionary` to `groupedByOptionalKey(entities)` and converts `hierarchy`.
    /// Each hierarchy entity sums up the dependencies of the analysed entities in its files and
    /// then, for each of those dependencies on an analysed entity X (the first of that name) in a
    /// source file F (the first file of X's filename in hierarchy order, external modules
    /// included), one connection per node from F's module down to F, naming that node, with
    /// `originalDestination` X. Of that list it keeps the first connection of each dependency
    /// name (names compared byte for byte), in order, and counts all of them.
    HierarchyEntities convertHierarchy(const ordalis::NodeList& hierarchy,
                                       const ordalis::CodeEntityList& entities) override;

    /// The hierarchy entities of `nodes` and their descendants, in pre-order, without the
    /// connections to the containers of targets; external-framework modules and everything below
    /// them are left out. `entities` is passed on and otherwise unused: the entities come from
    /// `sourcefileDictionary`.
    HierarchyEntities convert(const ordalis::NodeList& nodes,
                              const ordalis::CodeEntityList& entities);

    /// The source-file nodes at or below `node`, in hierarchy order; the lists of containers
    /// are cached for the life of the converter.
    ordalis::NodeList sourceFiles(const std::shared_ptr<ordalis::Node>& node);

    /// The analysed entities by file name of the last `convertHierarchy`; none before.
    const std::optional<EntitiesByFilename>& sourcefileDictionary() const {
        return m_sourcefileDictionary;
    }
    const SourcefilesCache& sourcefilesOfHierarchyCache() const {
        return m_sourcefilesOfHierarchyCache;
    }

private:
    class TargetChains;
    /// A hierarchy node that gets an entity, and its source files.
    struct Container {
        const ordalis::Node* node;
        const ordalis::NodeList* files;
    };
    /// The containers of `nodes` and their descendants in pre-order, external modules left out.
    void collectContainers(const ordalis::NodeList& nodes, std::vector<Container>& containers);
    /// `sourceFiles` without the copy; valid until the next conversion.
    const ordalis::NodeList& cachedSourceFiles(const std::shared_ptr<ordalis::Node>& node);
    /// A connection a hierarchy entity may keep: one of an analysed entity's own, or, when
    /// `chained`, one naming `name`, a node that holds the target of `source`.
    struct Connection {
        const std::string* name;
        const ordalis::DependencyConnection* source;
        bool chained;
    };
    /// What the analysed entities of one file name add to each container of such a file: the
    /// first connection of each name among their own and among the chained ones, and the number
    /// of all of them.
    struct FilePart {
        std::vector<Connection> own;
        std::vector<Connection> chained;
        std::size_t count = 0;
    };
    /// The entities of one file name, each with the target chains of its dependencies (null
    /// without chains).
    struct FileSources {
        const ordalis::CodeEntityList* entities;
        std::vector<const std::vector<const std::vector<std::string>*>*> targets;
    };
    static FilePart filePart(const FileSources& sources);
    /// The entity of a container named `name` at `path` over the parts of its files, in order.
    /// Safe to call on several threads at once.
    static std::shared_ptr<ordalis::CodeEntity>
    hierarchyEntity(const std::string& name, std::string path,
                    const std::vector<const FilePart*>& parts);
    HierarchyEntities hierarchyEntities(const std::vector<Container>& containers,
                                        TargetChains* chains);
    /// The entities of `sourcefileDictionary` under `filename`, or null.
    const ordalis::CodeEntityList* analysedEntities(const std::string& filename) const;
    using FilesByName = std::unordered_map<std::string, std::shared_ptr<ordalis::Node>,
                                           ordalis::CanonicalHash, ordalis::CanonicalEqual>;
    FilesByName firstSourceFilesByName(const ordalis::NodeList& hierarchy);

    std::optional<EntitiesByFilename> m_sourcefileDictionary;
    SourcefilesCache m_sourcefilesOfHierarchyCache;
    std::unordered_map<const ordalis::Node*, ordalis::NodeList> m_fileLists;
};

} // namespace pelidor
