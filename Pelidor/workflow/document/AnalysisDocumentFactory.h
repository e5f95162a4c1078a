#pragma once

#include "annotations/history/HistoryServiceImpl.h"
#include "content/AnalysisContent.h"
#include "workflow/document/AnalysisDocumentServices.h"
#include "workflow/document/DocumentViewController.h"

#include <memory>

namespace pelidor {

class AnalysisDocumentFactoryMap;
class InteractionService;

/// The wiring of one content object: its one history service, and an interaction service and a
/// main view controller per window. Made only by `AnalysisDocumentFactoryMap::factory`, one per
/// content object at a time, and owned by the documents of that content (`std::shared_ptr`):
/// the factory, and with it the content and the history, go when the last of them does.
/// Main thread only.
class AnalysisDocumentFactory final {
    struct Passkey {
        explicit Passkey() = default;
    };
    friend class AnalysisDocumentFactoryMap;

public:
    AnalysisDocumentFactory(Passkey, AnalysisDocumentFactoryMap& map,
                            std::shared_ptr<AnalysisContent> content);
    /// Leaves the map, so that the content finds no factory until a document is made again.
    ~AnalysisDocumentFactory();
    AnalysisDocumentFactory(const AnalysisDocumentFactory&) = delete;
    AnalysisDocumentFactory& operator=(const AnalysisDocumentFactory&) = delete;

    const std::shared_ptr<AnalysisContent>& analysisContent() const { return m_analysisContent; }

    /// The content's one history service, made on first use over the content (held weakly);
    /// shared with every interaction service of the content.
    const std::shared_ptr<HistoryServiceImpl>& scopedHistoryService();

    /// A new interaction service over the content with a new information service,
    /// `scopedHistoryService()`, a new metrics calculator and a new tracking converter.
    std::shared_ptr<InteractionService> makeInteractionService();

    /// The main window's view controller: a new interaction service, subscribed once to the
    /// usage reporter, handed with the content to the shell's maker.
    std::unique_ptr<DocumentViewController> makeViewController();

private:
    AnalysisDocumentFactoryMap& m_map;
    std::shared_ptr<AnalysisContent> m_analysisContent;
    std::shared_ptr<HistoryServiceImpl> m_scopedHistoryService;
};

} // namespace pelidor
