#pragma once

#include "workflow/run/AnalysisWorkflow.h"

#include <memory>

namespace pelidor {

/// Builds the workflow of each new analysis run and of each demo run (the composition root over
/// the real analysis service and the demo service; tests over fixture projects).
class AnalysisWorkflowFactory {
public:
    virtual ~AnalysisWorkflowFactory() = default;

    /// A new workflow without a delegate, or null when none can be built (the run then stops
    /// with the error sheet of a failed analysis). Called on the run's background thread.
    virtual std::unique_ptr<AnalysisWorkflow> makeAnalysisWorkflow() = 0;
    /// A new workflow without a delegate for the demo run (`AnalysisWorkflowImpl::makeDemo` in
    /// the application), or null when the process offers none (the demo run then does
    /// nothing). Called on the run's background thread.
    virtual std::unique_ptr<AnalysisWorkflow> makeDemoAnalysisWorkflow() = 0;
};

} // namespace pelidor
