#pragma once

#include "views/interaction/GraphInteractionStateType.h"
#include "views/interaction/StateError.h"

#include "graph/model/NodeViewModel.h"

#include <ordalis/support/Result.h>

namespace pelidor {

/// Hears what the interaction state machine decided (the graph view container).
class StateChangedDelegate {
public:
    virtual ~StateChangedDelegate() = default;

    /// After every accepted event, with the state before and after it; a failure becomes the
    /// failure of the event's handling.
    virtual ordalis::Status<StateError> handleStateChange(const GraphInteractionStateType& from,
                                                          const GraphInteractionStateType& to) = 0;
    /// A double click hit `node`; called while the machine still holds the old state.
    virtual void handleDoubleClick(const NodeViewModelPtr& node) = 0;
};

} // namespace pelidor
