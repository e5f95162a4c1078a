#pragma once

#include "views/interaction/GraphInteractionStateType.h"
#include "views/interaction/StateMachine.h"

#include <optional>
#include <utility>
#include <vector>

namespace pelidor {

/// The canvas's interaction state machine: presses on nodes select them (with the
/// multiselection flag they join the selection), drags move the selection, presses on empty
/// space span a rubber band that selects the visible nodes it finds, double clicks open. Draws
/// and changes nothing itself. Main thread only.
class GraphInteractionStateMachine final : public StateMachine {
public:
    /// A release closer than this to the press, in both axes, is a click and not a move.
    static constexpr double clickTolerance = 10.0;

    /// Starts in `allNodesUnselected` without delegate and data source.
    GraphInteractionStateMachine() = default;

    const GraphInteractionStateType& currentState() const { return m_currentState; }
    /// Puts the machine into `state` without telling the delegate.
    void setCurrentState(GraphInteractionStateType state) { m_currentState = std::move(state); }

    StateChangedDelegate* stateChangeDelegate() const override { return m_delegate; }
    void setStateChangeDelegate(StateChangedDelegate* delegate) override { m_delegate = delegate; }
    StateChangeDataSource* stateChangeDataSource() const override { return m_dataSource; }
    void setStateChangeDataSource(StateChangeDataSource* dataSource) override {
        m_dataSource = dataSource;
    }

    ordalis::Status<StateError> handle(const GraphInteractionEvent& event) override;

private:
    // The state `event` leads to from the current one, or none.
    std::optional<GraphInteractionStateType> transition(const GraphInteractionEvent& event);
    NodeViewModelPtr hit(const QPointF& point) const;
    // The current objects of `nodes` (none without a data source), so that the state never
    // holds nodes of a replaced view model.
    std::vector<NodeViewModelPtr> refetch(const std::vector<NodeViewModelPtr>& nodes) const;

    GraphInteractionStateType m_currentState = graph_interaction_state::AllNodesUnselected{};
    StateChangedDelegate* m_delegate = nullptr;
    StateChangeDataSource* m_dataSource = nullptr;
};

} // namespace pelidor
