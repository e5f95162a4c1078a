#pragma once

#include "usage/TrackableEvent.h"
#include "workflow/analysis/AnalysisResult.h"
#include "workflow/run/LoadingStep.h"

#include <ordalis/support/Subject.h>

#include <QUuid>

#include <memory>
#include <optional>
#include <string>

namespace pelidor {

/// Carries the analysis runs of one document from start to end, as `InteractionService` says:
/// the source, visualisation and positioning phases on a global queue through a workflow of the
/// injected factory, then the frameworks and metrics phases on the main thread; and the demo
/// run.
class AnalysisRunner {
public:
    virtual ~AnalysisRunner() = default;

    virtual ordalis::Subject<LoadingStep>& loadingStateSubject() = 0;
    virtual ordalis::Subject<std::shared_ptr<const TrackableEvent>>& trackableEventSubject() = 0;
    /// Sends on, on the calling thread (the runner is also the delegate of its workflows).
    virtual void updateLoadingStep(const LoadingStep& step) = 0;
    virtual void trackEvent(const TrackableEvent& event) = 0;

    /// Main thread, each of them; they return at once.
    virtual void startAnalysis() = 0;
    virtual void continueAnalysis() = 0;
    virtual void startDemoAnalysis() = 0;
    /// The tags' stored visibility again, then the content metrics of a reopened document.
    virtual void resumeDocument() = 0;

    /// The end of a metric calculation, on the main thread: while a run is in progress its
    /// metrics phase is submitted to the user-initiated global queue (and from there goes back
    /// to the main thread).
    virtual void calculationEnded() = 0;
    /// A metric calculation that ran out of room (`reason`), on the main thread: a run in
    /// progress stops at the sheet of a stopped analysis instead of waiting for its end.
    virtual void calculationFailed(const std::string& reason) = 0;

    /// Whether a run is between its start and its metrics phase.
    virtual bool analysisInProgress() const = 0;
    /// The result of the last source phase, kept so that the run can be continued.
    virtual const std::optional<AnalysisResult>& analysisResult() const = 0;
    /// The identifier of the current run, or none.
    virtual std::optional<QUuid> currentAnalysisProcessUUID() const = 0;
};

} // namespace pelidor
