#include "graph/convert/SupernodeToGraphViewModelConverterImpl.h"

#include "graph/convert/ParallelFor.h"

#include "graph/model/GraphConstants.h"
#include "graph/model/RandomValue.h"

#include <ordalis/model/CodeEntity.h>
#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/PathComponents.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace pelidor {

namespace {

NodeType nodeType(SupernodeType type) {
    switch (type) {
    case SupernodeType::module:
        return NodeType::module;
    case SupernodeType::group:
        return NodeType::group;
    case SupernodeType::sourcefile:
        return NodeType::sourceFile;
    }
    return NodeType::group;
}

// The placing only produces small whole numbers; anything else is treated as unplaced.
std::int64_t gridIndex(double value) {
    assert(std::isfinite(value) && std::abs(value) < 9.0e15);
    return std::isfinite(value) && std::abs(value) < 9.0e15 ? static_cast<std::int64_t>(value) : 0;
}

// Column and layer of the child named `name` in `container`'s positioning; (0, 0) when absent.
std::pair<std::int64_t, std::int64_t> gridPoint(const Supernode* container,
                                                const std::string& name) {
    if (!container || !container->childPositioning)
        return {0, 0};
    auto found = container->childPositioning->find(name);
    if (found == container->childPositioning->end())
        return {0, 0};
    return {gridIndex(found->second.x()), gridIndex(found->second.y())};
}

NodeViewModelPtr makePlainNode(NodeIdentifier id, const Supernode* container,
                               const std::string& title, NodeType type,
                               std::int64_t hierarchyLevel) {
    auto [column, layer] = gridPoint(container, title);
    return NodeViewModel::create(std::move(id), 0.0, 0.0, column, layer, defaultNodeWidth,
                                 defaultNodeHeight, title, type, hierarchyLevel);
}

std::string entityPath(std::string_view sourceFile, std::string_view name) {
    std::string path(sourceFile);
    path += '/';
    path += name;
    return path;
}

std::vector<const Supernode*> pointers(const std::vector<SupernodePtr>& roots) {
    std::vector<const Supernode*> result;
    result.reserve(roots.size());
    for (const auto& root : roots)
        result.push_back(root.get());
    return result;
}

// Calls `visit(supernode, parent)` on every supernode of the trees in pre-order, depth first; a
// root's parent is null.
template <typename Visit>
void forEachInPreOrder(const std::vector<const Supernode*>& roots, Visit visit) {
    std::vector<std::pair<const Supernode*, const Supernode*>> pending;
    for (auto root = roots.rbegin(); root != roots.rend(); ++root)
        pending.emplace_back(*root, nullptr);
    while (!pending.empty()) {
        const auto [current, parent] = pending.back();
        pending.pop_back();
        visit(*current, parent);
        const auto& children = current->childSupernodes;
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.emplace_back(child->get(), current);
    }
}

// Calls `visit` on every supernode of the trees in pre-order, depth first.
template <typename Visit>
void forEachInPreOrder(const std::vector<SupernodePtr>& roots, Visit visit) {
    forEachInPreOrder(pointers(roots),
                      [&](const Supernode& supernode, const Supernode*) { visit(supernode); });
}

bool hasEmptyPart(std::string_view path) {
    return path.starts_with('/') || path.find("//") != std::string_view::npos;
}

// Gives every node of one conversion an id of its own. A node's id is its path (its parent's id,
// "/" and its name; its name at a root) unless an earlier node has that id already: then one
// more "/" goes before the name, as many as it takes ("M/G", then "M//G", "M///G"), so that the
// name stays the id's last part. Descendants extend their parent's id. Supernodes are taken in
// pre-order, then the entities of each file in order, so a project always gives the same ids,
// and a path that only one node has stays that node's id.
class UniqueNodeIds {
public:
    explicit UniqueNodeIds(const std::vector<const Supernode*>& roots) {
        // Each supernode with its parent, in pre-order.
        std::vector<std::pair<const Supernode*, const Supernode*>> order;
        forEachInPreOrder(roots, [&](const Supernode& supernode, const Supernode* parent) {
            order.emplace_back(&supernode, parent);
        });
        for (const auto& [supernode, parent] : order)
            reserveUnusualPaths(*supernode);
        m_supernodeIds.reserve(order.size());
        for (const auto& [supernode, parent] : order)
            m_supernodeIds.emplace(supernode, claimSupernode(*supernode, parent));
    }

    /// The id of a supernode of the trees.
    const NodeIdentifier& of(const Supernode& supernode) const {
        return m_supernodeIds.at(&supernode);
    }
    /// The id's text: the supernode's path unless another node had it first.
    const std::string& pathOf(const Supernode& supernode) const { return of(supernode).fullPath; }

