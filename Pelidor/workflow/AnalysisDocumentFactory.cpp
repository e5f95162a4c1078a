#include "workflow/AnalysisDocumentFactory.h"

#include "workflow/AnalysisDocumentFactoryMap.h"

#include <cassert>
#include <utility>

namespace pelidor {

AnalysisDocumentFactory::AnalysisDocumentFactory(Passkey, AnalysisDocumentFactoryMap& map,
                                                 std::shared_ptr<AnalysisContent> content)
    : m_map(map)
    , m_analysisContent(std::move(content)) {}

AnalysisDocumentFactory::~AnalysisDocumentFactory() {
    m_map.remove(m_analysisContent.get(), this);
}

const std::shared_ptr<HistoryServiceImpl>& AnalysisDocumentFactory::scopedHistoryService() {
    if (!m_scopedHistoryService) {
        m_scopedHistoryService =
            std::make_shared<HistoryServiceImpl>(m_analysisContent, *m_map.services().mainQueue);
    }
    return m_scopedHistoryService;
}

std::shared_ptr<InteractionService> AnalysisDocumentFactory::makeInteractionService() {
    return m_map.services().makeInteractionService(m_analysisContent, scopedHistoryService());
}

std::unique_ptr<DocumentViewController> AnalysisDocumentFactory::makeViewController() {
    std::shared_ptr<InteractionService> service = makeInteractionService();
    assert(service != nullptr);
    m_map.services().metricsTracking->subscribe(*service);
    return m_map.services().makeViewController(m_analysisContent, std::move(service));
}

} // namespace pelidor
