#pragma once

#include "graph/model/NodeViewModel.h"

#include <QPointF>

#include <variant>
#include <vector>

namespace pelidor {

/// The cases of `GraphInteractionStateType`.
namespace graph_interaction_state {
/// A rubber band spans from `firstPoint` to `secondPoint`.
struct SelectionOverlayActive {
    QPointF firstPoint;
    QPointF secondPoint;
};
/// `nodes` are selected; while `dragging`, the pointer went from `initialPosition` (the press)
/// to `finalPosition`.
struct SelectedNodes {
    std::vector<NodeViewModelPtr> nodes;
    bool dragging = false;
    QPointF initialPosition;
    QPointF finalPosition;
};
/// Nothing is selected.
struct AllNodesUnselected {};

/// Points compare exactly, nodes with node equality in order.
bool operator==(const SelectionOverlayActive& a, const SelectionOverlayActive& b);
bool operator==(const SelectedNodes& a, const SelectedNodes& b);
bool operator==(const AllNodesUnselected& a, const AllNodesUnselected& b);
} // namespace graph_interaction_state

/// What the user is doing on the canvas. Equal when the same case with equal payloads.
using GraphInteractionStateType = std::variant<graph_interaction_state::SelectionOverlayActive,
                                               graph_interaction_state::SelectedNodes,
                                               graph_interaction_state::AllNodesUnselected>;

} // namespace pelidor
