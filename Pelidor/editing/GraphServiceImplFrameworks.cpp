// Visibility and framework columns of GraphServiceImpl; the geometry is in GraphServiceImpl.cpp.
#include "editing/GraphServiceImpl.h"

#include "content/AnalysisContent.h"
#include "graph/model/EdgeCacheService.h"
#include "graph/model/GraphConstants.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <unordered_set>

namespace pelidor {

namespace {

// Column lookup, entity matching and the id rewriting in addEdges share this comparison instead of
// ==, so a name that finds a column or node here also matches the ends of its edges.
bool hasTitle(const NodeViewModel& node, const std::string& title) {
    return ordalis::canonicalEquals(node.title, title);
}

// Both links must be absent: a node that still carries a parent identifier is not top level, even
// when the parent object itself is gone.
bool isTopLevel(const NodeViewModel& node) {
    return !node.parentNodeIdentifier && node.parentViewModel.expired();
}

// Project entities lie in source files; an entity right inside a module is in a framework column.
bool isFrameworkEntityNode(const NodeViewModel& node) {
    if (node.type != NodeType::entity)
        return false;
    // A parent that no longer exists locks to null, and the entity then counts as a project node.
    const NodeViewModelPtr parent = node.parentViewModel.lock();
    return parent && parent->type == NodeType::module;
}

// A column is a top-level module that holds nothing but entities. A project module holds groups
// and files, or nothing, and then has no edges either.
bool isFrameworkColumn(const NodeViewModel& node) {
    // all_of is true for an empty list, so a column stays a column after its last entity is taken
    // out. removeColumn relies on this: it empties the column and the helpers still find it by
    // name.
    const auto isEntity = [](const NodeViewModelPtr& n) { return n->type == NodeType::entity; };
    return node.type == NodeType::module && isTopLevel(node) &&
           std::all_of(node.subNodes.begin(), node.subNodes.end(), isEntity);
}

// Searches the top-level list and returns the first match, or null when no column has the name. A
// project module of the same title is skipped as long as it holds something other than entities.
NodeViewModelPtr findColumn(const GraphViewModel& graph, const std::string& name) {
    for (const NodeViewModelPtr& node : graph.nodes) {
        if (isFrameworkColumn(*node) && hasTitle(*node, name))
            return node;
    }
    return nullptr;
}

// A column's id is its name, unless a node of the graph has that id already (a module of the
// name): then, as in the conversion, one more "/" before the name until the id is free.
NodeIdentifier freeColumnId(const GraphViewModel& graph, const std::string& name) {
    NodeIdentifier id{name};
    const auto taken = [&](const NodeIdentifier& candidate) {
        return std::any_of(graph.nodesAsList.begin(), graph.nodesAsList.end(),
                           [&](const NodeViewModelPtr& node) { return node->id == candidate; });
    };
    // With "Kit" taken the loop tries "/Kit", then "//Kit". It ends because the graph holds
    // finitely many ids. The title stays the plain name, so findColumn is unaffected by the
    // slashes.
    for (std::string slashes = "/"; taken(id); slashes += '/')
        id = NodeIdentifier{slashes + name};
    return id;
}

// The id of the node of `entity` in the column of `framework`.
NodeIdentifier frameworkEntityId(const GraphViewModel& graph, const std::string& entity,
                                 const std::string& framework) {
    // Starts from the column's real id, which may have leading slashes: for a column "/Kit" and
    // the entity View the result is "/Kit/View". This must stay the same form as the id made in
    // addEntityNode, or edges would point at no node. Without a column the plain framework name is
    // used.
    const NodeViewModelPtr column = findColumn(graph, framework);
    return NodeIdentifier{(column ? std::string(column->id.fullPath) : framework) + "/" + entity};
}

// Compares pointers, not ids, and does nothing when the node is absent. Pass a pointer held
// outside `list`, since erasing moves the elements around.
void removeNode(std::vector<NodeViewModelPtr>& list, const NodeViewModelPtr& node) {
    std::erase(list, node);
}

std::int64_t nextLayer(std::int64_t layer) {
    // Stays at the largest value instead of overflowing, which would be undefined for a signed
    // integer.
    return layer < std::numeric_limits<std::int64_t>::max() ? layer + 1 : layer;
}

// The edges the analysis made: every id names a project node, none a column or framework entity
// node. Column edges, and edges of framework entity nodes that are gone, are left out.
class ProjectEdgeFilter {
public:
    explicit ProjectEdgeFilter(const GraphViewModel& graph) {
        for (const NodeViewModelPtr& node : graph.nodesAsList) {
            if (isFrameworkColumn(*node) || isFrameworkEntityNode(*node))
                m_framework.insert(node->id);
            else
                m_project.insert(node->id);
        }
    }

