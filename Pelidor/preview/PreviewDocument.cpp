/*
 * Wires one document's content to its history, metrics calculator and interaction service, all
 * sharing the same two queues.
 */
#include "PreviewDocument.h"

#include "metrics/calculator/MetricsCalculatorImpl.h"
#include "workflow/interaction/InformationServiceImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

namespace pelidor::preview {

// The history needs the content and the main queue, so both have to stay declared before it in the
// class.
PreviewDocument::PreviewDocument(std::shared_ptr<AnalysisContent> content)
    : m_content(std::move(content))
    , m_history(std::make_shared<HistoryServiceImpl>(m_content, m_mainQueue)) {
    m_service = InteractionServiceImpl::make(
        {m_content, std::make_unique<InformationServiceImpl>(), m_history,
         std::make_unique<MetricsCalculatorImpl>(m_globalQueue),
         std::make_unique<TrackingDataConverterImpl>(), &m_mainQueue, &m_globalQueue});
}

} // namespace pelidor::preview