    /// The id of the next entity node named `name` in the source file `sourceFile`.
    NodeIdentifier claimEntity(const Supernode& sourceFile, std::string_view name) {
        const std::string& file = pathOf(sourceFile);
        return claim(file, name, entityPath(file, name), file == sourceFile.path);
    }

private:
    NodeIdentifier claimSupernode(const Supernode& supernode, const Supernode* parent) {
        if (!parent)
            return claim({}, supernode.path, supernode.path, true);
        const std::string& parentId = pathOf(*parent);
        const std::string_view parentPath = parent->path;
        std::string_view name = supernode.codeEntity->name();
        if (supernode.path.size() > parentPath.size() && supernode.path.starts_with(parentPath) &&
            supernode.path[parentPath.size()] == '/')
            name = std::string_view(supernode.path).substr(parentPath.size() + 1);
        if (parentId == parent->path)
            return claim(parentId, name, supernode.path, true);
        return claim(parentId, name, entityPath(parentId, name), false);
    }

    // `candidate` is `prefix`, "/" and `name` (`name` alone without a prefix); `natural` says
    // that it is the node's own path, which no other node's disambiguated id may take.
    NodeIdentifier claim(std::string_view prefix, std::string_view name, std::string candidate,
                         bool natural) {
        NodeIdentifier id{std::move(candidate)};
        for (std::size_t slashes = prefix.empty() ? 1 : 2;
             m_used.contains(id) || (!natural && m_reserved.contains(id)); ++slashes) {
            std::string next(prefix);
            next.append(slashes, '/').append(name);
            id = NodeIdentifier{std::move(next)};
            natural = false;
        }
        m_used.insert(id);
        return id;
    }

    // A disambiguated id always has an empty part ("M//G", "/M"). A node whose own path has one
    // too (a name that is empty or starts or ends with "/") keeps it: it is reserved up front.
    void reserveUnusualPaths(const Supernode& supernode) {
        if (hasEmptyPart(supernode.path))
            m_reserved.insert(NodeIdentifier{supernode.path});
        if (supernode.type != SupernodeType::sourcefile)
            return;
        const bool unusualFile = hasEmptyPart(supernode.path) || supernode.path.ends_with('/');
        for (const auto& entity : supernode.childEntities) {
            if (unusualFile || entity->name().starts_with('/'))
                m_reserved.insert(NodeIdentifier{entityPath(supernode.path, entity->name())});
        }
    }

    std::unordered_map<const Supernode*, NodeIdentifier> m_supernodeIds;
    std::unordered_set<NodeIdentifier> m_used;
    std::unordered_set<NodeIdentifier> m_reserved;
};

// The id of the node above `path`: without its last non-empty part and the slashes before it.
// Unlike a normalised parent path it keeps the extra slashes of a disambiguated ancestor
// ("M//G/F.swift" gives "M//G"); for a path without empty parts the two agree.
std::string parentId(std::string_view path) {
    std::size_t end = path.size();
    while (end > 0 && path[end - 1] == '/')
        --end;
    while (end > 0 && path[end - 1] != '/')
        --end;
    while (end > 0 && path[end - 1] == '/')
        --end;
    return std::string(path.substr(0, end));
}

// The first supernode in pre-order whose child entities hold a given name, found by hash. A list
// shared with an earlier supernode adds nothing: its names are all held already.
class EntityHolderIndex {
public:
    explicit EntityHolderIndex(const std::vector<SupernodePtr>& roots) {
        std::unordered_set<const void*> lists;
        forEachInPreOrder(roots, [&](const Supernode& supernode) {
            if (!lists.insert(supernode.childEntities.identity()).second)
                return;
            for (const auto& entity : supernode.childEntities)
                m_holders.try_emplace(entity->name(), &supernode);
        });
    }

    const Supernode* findSupernode(std::string_view holdingEntityNamed) const {
        auto found = m_holders.find(holdingEntityNamed);
        return found == m_holders.end() ? nullptr : found->second;
    }

private:
    std::unordered_map<std::string_view, const Supernode*, ordalis::CanonicalHash,
                       ordalis::CanonicalEqual>
        m_holders;
};

// `path` followed by its ancestors up to the root; empty for an empty path.
std::vector<std::string> selfAndAncestors(std::string_view path) {
    std::vector<std::string> chain;
    for (std::string current(path); !current.empty(); current = parentId(current))
        chain.push_back(current);
    return chain;
}

void appendAncestorPathPairs(const std::string& source, const std::string& destination,
                             std::vector<EdgeViewModel>& edges) {
    auto destinations = selfAndAncestors(destination);
    for (const auto& sourcePath : selfAndAncestors(source)) {
        for (const auto& destinationPath : destinations)
            edges.push_back({NodeIdentifier{sourcePath}, NodeIdentifier{destinationPath},
                             NodeIdentifier{source}, NodeIdentifier{destination}});
    }
}

// Exact-byte hashing that also takes views, so that a path buffer can be looked up unchanged.
struct ExactHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// A path's id and the ids of its `selfAndAncestors`.
struct AncestorChain {
    NodeIdentifier self;
    std::vector<NodeIdentifier> chain;
};

// Each distinct path with its `selfAndAncestors` as ids, made once, so that the edges only copy
// handles; the keys and chains stay in place as the table grows.
class AncestorChains {
public:
    using Entry = std::pair<const std::string, AncestorChain>;

