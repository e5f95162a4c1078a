#pragma once

#include "content/AnalysisContent.h"
#include "workflow/document/AnalysisDocumentFactory.h"
#include "workflow/document/AnalysisDocumentServices.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace pelidor {

/// The process's map from content objects (by identity) to their factories, so that every
/// piece of code holding a content reaches the same factory and history. It does not own the
/// factories: an entry lasts while some document holds its factory. Made once by the
/// composition root; outlives every factory. Main thread only, no lock.
class AnalysisDocumentFactoryMap final {
public:
    /// Every service is required (asserted).
    explicit AnalysisDocumentFactoryMap(AnalysisDocumentServices services);
    AnalysisDocumentFactoryMap(const AnalysisDocumentFactoryMap&) = delete;
    AnalysisDocumentFactoryMap& operator=(const AnalysisDocumentFactoryMap&) = delete;

    /// The factory registered for `content`, or a new one registered now. `content` is required.
    std::shared_ptr<AnalysisDocumentFactory> factory(const std::shared_ptr<AnalysisContent>& content);

    /// The contents that have a factory now.
    std::size_t size() const { return m_factories.size(); }

    const AnalysisDocumentServices& services() const { return m_services; }

private:
    friend class AnalysisDocumentFactory;
    void remove(const AnalysisContent* content, const AnalysisDocumentFactory* factory);

    AnalysisDocumentServices m_services;
    std::unordered_map<const AnalysisContent*, std::weak_ptr<AnalysisDocumentFactory>> m_factories;
};

} // namespace pelidor
