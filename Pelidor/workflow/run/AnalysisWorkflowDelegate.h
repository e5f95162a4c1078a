#pragma once

#include "workflow/run/LoadingStep.h"
#include "usage/TrackableEvent.h"

namespace pelidor {

/// Receives the progress steps and phase records of a run (the document's interaction service).
/// Called on the thread of the phase, and for `analyzing` steps on the thread that announced the
/// file, one call at a time. The defaults do nothing.
class AnalysisWorkflowDelegate {
public:
    virtual ~AnalysisWorkflowDelegate() = default;

    virtual void updateLoadingStep(const LoadingStep& step) { (void)step; }
    /// `event` is valid during the call; take a `clone()` to keep it.
    virtual void trackEvent(const TrackableEvent& event) { (void)event; }
};

} // namespace pelidor
