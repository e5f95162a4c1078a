#pragma once

#include "content/AnalysisContent.h"
#include "support/GlobalQueue.h"
#include "support/MainQueue.h"
#include "workflow/run/AnalysisWorkflowFactory.h"
#include "workflow/document/DocumentViewController.h"
#include "usage/MetricsTracking.h"

#include <functional>
#include <memory>

namespace pelidor {

class InteractionService;

/// Makes the main window's view controller over the content (held weakly) and its interaction
/// service; filled by the shell.
using DocumentViewControllerMaking = std::function<std::unique_ptr<DocumentViewController>(
    std::weak_ptr<AnalysisContent> content, std::shared_ptr<InteractionService> service)>;

/// What the document factories of a process use, given by the composition root. Everything is
/// required; the borrowed objects outlive every factory.
struct AnalysisDocumentServices {
    /// For the history and interaction services (undo steps close on it, panels are updated
    /// on it).
    MainQueue* mainQueue = nullptr;
    /// For the metrics calculations and the runs of the interaction services.
    GlobalQueue* globalQueue = nullptr;
    /// The process's usage reporter; every interaction service of a window is subscribed to it.
    MetricsTracking* metricsTracking = nullptr;
    DocumentViewControllerMaking makeViewController;
    /// Builds the workflow of every analysis run and demo run (the composition root's). The one
    /// member that may be null: a run then stops at the sheet of a failed analysis, and a demo
    /// run does nothing.
    AnalysisWorkflowFactory* workflowFactory = nullptr;
};

} // namespace pelidor
