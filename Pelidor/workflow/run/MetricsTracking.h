#pragma once

namespace pelidor {

class InteractionService;

/// The usage-metrics reporter, one per process: collects the phase records that an interaction
/// service publishes until its stream completes, then sends one usage report. Main thread only.
class MetricsTracking {
public:
    virtual ~MetricsTracking() = default;

    /// Listens to `service`'s phase records; the reporter holds the subscription, not the
    /// service. Failures are not reported to the caller.
    virtual void subscribe(InteractionService& service) = 0;
};

} // namespace pelidor
