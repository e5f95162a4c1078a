#pragma once

namespace pelidor {

/// Why the interaction state machine refused an event.
enum class StateError {
    /// The current state has no transition for the event.
    transitionNotFound,
};

} // namespace pelidor