    // Stops at the first end that is not a project id. Fields further along then keep an older id
    // and answer, which stay valid because the answer depends on the id and on sets that are fixed
    // after construction.
    bool operator()(const EdgeViewModel& edge) {
        return m_source(edge.sourceNodeID, *this) && m_destination(edge.destinationNodeID, *this) &&
               m_originalSource(edge.originalSourceNodeID, *this) &&
               m_originalDestination(edge.originalDestinationNodeID, *this);
    }

    bool isProjectId(const NodeIdentifier& id) const {
        // An id held by both a project node and a framework node counts as framework, and an id
        // that no node has is not a project id.
        return m_project.count(id) != 0 && m_framework.count(id) == 0;
    }

private:
    // The edges of one dependency come together and repeat their ids: each field remembers the
    // answer for the id it had on the previous edge.
    class Field {
    public:
        bool operator()(const NodeIdentifier& id, const ProjectEdgeFilter& filter) {
            // m_known covers the first call, when m_last is still a default identifier that could
            // equal the id asked for.
            if (!m_known || !(id.fullPath == m_last.fullPath)) {
                m_known = true;
                m_last = id;
                m_answer = filter.isProjectId(id);
            }
            return m_answer;
        }

    private:
        bool m_known = false;
        NodeIdentifier m_last;
        bool m_answer = false;
    };

