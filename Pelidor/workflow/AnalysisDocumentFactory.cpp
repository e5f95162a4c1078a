/*
 * Wires up what one document's window needs: an interaction service over the document's content,
 * then a view controller that gets both. The history service is made on first demand and kept, so
 * interaction services made by the same factory share one history, while each gets its own
 * information service, metrics calculator and tracking converter. The queues, the workflow factory
 * and the metrics tracking come from the map's services.
 */
#include "workflow/AnalysisDocumentFactory.h"

#include "metrics/MetricsCalculatorImpl.h"
#include "workflow/AnalysisDocumentFactoryMap.h"
#include "workflow/InformationServiceImpl.h"
#include "workflow/InteractionServiceImpl.h"
#include "workflow/TrackingDataConverterImpl.h"

#include <cassert>
#include <utility>

namespace pelidor {

AnalysisDocumentFactory::AnalysisDocumentFactory(Passkey, AnalysisDocumentFactoryMap& map,
                                                 std::shared_ptr<AnalysisContent> content)
    : m_map(map)
    , m_analysisContent(std::move(content)) {}

AnalysisDocumentFactory::~AnalysisDocumentFactory() {
    // The content is still held here, so the address that goes to the map cannot yet have been
    // reused for another content.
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
    const AnalysisDocumentServices& services = m_map.services();
    InteractionServiceImpl::Dependencies dependencies;
    dependencies.content = m_analysisContent;
    dependencies.informationService = std::make_unique<InformationServiceImpl>();
    dependencies.historyService = scopedHistoryService();
    dependencies.metricsCalculator = std::make_unique<MetricsCalculatorImpl>(*services.globalQueue);
    dependencies.trackingDataConverter = std::make_unique<TrackingDataConverterImpl>();
    dependencies.mainQueue = services.mainQueue;
    dependencies.globalQueue = services.globalQueue;
    dependencies.workflowFactory = services.workflowFactory;
    return InteractionServiceImpl::make(std::move(dependencies));
}

std::unique_ptr<DocumentViewController> AnalysisDocumentFactory::makeViewController() {
    std::shared_ptr<InteractionService> service = makeInteractionService();
    assert(service != nullptr);
    // Subscribing has to come first: the next statement moves `service` into the view controller
    // and leaves this pointer empty.
    m_map.services().metricsTracking->subscribe(*service);
    return m_map.services().makeViewController(m_analysisContent, std::move(service));
}

} // namespace pelidor
