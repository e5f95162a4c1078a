/*
 * Computes the next interaction state by a double dispatch: the event's type picks the outer
 * branch, the current state's type the inner one. transition() only returns that state, or none
 * where the pair has no meaning; handle() stores it and then reports old and new state to the
 * delegate. Nodes come from the data source and are looked up again by identifier on later presses
 * and on release. The double click is the exception, as it calls the delegate from within
 * transition().
 */
#include "views/interaction/GraphInteractionStateMachine.h"

#include <QRectF>

#include <cmath>
#include <utility>

namespace pelidor {

namespace {

namespace event = graph_interaction_event;
namespace state = graph_interaction_state;

// Merges several lambdas into one callable, so that std::visit picks the one matching the held
// type. Leaving out a case fails to compile, and all lambdas of one visit must return the same
// type, hence the explicit `-> Next`.
template <typename... Functions> struct Overloaded : Functions... {
    using Functions::operator()...;
};
// Clang 14 (the fuzz build) has no aggregate deduction yet.
template <typename... Functions> Overloaded(Functions...) -> Overloaded<Functions...>;

// True inside an open square around the press, each axis tested on its own. With tolerance 10 and
// a press at x 100, a release at 109 is near and one at 110 is not.
bool isNear(const QPointF& press, const QPointF& release, double tolerance) {
    return press.x() - tolerance < release.x() && press.y() - tolerance < release.y() &&
           press.x() + tolerance > release.x() && press.y() + tolerance > release.y();
}

} // namespace

// Without a data source every press counts as a press on empty space.
NodeViewModelPtr GraphInteractionStateMachine::hit(const QPointF& point) const {
    return m_dataSource ? m_dataSource->node(point) : nullptr;
}

std::vector<NodeViewModelPtr>
GraphInteractionStateMachine::refetch(const std::vector<NodeViewModelPtr>& nodes) const {
    if (!m_dataSource)
        return {};
    std::vector<NodeIdentifier> identifiers;
    identifiers.reserve(nodes.size());
    // Each entry is dereferenced, so `nodes` must not contain null.
    for (const NodeViewModelPtr& node : nodes)
        identifiers.push_back(node->id);
    return m_dataSource->nodes(identifiers);
}

std::optional<GraphInteractionStateType>
GraphInteractionStateMachine::transition(const GraphInteractionEvent& anEvent) {
    using Next = std::optional<GraphInteractionStateType>;
    auto onState = [&](auto&& handler) { return std::visit(handler, m_currentState); };

    return std::visit(
        Overloaded{
            [&](const event::MouseDown& down) -> Next {
                return onState(Overloaded{
                    [&](const state::AllNodesUnselected&) -> Next {
                        // The node was fetched just now, so it needs no refetch. Both positions
                        // start at the press, which means no movement yet.
                        if (NodeViewModelPtr node = hit(down.point))
                            return state::SelectedNodes{{node}, false, down.point, down.point};
                        return state::SelectionOverlayActive{down.point, down.point};
                    },
                    [&](const state::SelectedNodes& selected) -> Next {
                        NodeViewModelPtr node = hit(down.point);
                        // Empty space drops the selection even when the multiselection flag is
                        // set.
                        if (!node)
                            return state::SelectionOverlayActive{down.point, down.point};
                        std::vector<NodeViewModelPtr> nodes;
                        // Without the flag the list starts empty, so pressing one of several
                        // selected nodes reduces the selection to that node.
                        if (down.isMultiselection)
                            nodes = selected.nodes;
                        nodes.push_back(node);
                        // A node that was already selected is in the list twice here; the lookup
                        // by identifier returns it once. Pressing it again therefore keeps it
                        // selected and does not toggle it.
                        return state::SelectedNodes{refetch(nodes), false, down.point, down.point};
                    },
                    [](const state::SelectionOverlayActive&) -> Next { return std::nullopt; },
                });
            },
            [&](const event::MouseDragged& dragged) -> Next {
                return onState(Overloaded{
                    [](const state::AllNodesUnselected&) -> Next { return std::nullopt; },
                    [&](const state::SelectedNodes& selected) -> Next {
                        // The press position is carried along unchanged, so the distance is
                        // measured from the press and not from the previous drag event.
                        return state::SelectedNodes{selected.nodes, true, selected.initialPosition,
                                                    dragged.point};
                    },
                    [&](const state::SelectionOverlayActive& overlay) -> Next {
                        return state::SelectionOverlayActive{overlay.firstPoint, dragged.point};
                    },
                });
            },
            [&](const event::MouseUp& up) -> Next {
                return onState(Overloaded{
                    [](const state::AllNodesUnselected&) -> Next { return std::nullopt; },
                    [&](const state::SelectedNodes& selected) -> Next {
                        // A small jitter is snapped back to the press, so that a click yields no
                        // displacement. Pressed at (50, 50), a release at (58, 45) ends at (50,
                        // 50), while one at (61, 50) stays as it is.
                        const QPointF final =
                            isNear(selected.initialPosition, up.point, clickTolerance)
                                ? selected.initialPosition
                                : up.point;
                        return state::SelectedNodes{refetch(selected.nodes), false,
                                                    selected.initialPosition, final};
                    },
                    [&](const state::SelectionOverlayActive& overlay) -> Next {
                        if (!m_dataSource)
                            return state::AllNodesUnselected{};
                        const QPointF& a = overlay.firstPoint;
                        // Smaller coordinates and absolute differences give a rectangle of
                        // non-negative size for any drag direction: from (80, 60) to (20, 90) it
                        // starts at (20, 60) and is 60 wide and 30 high.
                        const QRectF rect(
                            std::min(a.x(), up.point.x()), std::min(a.y(), up.point.y()),
                            std::abs(a.x() - up.point.x()), std::abs(a.y() - up.point.y()));
                        // Only what is drawn can be selected: moved nodes and containers
                        // whose children are all hidden are not.
                        std::vector<NodeViewModelPtr> found;
                        for (NodeViewModelPtr& node : m_dataSource->nodes(rect))
                            if (node && node->isVisible())
                                found.push_back(std::move(node));
                        // A band that caught nothing ends as unselected, not as a selection with
                        // an empty list.
                        if (found.empty())
                            return state::AllNodesUnselected{};
                        return state::SelectedNodes{std::move(found), false, up.point, up.point};
                    },
                });
            },
            [&](const event::DoubleClick& click) -> Next {
                // Accepted in every state, and the selection is cleared whether or not a node was
                // hit.
                if (NodeViewModelPtr node = hit(click.point); node && m_delegate)
                    m_delegate->handleDoubleClick(node);
                return state::AllNodesUnselected{};
            },
        },
        anEvent);
}

ordalis::Status<StateError>
GraphInteractionStateMachine::handle(const GraphInteractionEvent& event) {
    std::optional<GraphInteractionStateType> next = transition(event);
    if (!next)
        return StateError::transitionNotFound;
    // The new state is stored before the delegate runs, so a delegate reading currentState()
    // already sees it. The second argument refers to the member itself: calling setCurrentState()
    // during the callback changes it as well.
    GraphInteractionStateType old = std::exchange(m_currentState, std::move(*next));
    if (m_delegate)
        return m_delegate->handleStateChange(old, m_currentState);
    return ordalis::Success{};
}

} // namespace pelidor
