#pragma once

#include "annotations/HistoryServiceImpl.h"
#include "content/AnalysisContent.h"
#include "support/MainQueue.h"
#include "workflow/DocumentViewController.h"
#include "workflow/MetricsTracking.h"

#include <functional>
#include <memory>

namespace pelidor {

class InteractionService;

/// Makes one interaction service over a document's content and its shared history service,
/// with a new information service, metrics calculator and tracking converter of its own.
using InteractionServiceMaking = std::function<std::shared_ptr<InteractionService>(
    const std::shared_ptr<AnalysisContent>& content,
    const std::shared_ptr<HistoryServiceImpl>& historyService)>;

/// Makes the main window's view controller over the content (held weakly) and its interaction
/// service; filled by the shell.
using DocumentViewControllerMaking = std::function<std::unique_ptr<DocumentViewController>(
    std::weak_ptr<AnalysisContent> content, std::shared_ptr<InteractionService> service)>;

/// What the document factories of a process use, given by the composition root. Everything is
/// required; the borrowed objects outlive every factory.
struct AnalysisDocumentServices {
    /// For the history services (their undo steps close on it).
    MainQueue* mainQueue = nullptr;
    InteractionServiceMaking makeInteractionService;
    /// The process's usage reporter; every interaction service of a window is subscribed to it.
    MetricsTracking* metricsTracking = nullptr;
    DocumentViewControllerMaking makeViewController;
};

} // namespace pelidor
