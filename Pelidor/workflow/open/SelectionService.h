#pragma once

#include "workflow/analysis/AnalysisService.h"
#include "workflow/open/ProjectSelection.h"

#include "support/CurrentValueSubject.h"

#include <string>

namespace pelidor {

/// The selection behind one showing of the open-project panel: the chosen project's targets and
/// the chosen target, published to the target pop-up. Main thread only.
class SelectionService {
public:
    virtual ~SelectionService() = default;

    /// The current selection; every change reaches the subscribers at once, on the changing
    /// thread.
    virtual CurrentValueSubject<ProjectSelection>& projectSelection() = 0;
    /// The service that lists targets and the project file types.
    virtual AnalysisService& analysisService() = 0;
    /// Publishes the targets of the project at `path`, with the default target chosen. A
    /// relative path is made absolute against the working folder first, and published so.
    virtual void selectProject(const std::string& path) = 0;
    /// Publishes the same targets and path with `targetName` chosen (no index when it is not
    /// among them).
    virtual void selectTarget(const std::string& targetName) = 0;
};

} // namespace pelidor
