#pragma once

#include "annotations/frameworks/FrameworkService.h"

#include "content/AnalysisContent.h"
#include "support/MainQueue.h"

#include <memory>
#include <optional>
#include <string>

namespace pelidor {

/// `FrameworkService` over the frameworks of one document's content, edited in place.
/// `mainQueue` is borrowed and must outlive the service; a notification still queued when the
/// service is gone does nothing.
class FrameworkServiceImpl final : public FrameworkService {
public:
    FrameworkServiceImpl(std::shared_ptr<AnalysisContent> content, MainQueue& mainQueue);
    FrameworkServiceImpl(const FrameworkServiceImpl&) = delete;
    FrameworkServiceImpl& operator=(const FrameworkServiceImpl&) = delete;

    void setFrameworkServiceDelegate(FrameworkServiceDelegate* delegate) override;
    FrameworkServiceDelegate* frameworkServiceDelegate() const override;
    std::vector<FrameworkCellViewModel>
    frameworkCellViewModels(const std::vector<FrameworkPtr>& frameworks) const override;
    void add(FrameworkPtr framework) override;
    void notifyDelegate() override;
    std::vector<std::string>
    frameworkNames(const std::vector<std::string>& entityNames) const override;
    void searchFrameworks(const std::optional<std::string>& searchText) override;
    bool addEntity(const std::string& entity, const std::string& framework) override;
    bool removeEntity(const std::string& entity, const std::string& framework) override;
    bool renameFramework(const std::string& from, const std::string& to) override;
    void removeFramework(const std::string& name) override;
    void setFrameworkOpen(bool open, const std::string& name) override;

    /// The framework whose new-entity row takes the focus; none at first, never cleared.
    const std::optional<std::string>& currentlyEditingFrameworkName() const {
        return m_currentlyEditingFrameworkName;
    }

private:
    FrameworkPtr findFramework(const std::string& name) const;
    /// Takes every framework equal to `framework` out of the list.
    void removeEqual(const Framework& framework);

    std::shared_ptr<AnalysisContent> m_content;
    MainQueue& m_mainQueue;
    FrameworkServiceDelegate* m_delegate = nullptr;
    std::optional<std::string> m_currentlyEditingFrameworkName;
    /// Tells queued notifications whether the service still exists.
    std::shared_ptr<FrameworkServiceImpl*> m_self;
};

} // namespace pelidor
