#pragma once

#include "editing/TitlePattern.h"
#include "graph/model/EdgeCache.h"
#include "graph/model/GraphViewModel.h"
#include "graph/model/NodeIdentifier.h"
#include "graph/model/NodeViewModel.h"

#include <QPointF>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelidor {

/// Changes a document's displayed graph in place: opens, closes, drags, hides and shows nodes and
/// keeps the framework columns. Geometry is in points, y up: a node's frame is (`xPosition`,
/// `yPosition`, `width`, `height`) with `yPosition` its bottom edge. Every operation works on the
/// content's graph; when the content holds none it works on an empty graph that is dropped
/// afterwards (edits of the nodes passed in still happen). No operation fails. Used by one
/// thread at a time; the nodes passed in must belong to the content's graph.
class GraphService {
public:
    virtual ~GraphService() = default;

    /// The content's graph, or none.
    virtual const std::optional<GraphViewModel>& graphViewModel() const = 0;
    /// Replaces the content's graph (none removes it) and forgets the edge cache of the old one.
    virtual void setGraphViewModel(std::optional<GraphViewModel> graphViewModel) = 0;
    /// The name-keyed cache of the project's own edges: column edges and edges of framework entity
    /// nodes are left out, so that they are never copied into another column. Built once per
    /// graph, on first use.
    virtual std::shared_ptr<const EdgeCache> edgeCache() = 0;
    /// Takes `cache` as the edge cache of the content's current graph; it must have been built
    /// from that graph by `GraphServiceImpl::projectEdgeCache` (which may run on another thread
    /// before the graph is handed over), so that a large graph's cache need not be built here.
    virtual void adoptEdgeCache(std::shared_ptr<const EdgeCache> cache) = 0;

    /// Fits `node` around its visible sub-nodes with the given margins; without any it becomes
    /// the closed size and keeps its position.
    virtual void fitToSubNodes(NodeViewModel& node, double marginX, double marginY) = 0;
    /// The x of `node` in `parent` for the given grid cell, from the widths of the visible
    /// siblings to its left in that layer, the parent's left padding and the node's `xDiff`.
    virtual double xPosition(const NodeViewModel& node, const NodeViewModel& parent,
                             std::int64_t column, std::int64_t layer) const = 0;
    /// The y of `layer` in `parent`: the layer with the largest index sits lowest.
    virtual double yPosition(const NodeViewModel& parent, std::int64_t layer,
                             double spacing) const = 0;
    /// Places `node` in `parent` from its grid cell, then its sub-nodes in it, recursively; an
    /// opened node is fitted around its sub-nodes afterwards.
    virtual void placeNode(NodeViewModel& node, NodeViewModel& parent) = 0;
    /// Opens `node`: its sub-nodes join the graph's `nodes` (once), are placed, the node is
    /// fitted and its dragged neighbours are shifted by its change of size. Opening an opened
    /// node lays it out again.
    virtual void openNode(NodeViewModel& node) = 0;
    /// Closes `node` and its whole subtree (closed size, sub-nodes leave `nodes`). The caller
    /// remembers the size before and calls `shiftSiblings` with `closing` true afterwards.
    virtual void closeNode(NodeViewModel& node) = 0;
    /// After `node` changed size from `oldWidth` by `oldHeight`: shifts its dragged siblings that
    /// lie beyond it, places them again and refits the containers up to the top.
    virtual void shiftSiblings(NodeViewModel& node, bool closing, double oldWidth,
                               double oldHeight) = 0;
    /// Drags `nodes` (duplicates count once) with their subtrees by `offset`, refits their
    /// containers up to the top and keeps the containers' left paddings. A move that would take
    /// a position, size, offset or padding beyond `maxDrawableMagnitude` is refused: nothing
    /// changes and the result is false.
    virtual bool moveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) = 0;

    /// The visible nodes of `nodesAsList` whose id is among `identifiers`, in list order.
    virtual std::vector<NodeViewModelPtr>
    nodes(const std::vector<NodeIdentifier>& identifiers) const = 0;
    /// `nodes(graph, expressions)` over the content's graph.
    virtual std::vector<NodeViewModelPtr>
    nodes(const std::vector<TitlePattern>& expressions) const = 0;
    /// For each expression in order, the nodes of `graph.nodesAsList` whose whole title is one
    /// of its matches; a node matched by two expressions is listed twice.
    virtual std::vector<NodeViewModelPtr>
    nodes(const GraphViewModel& graph, const std::vector<TitlePattern>& expressions) const = 0;
    /// Hides (`visible` false) or shows the nodes whose title matches and lays the containers
    /// whose room changes out again; their opened sub-containers end closed.
    virtual void setNodes(const std::vector<TitlePattern>& expressions, bool visible) = 0;

    /// Adds the column node of framework `name` above the previous column. Its id is `name`,
    /// or, when a node has that id (a module of the name), "/" and `name` (more slashes while
    /// taken); its entity nodes' ids are the column's id, "/" and the entity.
    virtual void addFrameworkNode(const std::string& name) = 0;
    /// Where the next column goes: one step above `y` (or above the highest column present).
    /// 0 stacks the columns of a new graph anew from the top.
    virtual void setPreviousFrameworkNodeYPosition(double y) = 0;
    /// Puts the framework's entities back, removes their column edges and the column node.
    virtual void removeFrameworkNode(const std::string& name) = 0;
    /// Rebuilds column `from` as a new column `to` with the same entities; opened if `from` was.
    virtual void renameFrameworkNode(const std::string& from, const std::string& to) = 0;
    /// Moves the entity nodes titled `entity` into `framework` and adds the column edges.
    virtual void addEntities(const std::string& entity, const std::string& framework) = 0;
    /// Puts the nodes titled `entity` back and removes its framework entity node.
    virtual void restoreNodes(const std::string& entity, const std::string& framework) = 0;
    /// Removes the edges that have framework/entity as one of their four ids.
    virtual void removeFrameworkEntityEdges(const std::string& entity,
                                            const std::string& framework) = 0;
    /// Marks the project's entity nodes titled `entity` as moved and adds the framework entity
    /// node; nothing when there is no column `framework`.
    virtual void moveNodes(const std::string& entity, const std::string& framework) = 0;
    /// Adds two column edges for every edge of `cache` that touches a node named `entity`.
    virtual void addFrameworkEdges(const std::string& entity, const std::string& framework,
                                   const EdgeCache& cache) = 0;
    /// Adds the framework entity node of `entity` to `column`, in the next free layer.
    virtual void addFrameworkEntityNode(const std::string& entity, NodeViewModel& column) = 0;
};

} // namespace pelidor