    const Entry& of(const std::string& path) {
        if (const auto found = m_chains.find(std::string_view(path)); found != m_chains.end())
            return *found;
        if (path.empty())
            return *m_chains.emplace(path, AncestorChain{NodeIdentifier{}, {}}).first;
        // The paths missing from here up, then their chains from the top down: each ancestor's
        // text is made once, by its first descendant, not once per descendant.
        std::vector<std::string> missing = {path};
        const Entry* known = nullptr;
        for (std::string parent = parentId(path); !parent.empty();
             parent = parentId(missing.back())) {
            if (const auto found = m_chains.find(std::string_view(parent));
                found != m_chains.end()) {
                known = &*found;
                break;
            }
            missing.push_back(std::move(parent));
        }
        for (auto current = missing.rbegin(); current != missing.rend(); ++current) {
            AncestorChain made{NodeIdentifier{*current}, {}};
            made.chain.reserve(1 + (known ? known->second.chain.size() : 0));
            made.chain.push_back(made.self);
            if (known)
                made.chain.insert(made.chain.end(), known->second.chain.begin(),
                                  known->second.chain.end());
            known = &*m_chains.emplace(std::move(*current), std::move(made)).first;
        }
        return *known;
    }

private:
    std::unordered_map<std::string, AncestorChain, ExactHash, std::equal_to<>> m_chains;
};

// One (original source, original destination) pair of paths, compared canonically. Equal edges
// have equal pairs and the edges of one pair are distinct, so keeping each pair once is the same
// as putting every edge into a set, without building the duplicates first.
struct PathPair {
    const AncestorChains::Entry* source;
    const AncestorChains::Entry* destination;
};

struct PathPairHash {
    std::size_t operator()(const PathPair& pair) const {
        return pair.source->second.self.fullPath.canonicalHash() * 31 +
               pair.destination->second.self.fullPath.canonicalHash();
    }
};

struct PathPairEqual {
    bool operator()(const PathPair& a, const PathPair& b) const {
        return a.source->second.self == b.source->second.self &&
               a.destination->second.self == b.destination->second.self;
    }
};

// The first pair of each kind, from the leaves of the trees (supernodes without child
// supernodes) in pre-order.
class FirstPathPairs {
public:
    FirstPathPairs(const std::vector<SupernodePtr>& roots, const UniqueNodeIds& ids)
        : m_ids(ids)
        , m_holders(roots) {
        std::string destination;
        for (const auto& root : roots) {
            forEachInPreOrder({root}, [&](const Supernode& supernode) {
                // Leaves with one path and one shared list give the same pairs again.
                if (!supernode.childSupernodes.empty() ||
                    !m_leafLists
                         .emplace(supernode.childEntities.identity(),
                                  ordalis::canonicalForm(m_ids.pathOf(supernode)))
                         .second)
                    return;
                for (const auto& entity : supernode.childEntities) {
                    const AncestorChains::Entry* source = nullptr;
                    for (const auto& connection : entity->dependencies()) {
                        const Supernode* target = m_holders.findSupernode(connection.dependency);
                        if (!target)
                            continue;
                        if (!source)
                            source =
                                &m_chains.of(entityPath(m_ids.pathOf(supernode), entity->name()));
                        const PathPair pair{
                            source, &destinationOf(*target, connection.dependency, destination)};
                        if (m_seen.insert(pair).second)
                            m_pairs.push_back(pair);
                    }
                }
            });
        }
    }

    std::vector<EdgeViewModel> edges() const {
        // Each pair's edges have a fixed place, so they are filled on several threads when
        // there are many.
        std::vector<std::size_t> offsets;
        offsets.reserve(m_pairs.size() + 1);
        offsets.push_back(0);
        for (const auto& pair : m_pairs)
            offsets.push_back(offsets.back() + pair.source->second.chain.size() *
                                                   pair.destination->second.chain.size());
        std::vector<EdgeViewModel> edges(offsets.back());
        parallelFor(m_pairs.size(), threadsFor(edges.size()), [&](std::size_t i) {
            const AncestorChain& source = m_pairs[i].source->second;
            const AncestorChain& destination = m_pairs[i].destination->second;
            auto edge = edges.begin() + static_cast<std::ptrdiff_t>(offsets[i]);
            for (const auto& sourceId : source.chain) {
                for (const auto& destinationId : destination.chain)
                    *edge++ = {sourceId, destinationId, source.self, destination.self};
            }
        });
        return edges;
    }

private:
    // A dependency's node below the supernode that holds its entity.
    struct Target {
        const Supernode* holder;
        std::string_view name;
        bool operator==(const Target&) const = default;
    };
    struct TargetHash {
        std::size_t operator()(const Target& target) const {
            return std::hash<const Supernode*>{}(target.holder) * 31 +
                   std::hash<std::string_view>{}(target.name);
        }
    };

