#pragma once

#include "workflow/AnalysisWorkflow.h"

#include <memory>

namespace pelidor {

/// Builds the workflow of each new analysis run (the composition root over the real analysis
/// service; tests over fixture projects or the demo service).
class AnalysisWorkflowFactory {
public:
    virtual ~AnalysisWorkflowFactory() = default;

    /// A new workflow without a delegate, or null when none can be built (the run then stops
    /// with the error sheet of a failed analysis). Called on the run's background thread.
    virtual std::unique_ptr<AnalysisWorkflow> makeAnalysisWorkflow() = 0;
};

} // namespace pelidor
