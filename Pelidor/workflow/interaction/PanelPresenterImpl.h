/*
 * Connects the five panel delegates of one interaction service with the services behind the
 * outline, tags, frameworks, graph and information. It owns neither side: the services are
 * references, the panels raw pointers and the content a weak pointer. A panel registers through
 * its setter and has to unset itself before it is destroyed. Panels are called on the main thread,
 * and `onMain` is the way there for work that starts elsewhere.
 */
#pragma once

#include "annotations/frameworks/FrameworkService.h"
#include "annotations/tags/TagService.h"
#include "editing/GraphService.h"
#include "support/MainQueue.h"
#include "workflow/interaction/InformationService.h"
#include "workflow/interaction/PanelPresenter.h"
#include "workflow/interaction/ProjectStructureService.h"
#include "workflow/interaction/ServiceLifetime.h"

#include <functional>
#include <memory>

namespace pelidor {

// A forward declaration is enough here because only a weak pointer to the type is stored; code
// that locks the pointer and uses the content needs the full header.
class AnalysisContent;

/// The panel presenter of one interaction service, over the services it owns.
class PanelPresenterImpl final : public PanelPresenter {
public:
    /// Borrowed; all outlive the presenter (the interaction service owns them and it).
    struct Services {
        // Reference members have to be bound when the struct is made and cannot be rebound.
        // Copying the struct copies the references, not the services.
        ProjectStructureService& projectStructure;
        TagService& tags;
        FrameworkService& frameworks;
        GraphService& graph;
        InformationService& information;
        MainQueue& mainQueue;
    };

    /// The content is held weakly; the document keeps it alive.
    PanelPresenterImpl(std::weak_ptr<AnalysisContent> content, Services services,
                       ServiceLifetime lifetime);

    // The result is null while no panel is registered, and it gives the caller no ownership.
    ProjectStructureServiceDelegate* projectStructureServiceDelegate() const override {
        return m_projectStructureServiceDelegate;
    }
    void setProjectStructureServiceDelegate(ProjectStructureServiceDelegate* delegate) override;
    TagServiceDelegate* tagServiceDelegate() const override { return m_tagServiceDelegate; }
    void setTagServiceDelegate(TagServiceDelegate* delegate) override;
    FrameworkServiceDelegate* frameworkServiceDelegate() const override {
        return m_frameworkServiceDelegate;
    }
    void setFrameworkServiceDelegate(FrameworkServiceDelegate* delegate) override;
    GraphServiceDelegate* graphServiceDelegate() const override { return m_graphServiceDelegate; }
    void setGraphServiceDelegate(GraphServiceDelegate* delegate) override;
    InformationServiceDelegate* informationServiceDelegate() const override {
        return m_informationServiceDelegate;
    }
    void setInformationServiceDelegate(InformationServiceDelegate* delegate) override;

    void sendOutline() override;
    void sendGraph() override;
    void sendTagCells(std::vector<TagCellViewModel> rows) override;
    void sendAllTagCells() override;
    void resetCanvasCache() override;
    void showSelection(const std::vector<NodeViewModelPtr>& nodes) override;

    void presentNodes(const std::vector<NodeIdentifier>& ids) override;
    void searchOutline(const std::string& text) override;
    void searchTags(const std::string& text) override;
    void searchFrameworks(const std::string& text) override;
    TagMenuEntries tagMenuEntries(const NodeViewModel& node) const override;
    FrameworkMenuEntries frameworkMenuEntries(const NodeIdentifier& id) const override;
    void selectForContextMenu(const NodeViewModelPtr& node) override;
    void setTagOpen(const std::string& name, bool open) override;
    void setFrameworkOpen(const std::string& name, bool open) override;
    std::pair<std::vector<std::string>, std::vector<std::string>>
    tagNamesOfPresentedNodes() const override;

    std::vector<NodeIdentifier> presentedNodeIds() const override;
    std::vector<std::string> presentedNodeNames() const override;
    void updateInformation(const std::vector<NodeIdentifier>& ids) override;
    void refreshInformation() override;
    void setInformationViewModel(std::optional<InformationViewModel> viewModel) override;
    void storeCalculatedMetrics(const InformationViewModel& calculated) override;
    void handle(const MetricCalculationEvent& event) override;
    // Reads a plain bool without a lock, so reads and writes must not overlap on different
    // threads.
    bool calculatingMetrics() const override { return m_calculatingMetrics; }

private:
    /// Runs `work` now on the main thread, else later there while the service exists.
    void onMain(std::function<void()> work);

    // Has to be locked for each use, with a null result handled, because the document may already
    // have released the content.
    std::weak_ptr<AnalysisContent> m_content;
    // An owner that keeps the services and this presenter as members has to declare the presenter
    // last: members are destroyed in reverse order, and these references must not outlive their
    // targets.
    Services m_services;
    // Holds the interaction service weakly. A strong pointer would form a cycle, since that
    // service owns this presenter.
    ServiceLifetime m_lifetime;
    bool m_calculatingMetrics = false;
    // Like the four pointers below, null until set and never deleted through this class.
    FrameworkServiceDelegate* m_frameworkServiceDelegate = nullptr;
    ProjectStructureServiceDelegate* m_projectStructureServiceDelegate = nullptr;
    TagServiceDelegate* m_tagServiceDelegate = nullptr;
    GraphServiceDelegate* m_graphServiceDelegate = nullptr;
    InformationServiceDelegate* m_informationServiceDelegate = nullptr;
};

} // namespace pelidor
