/*
 * Finds or makes the factory of a content, keyed by the content's address and held weakly. The
 * factory's destructor calls back into `remove`, which drops the entry. The raw key cannot dangle
 * meanwhile, as a factory holds its content strongly.
 */
#include "workflow/document/AnalysisDocumentFactoryMap.h"

#include <cassert>
#include <utility>

namespace pelidor {

AnalysisDocumentFactoryMap::AnalysisDocumentFactoryMap(AnalysisDocumentServices services)
    : m_services(std::move(services)) {
    assert(m_services.mainQueue && m_services.globalQueue &&
           m_services.metricsTracking && m_services.makeViewController);
}

std::shared_ptr<AnalysisDocumentFactory>
AnalysisDocumentFactoryMap::factory(const std::shared_ptr<AnalysisContent>& content) {
    assert(content != nullptr);
    // For a content not yet known this inserts an empty pointer, so a missing and an expired entry
    // both fail `lock` and lead to a new factory.
    std::weak_ptr<AnalysisDocumentFactory>& entry = m_factories[content.get()];
    if (std::shared_ptr<AnalysisDocumentFactory> existing = entry.lock())
        return existing;
    auto made = std::make_shared<AnalysisDocumentFactory>(AnalysisDocumentFactory::Passkey(),
                                                          *this, content);
    entry = made;
    return made;
}

void AnalysisDocumentFactoryMap::remove(const AnalysisContent* content,
                                        const AnalysisDocumentFactory* factory) {
    // A content whose factory went and came back has a newer entry: leave that one.
    const auto found = m_factories.find(content);
    if (found == m_factories.end())
        return;
    const std::shared_ptr<AnalysisDocumentFactory> current = found->second.lock();
    // A factory being destroyed has already expired, so its own entry locks to null.
    if (!current || current.get() == factory)
        m_factories.erase(found);
}

} // namespace pelidor
