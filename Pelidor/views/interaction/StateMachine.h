#pragma once

#include "views/interaction/GraphInteractionEvent.h"
#include "views/interaction/StateChangeDataSource.h"
#include "views/interaction/StateChangedDelegate.h"
#include "views/interaction/StateError.h"

#include <ordalis/support/Result.h>

namespace pelidor {

/// A machine that turns canvas mouse events into interaction states. Main thread only.
class StateMachine {
public:
    virtual ~StateMachine() = default;

    /// Borrowed; null when none. Must outlive the machine or be reset first.
    virtual StateChangedDelegate* stateChangeDelegate() const = 0;
    virtual void setStateChangeDelegate(StateChangedDelegate* delegate) = 0;
    /// Borrowed; null when none. Must outlive the machine or be reset first.
    virtual StateChangeDataSource* stateChangeDataSource() const = 0;
    virtual void setStateChangeDataSource(StateChangeDataSource* dataSource) = 0;

    /// Moves to the state the event leads to and tells the delegate; `transitionNotFound`
    /// leaves the state as it was and tells nobody. A delegate's failure is passed on, the new
    /// state staying stored.
    virtual ordalis::Status<StateError> handle(const GraphInteractionEvent& event) = 0;
};

} // namespace pelidor
