#pragma once

#include "annotations/frameworks/FrameworkServiceDelegate.h"
#include "annotations/tags/TagCellViewModel.h"
#include "graph/model/NodeIdentifier.h"
#include "graph/model/NodeViewModel.h"
#include "metrics/calculator/MetricCalculationEvent.h"
#include "metrics/records/InformationViewModel.h"
#include "workflow/interaction/FrameworkMenuEntries.h"
#include "workflow/interaction/GraphServiceDelegate.h"
#include "workflow/interaction/InformationServiceDelegate.h"
#include "workflow/interaction/ProjectStructureServiceDelegate.h"
#include "workflow/interaction/TagMenuEntries.h"
#include "workflow/interaction/TagServiceDelegate.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pelidor {

/// What the panels of one document window are shown: it holds their five delegates, hands them
/// complete fresh view models, answers the presenting, searching and context-menu requests and
/// keeps the information panel up to date with the stored metrics. Nothing here is recorded.
///
/// Main thread, except the `send...` hand-overs, `resetCanvasCache` and `updateInformation`,
/// which reach a delegate on the main thread (queued when called elsewhere, and then only
/// while the interaction service exists) and read it when they get there.
class PanelPresenter {
public:
    virtual ~PanelPresenter() = default;

    // The delegates; not owned. Setting one hands it the current state, as
    // `InteractionService` says.
    virtual ProjectStructureServiceDelegate* projectStructureServiceDelegate() const = 0;
    virtual void setProjectStructureServiceDelegate(ProjectStructureServiceDelegate* delegate) = 0;
    virtual TagServiceDelegate* tagServiceDelegate() const = 0;
    virtual void setTagServiceDelegate(TagServiceDelegate* delegate) = 0;
    virtual FrameworkServiceDelegate* frameworkServiceDelegate() const = 0;
    virtual void setFrameworkServiceDelegate(FrameworkServiceDelegate* delegate) = 0;
    virtual GraphServiceDelegate* graphServiceDelegate() const = 0;
    virtual void setGraphServiceDelegate(GraphServiceDelegate* delegate) = 0;
    virtual InformationServiceDelegate* informationServiceDelegate() const = 0;
    virtual void setInformationServiceDelegate(InformationServiceDelegate* delegate) = 0;

    // Hand-overs of the content's state; an absent outline or graph goes as an empty one.
    virtual void sendOutline() = 0;
    virtual void sendGraph() = 0;
    virtual void sendTagCells(std::vector<TagCellViewModel> rows) = 0;
    /// The rows of every tag of the content.
    virtual void sendAllTagCells() = 0;
    virtual void resetCanvasCache() = 0;
    /// The canvas shows `nodes` as selected. Main thread.
    virtual void showSelection(const std::vector<NodeViewModelPtr>& nodes) = 0;

    // Requests of the panels (`InteractionService`).
    virtual void presentNodes(const std::vector<NodeIdentifier>& ids) = 0;
    virtual void searchOutline(const std::string& text) = 0;
    virtual void searchTags(const std::string& text) = 0;
    virtual void searchFrameworks(const std::string& text) = 0;
    virtual TagMenuEntries tagMenuEntries(const NodeViewModel& node) const = 0;
    virtual FrameworkMenuEntries frameworkMenuEntries(const NodeIdentifier& id) const = 0;
    virtual void selectForContextMenu(const NodeViewModelPtr& node) = 0;
    virtual void setTagOpen(const std::string& name, bool open) = 0;
    virtual void setFrameworkOpen(const std::string& name, bool open) = 0;
    /// The names of the presented nodes and the titles of the tags holding all of them, sorted
    /// (`InformationPanelTagService`).
    virtual std::pair<std::vector<std::string>, std::vector<std::string>>
    tagNamesOfPresentedNodes() const = 0;

    // The information panel.
    /// The nodes the information panel presents now.
    virtual std::vector<NodeIdentifier> presentedNodeIds() const = 0;
    /// Their names (`NodeIdentifier::name`), in the same order.
    virtual std::vector<std::string> presentedNodeNames() const = 0;
    /// Refreshes the information panel for `ids` from the stored metrics; nothing without them.
    virtual void updateInformation(const std::vector<NodeIdentifier>& ids) = 0;
    /// `updateInformation` for the presented nodes.
    virtual void refreshInformation() = 0;
    /// Stores the metrics (none: none stored) and refreshes the panel for the presented nodes.
    virtual void setInformationViewModel(std::optional<InformationViewModel> viewModel) = 0;
    /// Folds `calculated` into the stored metrics (or stores it when none are), refreshes the
    /// panel and tells the document that its metrics changed.
    virtual void storeCalculatedMetrics(const InformationViewModel& calculated) = 0;
    /// A calculator event: the panel's calculating flag (a failed calculation has ended too), an
    /// emptied store when outdated, and a refresh.
    virtual void handle(const MetricCalculationEvent& event) = 0;
    /// Whether a calculation runs, between the calculator's start and its end or failure.
    virtual bool calculatingMetrics() const = 0;
};

} // namespace pelidor
