#pragma once

#include "views/interaction/AugmentedIntervalTree.h"
#include "views/interaction/NodeFindingStrategy.h"

namespace pelidor {

/// Hit testing over an interval tree of the nodes' vertical extents [`yPosition`,
/// `yPosition` + `height`], filtered by x afterwards.
class AITNodeFindingStrategy final : public NodeFindingStrategy {
public:
    /// Inserts the nodes in list order. A node whose y or height is not finite, or whose height
    /// is negative (a hand-edited document), cannot be found.
    void build(const std::vector<NodeViewModelPtr>& nodes) override;
    /// The nodes overlapping `rect` vertically (touching counts) and lying strictly inside it
    /// horizontally, visible or not, in the tree's pre-order.
    std::vector<NodeViewModelPtr> nodes(const QRectF& rect) const override;
    /// Of the visible nodes whose vertical extent holds the point and whose x range holds it
    /// strictly, the deepest (largest `hierarchyLevel`); between equals the one found first.
    NodeViewModelPtr node(const QPointF& point) const override;

    AugmentedIntervalTree<double, NodeViewModelPtr> tree;

private:
    std::vector<NodeViewModelPtr> overlapping(double start, double end) const;
};

} // namespace pelidor
