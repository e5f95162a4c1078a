/*
 * Runs the conversion chain from project structure and code entities to the graph view model.
 * convert drops replaced placeholders, adds entities for the hierarchy, builds the supernode tree
 * and totals the connections in it. position then takes such roots, fills in the positions of each
 * supernode's children and hands the trees to the view model converter. Between the two calls the
 * state lives in the supernodes themselves, which are changed in place.
 */
#include "graph/convert/CodeEntityConverterImpl.h"

#include "graph/convert/CodeEntityToSupernodeConverterImpl.h"
#include "graph/convert/ParallelFor.h"
#include "graph/convert/ProjectHierarchyToCodeEntityConverterImpl.h"
#include "graph/convert/SupernodeToGraphViewModelConverterImpl.h"
#include "graph/layout/DFSCycleRemovingStrategy.h"
#include "graph/layout/GraphConverterImpl.h"
#include "graph/layout/SimplePlacingStrategy.h"

#include <ordalis/support/CanonicalString.h>

#include <optional>
#include <unordered_map>
#include <vector>

namespace pelidor {

using ordalis::CodeEntityList;

CodeEntityConverterImpl::CodeEntityConverterImpl()
    : CodeEntityConverterImpl(
          std::make_unique<ProjectHierarchyToCodeEntityConverterImpl>(),
          std::make_unique<CodeEntityToSupernodeConverterImpl>(),
          std::make_unique<GraphConverterImpl>(),
          std::make_unique<SimplePlacingStrategy>(std::make_unique<DFSCycleRemovingStrategy>()),
          std::make_unique<SupernodeToGraphViewModelConverterImpl>()) {}

CodeEntityConverterImpl::CodeEntityConverterImpl(
    std::unique_ptr<ProjectHierarchyToCodeEntityConverter> hierarchyToCodeEntityConverter,
    std::unique_ptr<CodeEntityToSupernodeConverter> codeEntityToSupernodeConverter,
    std::unique_ptr<GraphConverter> graphConverter,
    std::unique_ptr<CodeEntityPlacingStrategy> positioningStrategy,
    std::unique_ptr<SupernodeToGraphViewModelConverter> supernodeToGraphViewModelConverter)
    : m_hierarchyToCodeEntityConverter(std::move(hierarchyToCodeEntityConverter))
    , m_codeEntityToSupernodeConverter(std::move(codeEntityToSupernodeConverter))
    , m_graphConverter(std::move(graphConverter))
    , m_positioningStrategy(std::move(positioningStrategy))
    , m_supernodeToGraphViewModelConverter(std::move(supernodeToGraphViewModelConverter)) {}

std::vector<SupernodePtr>
CodeEntityConverterImpl::convert(const ordalis::NodeList& projectStructure,
                                 const CodeEntityList& codeEntities) {
    // The same filtered list serves the hierarchy conversion and the tree, so both see the same
    // entities.
    const CodeEntityList filtered = removingPlaceholderDuplicates(codeEntities);
    HierarchyEntities hierarchy =
        m_hierarchyToCodeEntityConverter->convertHierarchy(projectStructure, filtered);
    // Keyed by address, not by name, so that an analysed entity with the same name as a hierarchy
    // entity is not given its count. The keys stay valid because `entities` below keeps the
    // objects alive.
    std::unordered_map<const ordalis::CodeEntity*, std::size_t> counts;
    counts.reserve(hierarchy.entities.size());
    // `connectionCounts` runs parallel to `entities` and needs an entry for each. The addresses
    // are collected here because the list is moved from just below.
    for (std::size_t i = 0; i < hierarchy.entities.size(); ++i)
        counts.emplace(hierarchy.entities[i].get(), hierarchy.connectionCounts[i]);
    CodeEntityList entities = std::move(hierarchy.entities);
    // Hierarchy entities stay in front: the supernode converter takes the first entity bearing a
    // name, so a module's own entity wins over an analysed one of the same name.
    entities.insert(entities.end(), filtered.begin(), filtered.end());
    auto roots = m_codeEntityToSupernodeConverter->convert(projectStructure, entities, nullptr);
    countChildEntityConnections(roots, counts);
    return roots;
}

void CodeEntityConverterImpl::countChildEntityConnections(
    const std::vector<SupernodePtr>& roots,
    const std::unordered_map<const ordalis::CodeEntity*, std::size_t>& hierarchyCounts) {
    // Supernodes of one folder share their list: it is counted once.
    std::unordered_map<const void*, std::size_t> byList;
    std::vector<Supernode*> pending;
    for (const auto& root : roots)
        pending.push_back(root.get());
    while (!pending.empty()) {
        Supernode* current = pending.back();
        pending.pop_back();
        // The key is the identity of the shared list, so a second supernode with the same list
        // finds the finished sum and skips the loop.
        auto [list, added] = byList.try_emplace(current->childEntities.identity(), 0);
        if (added) {
            for (const auto& entity : current->childEntities) {
                const auto found = hierarchyCounts.find(entity.get());
                // A hierarchy entity with count 5 next to an analysed entity with 2 dependencies
                // makes a sum of 7.
                list->second +=
                    found == hierarchyCounts.end() ? entity->dependencies().size() : found->second;
            }
        }
        current->childEntityConnections = list->second;
        for (const auto& child : current->childSupernodes)
            pending.push_back(child.get());
    }
}

GraphViewModel CodeEntityConverterImpl::position(const std::vector<SupernodePtr>& roots) {
    for (const auto& root : roots)
        placeRecursively(*root);
    return m_supernodeToGraphViewModelConverter->convert(roots);
}

// Works in one pass with tombstones. For placeholder A, known B, known A, the slot of the first A
// is set to null when the known A arrives, and the result is B, A.
CodeEntityList
CodeEntityConverterImpl::removingPlaceholderDuplicates(const CodeEntityList& entities) {
    // Per name: whether a known entity was kept, and the result of the placeholders kept so far.
    // Replaced placeholders leave empty slots, so each entity is looked at once.
    struct Kept {
        bool known = false;
        std::vector<std::size_t> placeholderSlots;
    };
    std::unordered_map<std::string, Kept, ordalis::CanonicalHash, ordalis::CanonicalEqual> kept;
    CodeEntityList result;
    result.reserve(entities.size());
    for (const auto& entity : entities) {
        const bool isKnown = entity->type() != ordalis::CodeEntityType::unknown;
        // Looking the name up creates its entry on first sight, with `known` false and no slots.
        // Names compare by canonical equivalence.
        Kept& name = kept[entity->name()];
        if (name.known && !isKnown)
            continue;
        if (isKnown) {
            for (std::size_t slot : name.placeholderSlots)
                result[slot] = nullptr;
            // The slots are emptied already; clearing them keeps a further known entity of this
            // name from going over them again.
            name.placeholderSlots.clear();
            name.known = true;
        } else {
            name.placeholderSlots.push_back(result.size());
        }
        result.push_back(entity);
    }
    // Erasing shifts the later elements, so it has to wait until no recorded slot index is needed
    // any more.
    std::erase(result, nullptr);
    return result;
}

void CodeEntityConverterImpl::placeRecursively(Supernode& supernode) {
    // A work list instead of recursion: hierarchies can nest deeply.
    std::vector<Supernode*> order;
    std::vector<Supernode*> pending = {&supernode};
    while (!pending.empty()) {
        Supernode* current = pending.back();
        pending.pop_back();
        order.push_back(current);
        const auto& children = current->childSupernodes;
        // Children are pushed in reverse because the stack returns the last one first: for
        // children B and C, C is pushed before B, so B and its whole subtree come out before C.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.push_back(child->get());
    }
    // The graphs only read the entities, so large ones are made on several threads; the
    // placing strategy keeps state and runs on this thread, in pre-order.
    std::vector<CodeEntityList> children(order.size());
    // The total number of dependencies over all the lists is the measure of work from which
    // threadsFor picks the thread count.
    std::size_t connections = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        children[i] = entitiesToPlace(*order[i]);
        for (const auto& child : children[i])
            connections += child->dependencies().size();
    }
    // One slot per supernode exists before the threads start, so each task writes only its own
    // element and the vector never grows meanwhile. The optional allows a slot to exist before its
    // graph is made.
    std::vector<std::optional<DependencyGraph>> graphs(order.size());
    parallelFor(order.size(), threadsFor(connections),
                [&](std::size_t i) { graphs[i].emplace(m_graphConverter->convert(children[i])); });
    // Starts once all graphs are made. The strategy may change a graph while levelizing it, which
    // is fine here because each graph is used for one supernode only.
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i]->childPositioning =
            m_positioningStrategy->positions(m_positioningStrategy->levelize(*graphs[i]));
}

CodeEntityList CodeEntityConverterImpl::entitiesToPlace(const Supernode& supernode) {
    if (supernode.type == SupernodeType::sourcefile)
        return supernode.childEntities;
    CodeEntityList children;
    children.reserve(supernode.childSupernodes.size());
    for (const auto& child : supernode.childSupernodes)
        children.push_back(child->codeEntity);
    return children;
}

} // namespace pelidor
