#pragma once

#include "annotations/history/HistoryServiceImpl.h"
#include "content/AnalysisContent.h"
#include "support/GlobalQueueImpl.h"
#include "support/MainQueueImpl.h"
#include "workflow/interaction/InteractionServiceImpl.h"

#include <memory>

namespace pelidor::preview {

/// A document's content with the services a window of it uses: the real queues, the history
/// and the interaction service with a real metrics calculator. Lives as long as the panels that
/// borrow its service and queues.
class PreviewDocument final {
public:
    explicit PreviewDocument(std::shared_ptr<AnalysisContent> content);

    AnalysisContent& content() const { return *m_content; }
    InteractionServiceImpl& service() const { return *m_service; }
    HistoryServiceImpl& history() const { return *m_history; }
    MainQueueImpl& mainQueue() { return m_mainQueue; }

private:
    MainQueueImpl m_mainQueue;
    GlobalQueueImpl m_globalQueue;
    std::shared_ptr<AnalysisContent> m_content;
    std::shared_ptr<HistoryServiceImpl> m_history;
    std::shared_ptr<InteractionServiceImpl> m_service;
};

} // namespace pelidor::preview
