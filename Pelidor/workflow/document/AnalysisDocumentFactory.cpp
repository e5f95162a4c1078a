/*
 * Builds the services around one content object, taking what they need from the map the factory
 * was made by. Making a view controller makes a new interaction service, which in turn asks for
 * the history service, so windows over the same content have separate services but one undo
 * history. The map is held by reference and is used up to the destructor.
 */
#include "workflow/document/AnalysisDocumentFactory.h"

#include "metrics/calculator/MetricsCalculatorImpl.h"
#include "workflow/document/AnalysisDocumentFactoryMap.h"
#include "workflow/interaction/InformationServiceImpl.h"
#include "workflow/interaction/InteractionServiceImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include <cassert>
#include <utility>

namespace pelidor {

AnalysisDocumentFactory::AnalysisDocumentFactory(Passkey, AnalysisDocumentFactoryMap& map,
                                                 std::shared_ptr<AnalysisContent> content)
    : m_map(map)
    , m_analysisContent(std::move(content)) {}

AnalysisDocumentFactory::~AnalysisDocumentFactory() {
    // Members are destroyed after this body, so the content is still alive here and its address
    // cannot yet belong to another content in the map.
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
    // The same object for each service made here, whereas the three made with `make_unique` belong
    // to this service alone.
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
    // Must come before the return, which moves `service` away and leaves it null.
    m_map.services().metricsTracking->subscribe(service->trackableEventSubject());
    return m_map.services().makeViewController(m_analysisContent, std::move(service));
}

} // namespace pelidor