    // Each distinct target's path is joined once, however many dependencies name it.
    const AncestorChains::Entry& destinationOf(const Supernode& holder, const std::string& name,
                                               std::string& buffer) {
        auto [found, added] = m_destinations.try_emplace(Target{&holder, name}, nullptr);
        if (added) {
            buffer.assign(m_ids.pathOf(holder)).append(1, '/').append(name);
            found->second = &m_chains.of(buffer);
        }
        return *found->second;
    }

    const UniqueNodeIds& m_ids;
    EntityHolderIndex m_holders;
    AncestorChains m_chains;
    std::unordered_map<Target, const AncestorChains::Entry*, TargetHash> m_destinations;
    std::unordered_set<PathPair, PathPairHash, PathPairEqual> m_seen;
    std::vector<PathPair> m_pairs;
    std::set<std::pair<const void*, std::string>> m_leafLists;
};

} // namespace

namespace {

NodeViewModelPtr makeSupernodeNode(const Supernode& supernode, const Supernode* parent,
                                   const UniqueNodeIds& ids) {
    assert(supernode.codeEntity);
    return makePlainNode(ids.of(supernode), parent, supernode.codeEntity->name(),
                         nodeType(supernode.type), supernode.hierarchyLevel);
}

NodeViewModelPtr makeTree(const Supernode& supernode, const Supernode* parent, UniqueNodeIds& ids) {
    // Built with a work list rather than recursion: hierarchies can nest deeply.
    auto root = makeSupernodeNode(supernode, parent, ids);
    std::vector<std::pair<const Supernode*, NodeViewModel*>> pending = {{&supernode, root.get()}};
    while (!pending.empty()) {
        auto [current, node] = pending.back();
        pending.pop_back();
        if (current->type == SupernodeType::sourcefile) {
            for (const auto& entity : current->childEntities)
                node->addSubNode(makePlainNode(ids.claimEntity(*current, entity->name()), current,
                                               entity->name(), NodeType::entity,
                                               current->hierarchyLevel + 1));
            continue;
        }
        for (const auto& child : current->childSupernodes) {
            auto childNode = makeSupernodeNode(*child, current, ids);
            node->addSubNode(childNode);
            pending.emplace_back(child.get(), childNode.get());
        }
    }
    return root;
}

} // namespace

GraphViewModel
SupernodeToGraphViewModelConverterImpl::convert(const std::vector<SupernodePtr>& roots) const {
    UniqueNodeIds ids(pointers(roots));
    std::vector<NodeViewModelPtr> nodes;
    nodes.reserve(roots.size());
    for (const auto& root : roots)
        nodes.push_back(makeTree(*root, nullptr, ids));
    for (const auto& node : nodes) {
        node->xPosition = randomValue(rootPositionRange);
        node->yPosition = randomValue(rootPositionRange);
    }
    return GraphViewModel(std::move(nodes), FirstPathPairs(roots, ids).edges());
}

NodeViewModelPtr SupernodeToGraphViewModelConverterImpl::makeNode(const Supernode& supernode,
                                                                  const Supernode* parent) const {
    UniqueNodeIds ids({&supernode});
    return makeTree(supernode, parent, ids);
}

NodeViewModelPtr
SupernodeToGraphViewModelConverterImpl::makeEntityNode(const ordalis::CodeEntity& entity,
                                                       const Supernode& sourceFile) const {
    return makePlainNode(NodeIdentifier{entityPath(sourceFile.path, entity.name())}, &sourceFile,
                         entity.name(), NodeType::entity, sourceFile.hierarchyLevel + 1);
}

std::vector<EdgeViewModel>
SupernodeToGraphViewModelConverterImpl::ancestorPathPairs(std::string_view source,
                                                          std::string_view destination) {
    std::vector<EdgeViewModel> edges;
    appendAncestorPathPairs(std::string(source), std::string(destination), edges);
    return edges;
}

std::vector<EdgeViewModel>
SupernodeToGraphViewModelConverterImpl::makeEdges(const std::vector<SupernodePtr>& roots) const {
    return FirstPathPairs(roots, UniqueNodeIds(pointers(roots))).edges();
}

} // namespace pelidor