    std::unordered_set<NodeIdentifier> m_project;
    std::unordered_set<NodeIdentifier> m_framework;
    Field m_source, m_destination, m_originalSource, m_originalDestination;
};

bool sameOwner(const std::weak_ptr<NodeViewModel>& a, const NodeViewModelPtr& b) {
    // Compares ownership rather than addresses, so an expired anchor still differs from a new node
    // that happens to reuse the old address. An empty weak pointer and a null node count as the
    // same owner, which lets the cache of an empty graph match.
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

std::vector<NodeViewModelPtr>
GraphServiceImpl::nodes(const std::vector<NodeIdentifier>& identifiers) const {
    if (!m_content->graphViewModel)
        return {};
    // The set makes repeated identifiers harmless and unknown ones simply find nothing. The result
    // follows the order of nodesAsList, not that of `identifiers`, and leaves out nodes that are
    // not visible.
    const std::unordered_set<NodeIdentifier> wanted(identifiers.begin(), identifiers.end());
    std::vector<NodeViewModelPtr> found;
    for (const NodeViewModelPtr& node : m_content->graphViewModel->nodesAsList) {
        if (wanted.count(node->id) != 0 && node->isVisible())
            found.push_back(node);
    }
    return found;
}

std::vector<NodeViewModelPtr>
GraphServiceImpl::nodes(const std::vector<TitlePattern>& expressions) const {
    if (!m_content->graphViewModel)
        return {};
    return nodes(*m_content->graphViewModel, expressions);
}

std::vector<NodeViewModelPtr>
GraphServiceImpl::nodes(const GraphViewModel& graph,
                        const std::vector<TitlePattern>& expressions) const {
    // Results are grouped by pattern, and a node that two patterns match appears twice. Hidden
    // nodes are included, unlike in the lookup by identifier, because setNodes must find them to
    // show them again.
    std::vector<NodeViewModelPtr> matched;
    for (const TitlePattern& pattern : expressions) {
        for (const NodeViewModelPtr& node : graph.nodesAsList) {
            if (pattern.matchesWholeTitle(node->title))
                matched.push_back(node);
        }
    }
    return matched;
}

void GraphServiceImpl::setNodes(const std::vector<TitlePattern>& expressions, bool visible) {
    // When the content holds no graph, the work runs on this empty graph and is dropped with it,
    // so callers need no check of their own. The other public steps below use the same
    // arrangement.
    GraphViewModel scratch;
    GraphViewModel& graph = graphOr(scratch);
    for (const NodeViewModelPtr& node : nodes(graph, expressions))
        setVisible(graph, *node, visible);
}

void GraphServiceImpl::setVisible(GraphViewModel& graph, NodeViewModel& node, bool visible) {
    const NodeViewModelPtr parent = node.parentViewModel.lock();
    // Both states are read before isHidden changes, since the branches below compare the
    // visibility before and after.
    const bool wasVisible = node.isVisible();
    const bool parentWasVisible = parent && parent->isVisible();
    node.isHidden = !visible;
    if (!parent) {
        // An opened top-level node shown again may have been refitted while it was hidden.
        if (node.opened && node.isVisible() && !wasVisible)
            open(graph, node);
        return;
    }
    // This asks for the parent's visibility after the change. A parent that vanished with its last
    // shown sub-node therefore falls through to the grandparent step, while a closed parent that
    // stays visible needs no layout at all.
    if (parent->opened && parent->isVisible()) {
        relayout(graph, *parent);
        return;
    }
    // The parent appeared or vanished with its last shown sub-node: its own container gains or
    // gives up its room.
    if (parent->isVisible() == parentWasVisible)
        return;
    const NodeViewModelPtr grandparent = parent->parentViewModel.lock();
    if (grandparent && grandparent->opened && grandparent->isVisible())
        relayout(graph, *grandparent);
}

void GraphServiceImpl::relayout(GraphViewModel& graph, NodeViewModel& container) {
    // The opened size has to be saved before close, because shiftSiblings is told the size the
    // container had before closing. The siblings move in between, so that open starts from the
    // closed arrangement.
    const double oldWidth = container.width;
    const double oldHeight = container.height;
    close(graph, container);
    shiftSiblings(container, true, oldWidth, oldHeight);
    open(graph, container);
}

std::shared_ptr<const EdgeCache> GraphServiceImpl::edgeCache() {
    GraphViewModel scratch;
    return cacheFor(graphOr(scratch));
}

std::shared_ptr<const EdgeCache> GraphServiceImpl::projectEdgeCache(const GraphViewModel& graph) {
    ProjectEdgeFilter isProjectEdge(graph);
    // std::ref hands over the filter itself, which avoids copying its id sets and keeps the
    // remembered answers in one object.
    return EdgeCacheService().buildCache(graph.edges, true, std::ref(isProjectEdge));
}

std::size_t GraphServiceImpl::frameworkEdgeCount(
    const EdgeCache& cache, const std::map<std::string, std::vector<std::string>>& frameworks) {
    std::size_t count = 0;
    for (const auto& [framework, entities] : frameworks) {
        for (const auto& entity : entities) {
            for (const EdgeCache::Table* table : {&cache.sourceCache, &cache.destinationCache}) {
                if (const auto entry = table->find(entity); entry != table->end())
                    count += 2 * entry->second.size();
            }
        }
    }
    return count;
}

void GraphServiceImpl::adoptEdgeCache(std::shared_ptr<const EdgeCache> cache) {
    const auto& graph = m_content->graphViewModel;
    if (!graph || !cache)
        return;
    // The caller vouches that the cache belongs to the current graph; nothing here compares them.
    // Cache and anchor are set together because cacheFor reuses the cache as long as the anchor is
    // still the first node.
    m_edgeCache = std::move(cache);
    m_edgeCacheAnchor = graph->nodesAsList.empty() ? nullptr : graph->nodesAsList[0];
}

std::shared_ptr<const EdgeCache> GraphServiceImpl::cacheFor(const GraphViewModel& graph) {
    // Compares addresses, so a scratch graph or a separate copy neither receives the stored cache
    // nor replaces it.
    const bool stored = m_content->graphViewModel && &*m_content->graphViewModel == &graph;
    const NodeViewModelPtr anchor = graph.nodesAsList.empty() ? nullptr : graph.nodesAsList[0];
    // New columns and entity nodes are appended to nodesAsList, so they leave the first node of a
    // non-empty graph in place and the cache stays in use while frameworks are edited. A graph
    // with another first node gets a new cache. Added framework edges need no rebuild, as the
    // filter would drop them anyway.
    if (stored && m_edgeCache && sameOwner(m_edgeCacheAnchor, anchor))
        return m_edgeCache;
    std::shared_ptr<const EdgeCache> cache = projectEdgeCache(graph);
    if (stored) {
        m_edgeCache = cache;
        m_edgeCacheAnchor = anchor;
    }
    return cache;
}

void GraphServiceImpl::deriveFrameworkCounters(const GraphViewModel& graph) {
    // A reopened document starts with counters at 0 beside its stored columns.
    for (const NodeViewModelPtr& node : graph.nodes) {
        if (!isFrameworkColumn(*node))
            continue;
        // An empty project module looks like an empty column but lies far from the column x.
        const bool atColumnX =
            std::abs(node->xPosition - node->xDiff - frameworkNodeXPosition) < 1.0;
        if (!node->subNodes.empty() || atColumnX) {
            // The maximum means that stored columns can raise the counter but not lower it. With
            // columns at 150 and 300 it becomes 300, and addColumn then places the next one at
            // 450. yDiff is taken off so that the displacement of a column does not count.
            m_previousFrameworkNodeYPosition =
                std::max(m_previousFrameworkNodeYPosition, node->yPosition - node->yDiff);
        }
        for (const NodeViewModelPtr& entityNode : node->subNodes) {
            // One layer counter serves all columns together. An entity node on layer 4 raises it
            // to at least 5, the layer the next entity node gets.
            m_previousFrameworkEntityYLayer =
                std::max(m_previousFrameworkEntityYLayer, nextLayer(entityNode->yLayer));
        }
    }
}

void GraphServiceImpl::addFrameworkNode(const std::string& name) {
    GraphViewModel scratch;
    addColumn(graphOr(scratch), name);
}

void GraphServiceImpl::addColumn(GraphViewModel& graph, const std::string& name) {
    deriveFrameworkCounters(graph);
    // The step comes before the use, so the first column of a graph without any lies at 150 rather
    // than 0.
    m_previousFrameworkNodeYPosition += frameworkNodeYDistance;
    const NodeViewModelPtr column = NodeViewModel::create(
        freeColumnId(graph, name), frameworkNodeXPosition, m_previousFrameworkNodeYPosition, 0, 0,
        defaultNodeWidth, defaultNodeHeight, name, NodeType::module, 1);
    // A column belongs in both lists: findColumn and deriveFrameworkCounters read `nodes`, while
    // the id check and the edge filter read `nodesAsList`.
    graph.nodes.push_back(column);
    graph.nodesAsList.push_back(column);
}

void GraphServiceImpl::addFrameworkEntityNode(const std::string& entity, NodeViewModel& column) {
    GraphViewModel scratch;
    addEntityNode(graphOr(scratch), entity, column);
}

void GraphServiceImpl::addEntityNode(GraphViewModel& graph, const std::string& entity,
                                     NodeViewModel& column) {
    deriveFrameworkCounters(graph);
    const NodeViewModelPtr node =
        NodeViewModel::create(NodeIdentifier{column.id.fullPath + "/" + entity}, 0.0, 0.0, 0,
                              m_previousFrameworkEntityYLayer, defaultNodeWidth, defaultNodeHeight,
                              entity, NodeType::entity, 2);
    // The node is listed under its column and in nodesAsList, but not in graph.nodes, which holds
    // the top-level columns. The column is not laid out here; moveNamed does that after the call
    // when the column is open.
    column.addSubNode(node);
    graph.nodesAsList.push_back(node);
    m_previousFrameworkEntityYLayer = nextLayer(m_previousFrameworkEntityYLayer);
}

void GraphServiceImpl::moveNodes(const std::string& entity, const std::string& framework) {
    GraphViewModel scratch;
    moveNamed(graphOr(scratch), entity, framework);
}

void GraphServiceImpl::moveNamed(GraphViewModel& graph, const std::string& entity,
                                 const std::string& framework) {
    // The column is looked up first, so that an unknown framework leaves the project nodes where
    // they are.
    const NodeViewModelPtr column = findColumn(graph, framework);
    if (!column)
        return;
    std::vector<NodeViewModelPtr> moved;
    for (const NodeViewModelPtr& node : graph.nodesAsList) {
        if (node->type == NodeType::entity && hasTitle(*node, entity) &&
            !isFrameworkEntityNode(*node))
            moved.push_back(node);
    }
    // All flags are set before the first layout, because one parent may hold several of the moved
    // nodes and must give up the room of each.
    for (const NodeViewModelPtr& node : moved)
        node->isMovedToFramework = true;
    // Opened containers are laid out again so that the moved nodes give up their room.
    for (const NodeViewModelPtr& node : moved) {
        const NodeViewModelPtr parent = node->parentViewModel.lock();
        if (parent && parent->opened)
            open(graph, *parent);
    }
    if (moved.empty())
        return;
    // One entity node stands for all matches: three project nodes titled View are all marked as
    // moved, yet the column gains a single View. Without a match nothing is added.
    addEntityNode(graph, entity, *column);
    if (column->opened)
        open(graph, *column);
}

void GraphServiceImpl::addFrameworkEdges(const std::string& entity, const std::string& framework,
                                         const EdgeCache& cache) {
    GraphViewModel scratch;
    addEdges(graphOr(scratch), entity, framework, cache);
}

void GraphServiceImpl::addEdges(GraphViewModel& graph, const std::string& entity,
                                const std::string& framework, const EdgeCache& cache) {
    const NodeIdentifier entityNodeId = frameworkEntityId(graph, entity, framework);
    const NodeViewModelPtr column = findColumn(graph, framework);
    const NodeIdentifier columnId = column ? column->id : NodeIdentifier{framework};
    // Swaps an id when its name part equals the entity and keeps it otherwise. Both ends of an
    // edge are tested, so an edge between two nodes of that name has both replaced.
    const auto replaced = [&](const NodeIdentifier& id, const NodeIdentifier& by) {
        return ordalis::canonicalEquals(NodeIdentifier::name(id.fullPath), entity) ? by : id;
    };
    for (const EdgeCache::Table* table : {&cache.sourceCache, &cache.destinationCache}) {
        const auto entry = table->find(entity);
        if (entry == table->end())
            continue;
        for (const EdgeViewModel& edge : entry->second) {
            // For entity View in column Kit, a cached edge from A to View yields A to Kit/View and
            // A to Kit. The project edge stays in the graph, so restoring the entity later takes
            // no more than erasing the added edges.
            const EdgeViewModel toEntityNode{
                replaced(edge.sourceNodeID, entityNodeId),
                replaced(edge.destinationNodeID, entityNodeId),
                replaced(edge.originalSourceNodeID, entityNodeId),
                replaced(edge.originalDestinationNodeID, entityNodeId)};
            // The original ends keep the entity node's id although the visible ends name the
            // column. That is how removeEdges can tell which of the edges at a shared column
            // belong to one entity.
            const EdgeViewModel toColumn{
                replaced(edge.sourceNodeID, columnId), replaced(edge.destinationNodeID, columnId),
                toEntityNode.originalSourceNodeID, toEntityNode.originalDestinationNodeID};
            graph.edges.push_back(toEntityNode);
            graph.edges.push_back(toColumn);
        }
    }
}

void GraphServiceImpl::addEntities(const std::string& entity, const std::string& framework) {
    GraphViewModel scratch;
    addToFramework(graphOr(scratch), entity, framework);
}

void GraphServiceImpl::addToFramework(GraphViewModel& graph, const std::string& entity,
                                      const std::string& framework) {
    moveNamed(graph, entity, framework);
    // Holding the shared pointer keeps the cache alive while addEdges reads it. The cache contains
    // project edges alone, so edges added for an earlier entity are not multiplied here.
    const std::shared_ptr<const EdgeCache> cache = cacheFor(graph);
    addEdges(graph, entity, framework, *cache);
}

void GraphServiceImpl::restoreNodes(const std::string& entity, const std::string& framework) {
    GraphViewModel scratch;
    restore(graphOr(scratch), entity, framework);
}

// Undoes moveNamed but leaves the edges, so callers follow it with removeEdges. The flags are
// cleared on every node with the title, even when the framework has no column.
void GraphServiceImpl::restore(GraphViewModel& graph, const std::string& entity,
                               const std::string& framework) {
    std::vector<NodeViewModelPtr> matched;
    for (const NodeViewModelPtr& node : graph.nodesAsList) {
        if (hasTitle(*node, entity))
            matched.push_back(node);
    }
    for (const NodeViewModelPtr& node : matched)
        node->isMovedToFramework = false;
    for (const NodeViewModelPtr& node : matched) {
        const NodeViewModelPtr parent = node->parentViewModel.lock();
        if (parent && parent->opened)
            open(graph, *parent);
    }
    const NodeViewModelPtr column = findColumn(graph, framework);
    if (!column)
        return;
    const auto titled = [&](const NodeViewModelPtr& n) { return hasTitle(*n, entity); };
    const auto found = std::find_if(column->subNodes.begin(), column->subNodes.end(), titled);
    if (found == column->subNodes.end())
        return;
    // A copy of the pointer is needed: erasing from subNodes invalidates `found`, and the copy
    // keeps the node alive through the removals.
    const NodeViewModelPtr entityNode = *found;
    removeNode(column->subNodes, entityNode);
    removeNode(graph.nodes, entityNode);
    removeNode(graph.nodesAsList, entityNode);
    if (column->opened)
        open(graph, *column);
}

void GraphServiceImpl::removeFrameworkEntityEdges(const std::string& entity,
                                                  const std::string& framework) {
    GraphViewModel scratch;
    removeEdges(graphOr(scratch), entity, framework);
}

void GraphServiceImpl::removeEdges(GraphViewModel& graph, const std::string& entity,
                                   const std::string& framework) {
    // Whole ids: the edges of Kit/View are not those of UIKit/View.
    const NodeIdentifier entityNodeId = frameworkEntityId(graph, entity, framework);
    std::erase_if(graph.edges, [&](const EdgeViewModel& edge) {
        return edge.sourceNodeID == entityNodeId || edge.destinationNodeID == entityNodeId ||
               edge.originalSourceNodeID == entityNodeId ||
               edge.originalDestinationNodeID == entityNodeId;
    });
}

void GraphServiceImpl::removeFrameworkNode(const std::string& name) {
    GraphViewModel scratch;
    removeColumn(graphOr(scratch), name);
}

void GraphServiceImpl::removeColumn(GraphViewModel& graph, const std::string& name) {
    const NodeViewModelPtr column = findColumn(graph, name);
    if (!column)
        return;
    // Iterates over a copy because restore erases from column->subNodes. The copy also keeps each
    // node, and thus the title passed by reference, alive during the calls.
    const std::vector<NodeViewModelPtr> entityNodes = column->subNodes;
    for (const NodeViewModelPtr& entityNode : entityNodes) {
        restore(graph, entityNode->title, name);
        removeEdges(graph, entityNode->title, name);
    }
    // The column goes last, since restore and removeEdges look it up by name for each entity.
    removeNode(graph.nodes, column);
    removeNode(graph.nodesAsList, column);
}

void GraphServiceImpl::renameFrameworkNode(const std::string& from, const std::string& to) {
    // Renaming to the same name would rebuild the column into itself and lose its entities.
    if (ordalis::canonicalEquals(from, to))
        return;
    GraphViewModel scratch;
    GraphViewModel& graph = graphOr(scratch);
    const NodeViewModelPtr column = findColumn(graph, from);
    if (!column)
        return;
    // Titles are copied as strings because the loop below removes the entity nodes they come from.
    std::vector<std::string> titles;
    for (const NodeViewModelPtr& entityNode : column->subNodes)
        titles.push_back(entityNode->title);
    // The renamed column is a new node at the next free height, not at the old place: with columns
    // at 150 and 300, renaming the first puts it at 450.
    addColumn(graph, to);
    for (const std::string& title : titles) {
        // Must come before addToFramework: restore clears isMovedToFramework on every node with
        // the title, and run afterwards it would undo the new move.
        restore(graph, title, from);
        removeEdges(graph, title, from);
        addToFramework(graph, title, to);
    }
    removeColumn(graph, from);
    // The old column has left the graph, but the local pointer keeps it readable, so its opened
    // state can be carried over once the new column has all its entities.
    if (column->opened) {
        if (const NodeViewModelPtr renamed = findColumn(graph, to))
            open(graph, *renamed);
    }
}

} // namespace pelidor
