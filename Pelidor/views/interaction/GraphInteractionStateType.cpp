/*
 * Supplies the equality of the single states, which the variant's own == calls once both sides
 * hold the same case.
 */
#include "views/interaction/GraphInteractionStateType.h"

#include <algorithm>

namespace pelidor::graph_interaction_state {

namespace {

// Exact comparison: QPointF's own == is fuzzy.
bool samePoint(const QPointF& a, const QPointF& b) {
    return a.x() == b.x() && a.y() == b.y();
}

} // namespace

bool operator==(const SelectionOverlayActive& a, const SelectionOverlayActive& b) {
    return samePoint(a.firstPoint, b.firstPoint) && samePoint(a.secondPoint, b.secondPoint);
}

bool operator==(const SelectedNodes& a, const SelectedNodes& b) {
    // The four-iterator form also compares the lengths, so a list never equals its own prefix.
    // Order counts: A, B differs from B, A.
    return std::equal(a.nodes.begin(), a.nodes.end(), b.nodes.begin(), b.nodes.end(),
                      NodeViewModelEqual{}) &&
           a.dragging == b.dragging && samePoint(a.initialPosition, b.initialPosition) &&
           samePoint(a.finalPosition, b.finalPosition);
}

bool operator==(const AllNodesUnselected&, const AllNodesUnselected&) {
    return true;
}

} // namespace pelidor::graph_interaction_state
