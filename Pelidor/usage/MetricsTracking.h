#pragma once

#include "usage/TrackableEvent.h"

#include <ordalis/support/Subject.h>

#include <memory>

namespace pelidor {

/// The phase records of one document window's runs; completes after the first run that reaches
/// the metrics phase.
using TrackableEventSubject = ordalis::Subject<std::shared_ptr<const TrackableEvent>>;

/// The usage-metrics reporter, one per process: collects the phase records of a window until
/// its stream completes, then sends one usage report. `subscribe` runs on the main thread, before
/// the window's first run; records may arrive on a run's worker.
class MetricsTracking {
public:
    virtual ~MetricsTracking() = default;

    /// Listens to `events`; the reporter holds the subscription, not the subject. Failures are
    /// not reported to the caller.
    virtual void subscribe(TrackableEventSubject& events) = 0;
};

} // namespace pelidor
