/*
 * Builds the supernode tree by walking the project hierarchy and looking up the entities of each
 * node. convert indexes the entity list once by name, directory and filename; convertNodes and
 * makeSupernode then call each other down the tree, passing the index and the parent along. The
 * index also caches finished child lists, so it is changed during the walk and lives for one
 * conversion.
 */
#include "graph/convert/CodeEntityToSupernodeConverterImpl.h"

#include <ordalis/model/Group.h>
#include <ordalis/model/Module.h>
#include <ordalis/model/SourceFile.h>
#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/PathComponents.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace pelidor {

using ordalis::CodeEntity;
using ordalis::CodeEntityList;
using ordalis::Node;

namespace {

// Keys that are canonically equivalent in Unicode share an entry: an accented letter written as
// one code point or as letter plus combining mark finds the same value.
template <typename Value>
using NameTable =
    std::unordered_map<std::string, Value, ordalis::CanonicalHash, ordalis::CanonicalEqual>;

// The lookups the conversion needs, made once for the whole tree instead of a scan of the
// entity list per node. Lists keep the order of the entities. Nodes with the same key and own
// name (groups sharing one folder) share the one list made for the first of them.
struct EntityIndex {
    NameTable<std::shared_ptr<CodeEntity>> firstByName;
    NameTable<CodeEntityList> byDirectory;
    NameTable<CodeEntityList> byFilename;
    // The address of a table's list serves as key, which is stable because the tables are not
    // changed once the walk begins. The map compares strings by their bytes, so the name in the
    // key must be in canonical form.
    std::map<std::pair<const CodeEntityList*, std::string>, SharedEntityList> made;
};

EntityIndex makeIndex(const CodeEntityList& entities) {
    EntityIndex index;
    for (const auto& entity : entities) {
        // emplace leaves an existing entry alone, so the first entity of a name wins and the order
        // of the input matters.
        index.firstByName.emplace(entity->name(), entity);
        // An entity without a filename can be found by name only and never appears in a child
        // list.
        if (const auto& filename = entity->filename()) {
            index.byDirectory[ordalis::parentPath(*filename)].push_back(entity);
            index.byFilename[*filename].push_back(entity);
        }
    }
    return index;
}

bool isExternalModule(const Node& node) {
    const auto* module = node.valueAs<ordalis::Module>();
    return module && module->type().kind == ordalis::Module::ModuleType::Case::externalFramework;
}

std::optional<SupernodeType> supernodeType(const Node& node) {
    if (node.valueAs<ordalis::Module>())
        return SupernodeType::module;
    if (node.valueAs<ordalis::Group>())
        return SupernodeType::group;
    if (node.valueAs<ordalis::SourceFile>())
        return SupernodeType::sourcefile;
    return std::nullopt;
}

SharedEntityList childEntities(const Node& node, const std::string& path, SupernodeType type,
                               const CodeEntity& own, EntityIndex& index) {
    const auto& table = type == SupernodeType::sourcefile ? index.byFilename : index.byDirectory;
    // A source file is looked up by its own name, which must equal the filename its entities
    // carry; a module or group by its hierarchy path, which must equal the parent path of those
    // filenames.
    const auto found = table.find(type == SupernodeType::sourcefile ? node.value().name() : path);
    if (found == table.end())
        return {};
    auto [made, added] =
        index.made.try_emplace({&found->second, ordalis::canonicalForm(own.name())});
    if (!added)
        return made->second;
    CodeEntityList children;
    for (const auto& entity : found->second) {
        // A container's own entity can be in the list it is looked up in; leaving out its name
        // keeps it from becoming its own child.
        if (!ordalis::canonicalEquals(entity->name(), own.name()))
            children.push_back(entity);
    }
    made->second = std::move(children);
    return made->second;
}

std::vector<SupernodePtr> convertNodes(const ordalis::NodeList& nodes, EntityIndex& index,
                                       const SupernodePtr& parent);

SupernodePtr makeSupernode(const std::shared_ptr<Node>& node, EntityIndex& index,
                           const SupernodePtr& parent) {
    const auto own = index.firstByName.find(node->value().name());
    const auto type = supernodeType(*node);
    // Both lookups must succeed before they are dereferenced below. Returning here also skips the
    // children, so the whole subtree is left out.
    if (own == index.firstByName.end() || !type)
        return nullptr;
    // The path joins the names of all ancestors: made once per node.
    std::string path = node->hierarchyPath();
    // Has to run before the supernode is made, because `path` is moved into it there.
    auto children = childEntities(*node, path, *type, *own->second, index);
    auto supernode =
        std::make_shared<Supernode>(own->second, std::move(children), parent, *type, std::nullopt,
                                    static_cast<std::int64_t>(node->hierarchyNodes().size()),
                                    std::move(path), std::vector<SupernodePtr>());
    // The children need this supernode as their parent, so it is created with an empty child list
    // that is filled afterwards.
    supernode->childSupernodes = convertNodes(node->children(), index, supernode);
    return supernode;
}

std::vector<SupernodePtr> convertNodes(const ordalis::NodeList& nodes, EntityIndex& index,
                                       const SupernodePtr& parent) {
    std::vector<SupernodePtr> supernodes;
    for (const auto& node : nodes) {
        // Checked at every depth, since makeSupernode comes back here for the children of each
        // node.
        if (isExternalModule(*node))
            continue;
        if (auto supernode = makeSupernode(node, index, parent))
            supernodes.push_back(std::move(supernode));
    }
    return supernodes;
}

} // namespace

std::vector<SupernodePtr> CodeEntityToSupernodeConverterImpl::convert(
    const ordalis::NodeList& nodes, const CodeEntityList& entities, const SupernodePtr& parent) {
    EntityIndex index = makeIndex(entities);
    return convertNodes(nodes, index, parent);
}

} // namespace pelidor
