/*
 * Lays out nested nodes, each placed from its grid cell, its siblings' sizes and its drag offset.
 * Opening a node places its sub-nodes, fits it around them and carries the change of size up
 * through the containers; closing only resets sizes, so the shift is a separate call. Dragging
 * changes positions and offsets together, then refits the containers and adjusts their left
 * padding. The graph lives in the shared content, and nodes are edited in place through shared
 * pointers.
 */
#include "editing/GraphServiceImpl.h"

#include "content/AnalysisContent.h"
#include "graph/model/Enclosing.h"
#include "graph/model/GraphConstants.h"

#include <ordalis/support/RemovingDuplicates.h>

#include <algorithm>
#include <cassert>
#include <limits>
#include <map>
#include <unordered_set>
#include <utility>

namespace pelidor {

namespace {

constexpr double spacing = GraphServiceImpl::nodeSpacing;

using NodeSet = std::unordered_set<const NodeViewModel*>;

QRectF frame(const NodeViewModel& node) {
    return QRectF(node.xPosition, node.yPosition, node.width, node.height);
}

// Sizes the node to its visible sub-nodes plus a margin on both sides and moves its origin to
// match: one sub-node at x 100, 50 wide, with marginX 10 gives x 90 and width 70. The sub-nodes
// stay put, so they must be placed first. Without a rectangle the position is kept.
void fitNode(NodeViewModel& node, double marginX, double marginY) {
    std::vector<QRectF> frames;
    double left = std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
    for (const NodeViewModelPtr& subNode : node.subNodes) {
        if (!subNode->isVisible())
            continue;
        frames.push_back(frame(*subNode));
        left = std::min(left, subNode->xPosition);
        bottom = std::min(bottom, subNode->yPosition);
    }
    const std::optional<QRectF> rect = enclosing(frames);
    if (!rect) {
        node.width = defaultNodeWidth;
        node.height = defaultNodeHeight;
        return;
    }
    node.width = marginX + marginX + rect->width();
    node.height = marginY + marginY + rect->height();
    node.xPosition = left - marginX;
    node.yPosition = bottom - marginY;
}

// Picks the siblings that start at or above the node's bottom edge and reach its left edge, or
// start at or right of its left edge and reach its bottom edge.
std::vector<NodeViewModelPtr> siblingsToShift(const NodeViewModel& node) {
    const NodeViewModelPtr parent = node.parentViewModel.lock();
    if (!parent)
        return {};
    std::vector<NodeViewModelPtr> siblings;
    for (const NodeViewModelPtr& sibling : parent->subNodes) {
        if (sibling.get() == &node)
            continue;
        const NodeViewModel& s = *sibling;
        if ((node.yPosition <= s.yPosition && node.xPosition <= s.xPosition + s.width) ||
            (node.xPosition <= s.xPosition && node.yPosition <= s.yPosition + s.height))
            siblings.push_back(sibling);
    }
    return siblings;
}

// A dragged sibling that the node's new size would not push by itself absorbs the change in its
// drag offset, so that placing it again keeps it clear of the node.
void absorbSizeChange(NodeViewModel& s, const NodeViewModel& node, double dw, double dh) {
    // xPosition adds up only the widths of smaller columns, so a sibling of a smaller column
    // dragged to the right of the node does not feel the node's width. Its offset takes the change
    // instead: if the node grows from 100 to 160, an xDiff of 300 becomes 360.
    if (s.xDiff != 0.0 && s.xColumn < node.xColumn && node.xPosition <= s.xPosition &&
        node.yPosition <= s.yPosition + s.height) {
        s.xDiff += dw;
        s.xPosition += dw;
    }
    // The same for height, as yPosition counts only layers with a larger index than the sibling's.
    if (s.yDiff != 0.0 && node.yLayer < s.yLayer && node.yPosition <= s.yPosition &&
        node.xPosition <= s.xPosition + s.width) {
        s.yDiff += dh;
        s.yPosition += dh;
    }
}

// Moves positions only: drag offsets are relative to the container, which moves along. An excluded
// node ends the descent, since shiftNodes has already moved it and deals with its sub-nodes
// separately; otherwise they would move twice.
void moveSubtree(NodeViewModel& node, const NodeSet& excluded, QPointF offset) {
    if (excluded.count(&node) != 0)
        return;
    for (const NodeViewModelPtr& subNode : node.subNodes)
        moveSubtree(*subNode, excluded, offset);
    node.xPosition += offset.x();
    node.yPosition += offset.y();
}

bool liesInside(const NodeViewModel& node, const NodeViewModel& parent) {
    return node.xPosition >= parent.xPosition + spacing &&
           node.yPosition >= parent.yPosition + spacing &&
           node.xPosition + node.width <= parent.xPosition + parent.width - spacing &&
           node.yPosition + node.height <= parent.yPosition + parent.height - spacing;
}

// Works outwards, as each fit needs the final frame of the container inside it. A fit counts
// visible sub-nodes only, so a hidden child can remain outside; the container then follows the
// drag.
void refitParents(const NodeViewModel& node, QPointF offset) {
    NodeViewModelPtr parent = node.parentViewModel.lock();
    const NodeViewModel* child = &node;
    while (parent) {
        fitNode(*parent, spacing, spacing);
        if (!liesInside(*child, *parent)) {
            parent->xPosition += offset.x();
            parent->yPosition += offset.y();
            parent->xDiff += offset.x();
            parent->yDiff += offset.y();
        }
        child = parent.get();
        parent = parent->parentViewModel.lock();
    }
}

// Although parent is const, the shared padding object is updated here when its trigger is replaced
// by the sub-node with the same id.
bool isPaddingTrigger(const NodeViewModel& parent, const NodeViewModel& node) {
    const std::shared_ptr<AdditionalPadding>& padding = parent.additionalLeftPadding;
    if (!padding || !padding->trigger)
        return false;
    // A trigger read from a document is a detached copy: the sub-node with its id stands for it,
    // so that the trigger is still recognised after its node moved.
    const auto isTrigger = [&](const NodeViewModelPtr& n) { return n == padding->trigger; };
    if (std::none_of(parent.subNodes.begin(), parent.subNodes.end(), isTrigger)) {
        const auto sameId = [&](const NodeViewModelPtr& n) {
            return n->id == padding->trigger->id;
        };
        const auto found = std::find_if(parent.subNodes.begin(), parent.subNodes.end(), sameId);
        if (found != parent.subNodes.end())
            padding->trigger = *found;
    }
    return padding->trigger.get() == &node;
}

// Needs an existing padding. For the trigger, a drag left by 30 arrives as delta 30 and widens the
// padding; a drag right narrows it, and below zero it is dropped. Another node becomes the trigger
// only if its delta exceeds the padding: 20 and delta 50 give 30.
void updatePadding(NodeViewModel& parent, const NodeViewModelPtr& node, double delta) {
    AdditionalPadding& padding = *parent.additionalLeftPadding;
    if (isPaddingTrigger(parent, *node)) {
        padding.padding += delta;
        if (padding.padding < 0.0)
            parent.additionalLeftPadding.reset();
        return;
    }
    if (padding.padding < delta) {
        parent.additionalLeftPadding = std::make_shared<AdditionalPadding>(
            delta - padding.padding, node, AdditionalPadding::PaddingSide::left);
    }
}

void makePaddingIfNeeded(NodeViewModel& parent, const NodeViewModelPtr& node, double delta) {
    // The document reader refuses an entity with sub-nodes; one built otherwise is left alone.
    if (parent.type == NodeType::entity)
        return;
    for (const NodeViewModelPtr& subNode : parent.subNodes) {
        if (subNode != node && subNode->xPosition <= node->xPosition)
            return;
    }
    // The exact comparison works because fitNode derives the container's x by the same
    // subtraction, so the container must have been refitted before this runs.
    if (node->xPosition - spacing == parent.xPosition) {
        parent.additionalLeftPadding =
            std::make_shared<AdditionalPadding>(delta, node, AdditionalPadding::PaddingSide::left);
    }
}

void keepPadding(const NodeViewModelPtr& node, double delta) {
    const NodeViewModelPtr parent = node->parentViewModel.lock();
    if (!parent)
        return;
    if (parent->additionalLeftPadding)
        updatePadding(*parent, node, delta);
    else
        makePaddingIfNeeded(*parent, node, delta);
}

} // namespace

GraphServiceImpl::GraphServiceImpl(std::shared_ptr<AnalysisContent> content)
    : m_content(std::move(content)) {
    assert(m_content);
}

const std::optional<GraphViewModel>& GraphServiceImpl::graphViewModel() const {
    return m_content->graphViewModel;
}

void GraphServiceImpl::setGraphViewModel(std::optional<GraphViewModel> graphViewModel) {
    m_content->graphViewModel = std::move(graphViewModel);
    m_edgeCache.reset();
    m_edgeCacheAnchor.reset();
}

GraphViewModel& GraphServiceImpl::graphOr(GraphViewModel& scratch) const {
    return m_content->graphViewModel ? *m_content->graphViewModel : scratch;
}

void GraphServiceImpl::fitToSubNodes(NodeViewModel& node, double marginX, double marginY) {
    fitNode(node, marginX, marginY);
}

double GraphServiceImpl::xPosition(const NodeViewModel& node, const NodeViewModel& parent,
                                   std::int64_t column, std::int64_t layer) const {
    // The padding trigger or a lone sub-node sets the container's left edge, so it gets neither
    // padding nor drag offset. The others get both, which makes up for the edge moving when the
    // trigger is dragged.
    double shift = 0.0;
    if (parent.subNodes.size() != 1 && !isPaddingTrigger(parent, node)) {
        const auto& padding = parent.additionalLeftPadding;
        shift = (padding ? padding->padding : 0.0) + node.xDiff;
    }
    // Each visible sibling in a smaller column of the layer adds its width and one gap. Siblings
    // 100 and 80 wide put the node 180 and three spacings from the left edge, before the shift.
    double widths = 0.0;
    double count = 0.0;
    for (const NodeViewModelPtr& subNode : parent.subNodes) {
        if (subNode->isVisible() && subNode->yLayer == layer && subNode->xColumn < column) {
            widths += subNode->width;
            count += 1.0;
        }
    }
    return parent.xPosition + shift + widths + (count + 1.0) * spacing;
}

double GraphServiceImpl::yPosition(const NodeViewModel& parent, std::int64_t layer,
                                   double layerSpacing) const {
    // Each layer is as tall as its tallest visible sub-node, and larger indices lie below. With
    // layers 0, 1 and 2 of heights 40, 50 and 60, layer 0 starts 110 and three spacings above the
    // parent's bottom, layer 2 just one spacing.
    std::map<std::int64_t, double> tallest;
    for (const NodeViewModelPtr& subNode : parent.subNodes) {
        if (!subNode->isVisible())
            continue;
        const auto [entry, added] = tallest.try_emplace(subNode->yLayer, subNode->height);
        if (!added)
            entry->second = std::max(entry->second, subNode->height);
    }
    // Only the layers present count, so sparse layer numbers cost nothing.
    double below = 0.0;
    double count = 0.0;
    for (auto entry = tallest.upper_bound(layer); entry != tallest.end(); ++entry) {
        below += entry->second;
        count += 1.0;
    }
    return parent.yPosition + below + (count + 1.0) * layerSpacing;
}

void GraphServiceImpl::placeNode(NodeViewModel& node, NodeViewModel& parent) {
    node.xPosition = xPosition(node, parent, node.xColumn, node.yLayer);
    node.yPosition = yPosition(parent, node.yLayer, spacing);
    if (parent.subNodes.size() != 1)
        node.yPosition += node.yDiff;
    for (const NodeViewModelPtr& subNode : node.subNodes)
        placeNode(*subNode, node);
    // Placed anew, an opened node would no longer enclose its sub-nodes: fit it again.
    if (node.opened)
        fitNode(node, spacing, spacing);
}

void GraphServiceImpl::openNode(NodeViewModel& node) {
    GraphViewModel scratch;
    open(graphOr(scratch), node);
}

void GraphServiceImpl::open(GraphViewModel& graph, NodeViewModel& node) {
    // An opened node is laid out again: its neighbours shift by its real change of size.
    const double oldWidth = node.width;
    const double oldHeight = node.height;
    node.opened = true;
    const NodeSet shown = [&] {
        NodeSet set;
        for (const NodeViewModelPtr& n : graph.nodes)
            set.insert(n.get());
        return set;
    }();
    for (const NodeViewModelPtr& subNode : node.subNodes) {
        if (shown.count(subNode.get()) == 0)
            graph.nodes.push_back(subNode);
    }
    for (const NodeViewModelPtr& subNode : node.subNodes)
        placeNode(*subNode, node);
    fitNode(node, spacing, spacing);
    // The old size was read before the fit, so a node that opens from 100 to 260 wide passes on a
    // change of 160, and one laid out again only the difference.
    shiftSiblings(node, false, oldWidth, oldHeight);
}

void GraphServiceImpl::closeNode(NodeViewModel& node) {
    GraphViewModel scratch;
    close(graphOr(scratch), node);
}

// Resets the whole subtree, not just the node, so that a later opening shows its sub-nodes closed.
// Positions are left as they were until the nodes are placed again.
void GraphServiceImpl::close(GraphViewModel& graph, NodeViewModel& node) {
    NodeSet descendants;
    for (const NodeViewModelPtr& descendant : GraphViewModel::flatten(node))
        descendants.insert(descendant.get());
    if (!descendants.empty()) {
        std::erase_if(graph.nodes,
                      [&](const NodeViewModelPtr& n) { return descendants.count(n.get()) != 0; });
    }
    const auto closeSubtree = [](NodeViewModel& n, const auto& recurse) -> void {
        n.opened = false;
        n.width = defaultNodeWidth;
        n.height = defaultNodeHeight;
        for (const NodeViewModelPtr& subNode : n.subNodes)
            recurse(*subNode, recurse);
    };
    closeSubtree(node, closeSubtree);
}

// Climbs one container at a time; the change in a container's size is what its own siblings see
// one level up, so its old size is read before fitNode overwrites it. Siblings are chosen before
// any is placed, so moving one does not affect the choice of the next.
void GraphServiceImpl::shiftSiblings(NodeViewModel& node, [[maybe_unused]] bool closing,
                                     double oldWidth, double oldHeight) {
    // The shift is the signed change of size, so closing needs no rule of its own.
    NodeViewModel* changed = &node;
    NodeViewModelPtr parent = node.parentViewModel.lock();
    while (parent) {
        const double dw = changed->width - oldWidth;
        const double dh = changed->height - oldHeight;
        for (const NodeViewModelPtr& sibling : siblingsToShift(*changed)) {
            absorbSizeChange(*sibling, *changed, dw, dh);
            placeNode(*sibling, *parent);
        }
        oldWidth = parent->width;
        oldHeight = parent->height;
        fitNode(*parent, spacing, spacing);
        changed = parent.get();
        parent = parent->parentViewModel.lock();
    }
}

namespace {

bool drawableNode(const NodeViewModel& node) {
    return isDrawable(node.xPosition) && isDrawable(node.yPosition) && isDrawable(node.xDiff) &&
           isDrawable(node.yDiff) && isDrawable(node.width) && isDrawable(node.height) &&
           (!node.additionalLeftPadding || isDrawable(node.additionalLeftPadding->padding));
}

bool subtreeStaysDrawable(const NodeViewModel& node, QPointF offset) {
    if (!isDrawable(node.xPosition + offset.x()) || !isDrawable(node.yPosition + offset.y()))
        return false;
    return std::all_of(node.subNodes.begin(), node.subNodes.end(),
                       [&](const NodeViewModelPtr& n) { return subtreeStaysDrawable(*n, offset); });
}

bool ancestorsDrawable(const NodeViewModel& node) {
    for (auto up = node.parentViewModel.lock(); up; up = up->parentViewModel.lock()) {
        if (!drawableNode(*up))
            return false;
    }
    return true;
}

} // namespace

// Duplicates go because each entry in the list is shifted once, and nulls because entries are
// dereferenced. The selection is tested before anything changes, but container frames are known
// only after refitting and are tested then. An empty selection gives true.
bool GraphServiceImpl::moveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) {
    std::vector<NodeViewModelPtr> moved = ordalis::removingDuplicates(nodes);
    std::erase(moved, nullptr);
    const auto staysDrawable = [&](const NodeViewModelPtr& node) {
        return isDrawable(node->xDiff + offset.x()) && isDrawable(node->yDiff + offset.y()) &&
               subtreeStaysDrawable(*node, offset);
    };
    if (!std::all_of(moved.begin(), moved.end(), staysDrawable))
        return false;
    shiftNodes(moved, offset);
    // The containers grow to hold what moved; when one would leave the range the move is undone.
    const auto fits = [](const NodeViewModelPtr& node) { return ancestorsDrawable(*node); };
    if (std::all_of(moved.begin(), moved.end(), fits))
        return true;
    shiftNodes(moved, QPointF(-offset.x(), -offset.y()));
    return false;
}

void GraphServiceImpl::shiftNodes(const std::vector<NodeViewModelPtr>& moved, QPointF offset) {
    // Offsets change with positions so that a later placeNode keeps the drag. The set must be
    // complete before the first subtree moves: with a container and its sub-node both selected,
    // the sub-node still moves once.
    NodeSet excluded;
    for (const NodeViewModelPtr& node : moved) {
        node->xPosition += offset.x();
        node->yPosition += offset.y();
        node->xDiff += offset.x();
        node->yDiff += offset.y();
        excluded.insert(node.get());
    }
    // Every subtree moves before any container is refitted, whatever the order of the
    // selection, so that each refit sees the final positions.
    for (const NodeViewModelPtr& node : moved) {
        if (!node->opened)
            continue;
        for (const NodeViewModelPtr& subNode : node->subNodes)
            moveSubtree(*subNode, excluded, offset);
    }
    for (const NodeViewModelPtr& node : moved) {
        // keepPadding compares the node with the container's left edge, so the refit comes first.
        // The sign is turned because a drag to the left needs more room there: an x offset of -30
        // gives delta 30.
        refitParents(*node, offset);
        keepPadding(node, -offset.x());
    }
}

} // namespace pelidor
