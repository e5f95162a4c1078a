/*
 * Turns requests and state changes into updates of the panel delegates, which are raw pointers and
 * may be null. The content is held weakly and locked anew where it is needed, so once it is gone
 * requests return early or give empty results. Updates that may start on another thread pass
 * through `onMain`; graph and outline are read only when that work runs, while tag rows and
 * information are computed beforehand and carried along. Metric events and results change the
 * stored model or the calculating flag and end in `updateInformation`, which joins them with the
 * presented nodes.
 */
#include "workflow/interaction/PanelPresenterImpl.h"

#include "content/AnalysisContent.h"
#include "workflow/interaction/IdentifierSet.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>

namespace pelidor {

PanelPresenterImpl::PanelPresenterImpl(std::weak_ptr<AnalysisContent> content, Services services,
                                       ServiceLifetime lifetime)
    : m_content(std::move(content))
    , m_services(services)
    , m_lifetime(std::move(lifetime)) {}

// Delegates.

void PanelPresenterImpl::setProjectStructureServiceDelegate(
    ProjectStructureServiceDelegate* delegate) {
    // Stored first, because on the main thread `sendOutline` runs at once and reads this member.
    // Null detaches the panel and sends nothing; the tag and graph setters work the same way.
    m_projectStructureServiceDelegate = delegate;
    if (delegate)
        sendOutline();
}

void PanelPresenterImpl::setTagServiceDelegate(TagServiceDelegate* delegate) {
    m_tagServiceDelegate = delegate;
    if (delegate)
        sendAllTagCells();
}

void PanelPresenterImpl::setFrameworkServiceDelegate(FrameworkServiceDelegate* delegate) {
    m_frameworkServiceDelegate = delegate;
    // No rows are sent from here; the framework service gets the delegate as well, null included.
    m_services.frameworks.setFrameworkServiceDelegate(delegate);
}

void PanelPresenterImpl::setGraphServiceDelegate(GraphServiceDelegate* delegate) {
    m_graphServiceDelegate = delegate;
    if (delegate)
        sendGraph();
}

void PanelPresenterImpl::setInformationServiceDelegate(InformationServiceDelegate* delegate) {
    // Nothing is sent right away: the panel gets its first content with the next
    // `updateInformation`.
    m_informationServiceDelegate = delegate;
}

// Hand-overs to the panels.

void PanelPresenterImpl::onMain(std::function<void()> work) {
    // Running at once on the main thread keeps the order of the caller's statements, so a
    // `resetCanvasCache` followed by `sendGraph` reaches the canvas in that order and before the
    // caller goes on.
    if (m_services.mainQueue.isMainThread()) {
        work();
        return;
    }
    // The closures capture `this`, which may be gone when the queue reaches them; the lifetime
    // wrapper guards against that.
    m_services.mainQueue.async(m_lifetime.weakly(std::move(work)));
}

void PanelPresenterImpl::sendTagCells(std::vector<TagCellViewModel> rows) {
    onMain([this, rows = std::move(rows)] {
        if (m_tagServiceDelegate)
            m_tagServiceDelegate->update(rows);
    });
}

void PanelPresenterImpl::sendAllTagCells() {
    const auto content = m_content.lock();
    if (content)
        sendTagCells(m_services.tags.tagCellViewModels(content->tags));
}

void PanelPresenterImpl::sendGraph() {
    onMain([this] {
        if (!m_graphServiceDelegate)
            return;
        // Read inside the closure, so a queued call delivers the graph stored when it runs, not
        // the one from when it was requested.
        const auto content = m_content.lock();
        if (content && content->graphViewModel)
            m_graphServiceDelegate->update(*content->graphViewModel);
        else
            m_graphServiceDelegate->update(GraphViewModel());
    });
}

void PanelPresenterImpl::sendOutline() {
    onMain([this] {
        if (!m_projectStructureServiceDelegate)
            return;
        const auto content = m_content.lock();
        auto outline = content ? content->projectStructureViewModel : nullptr;
        if (!outline)
            outline = std::make_shared<OutlineViewModel>(std::vector<OutlineElementPtr>{});
        m_projectStructureServiceDelegate->update(outline);
    });
}

void PanelPresenterImpl::resetCanvasCache() {
    onMain([this] {
        if (m_graphServiceDelegate)
            m_graphServiceDelegate->resetNodeCache();
    });
}

void PanelPresenterImpl::showSelection(const std::vector<NodeViewModelPtr>& nodes) {
    // Calls the delegate directly without `onMain`, hence the restriction to the main thread.
    if (m_graphServiceDelegate)
        m_graphServiceDelegate->show(nodes);
}

// Presenting, searching, menus.

void PanelPresenterImpl::presentNodes(const std::vector<NodeIdentifier>& ids) {
    // Without an outline the request is dropped entirely, and the information panel is not updated
    // either.
    const auto content = m_content.lock();
    if (!content || !content->projectStructureViewModel)
        return;
    const IdentifierSet presented(ids);
    const auto& elements = content->projectStructureViewModel->elementsAsList;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // The elements lie scattered on the heap: asking for them ahead hides the wait.
        if (i + 16 < elements.size())
            __builtin_prefetch(elements[i + 16].get());
        // The name can be fetched only through its element, so it is asked for later. Element 16
        // is requested at i = 0, its name at i = 8, and both are used at i = 16.
        if (i + 8 < elements.size())
            __builtin_prefetch(elements[i + 8]->name.data());
        auto& element = *elements[i];
        // Assigned for each element, so highlights of an earlier selection are cleared in the same
        // pass. The name check comes first because it spares composing the path for elements that
        // can't match.
        element.highlighted =
            presented.mayEnd(element.name) && presented.contains(NodeIdentifier{element.path()});
    }
    // The elements were changed in place, so the outline has to be sent again for the panel to
    // show it.
    sendOutline();
    updateInformation(ids);
}

void PanelPresenterImpl::searchOutline(const std::string& text) {
    // With no filtered outline the panel keeps what it shows.
    auto outline = m_services.projectStructure.filteredOutline(text);
    if (outline && m_projectStructureServiceDelegate)
        m_projectStructureServiceDelegate->update(outline);
}

void PanelPresenterImpl::searchTags(const std::string& text) {
    // An emptied search field shows every tag again.
    sendTagCells(m_services.tags.tagCellViewModels(
        text.empty() ? std::nullopt : std::optional<std::string>(text)));
}

void PanelPresenterImpl::searchFrameworks(const std::string& text) {
    m_services.frameworks.searchFrameworks(text);
}

std::vector<NodeIdentifier> PanelPresenterImpl::presentedNodeIds() const {
    return m_services.information.currentlyPresentedNodeIds();
}

std::vector<std::string> PanelPresenterImpl::presentedNodeNames() const {
    std::vector<std::string> names;
    for (const auto& id : presentedNodeIds())
        names.push_back(id.name());
    return names;
}

TagMenuEntries PanelPresenterImpl::tagMenuEntries(const NodeViewModel& node) const {
    TagMenuEntries entries;
    const auto content = m_content.lock();
    if (!content)
        return entries;
    for (const auto& tag : content->tags) {
        // Tags that came with a framework are not offered.
        if (tag && !tag->createdByFramework)
            entries.offeredTags.push_back(tag->title);
    }
    auto names = presentedNodeNames();
    // The clicked node joins the presented ones: with A and B presented and the menu opened on C,
    // only tags holding all three count as chosen.
    names.push_back(node.title);
    entries.chosenTags = m_services.tags.commonTagNames(names);
    return entries;
}

FrameworkMenuEntries PanelPresenterImpl::frameworkMenuEntries(const NodeIdentifier& id) const {
    FrameworkMenuEntries entries;
    const auto content = m_content.lock();
    if (!content)
        return entries;
    auto ids = presentedNodeIds();
    ids.push_back(id);
    const IdentifierSet chosen(ids);
    std::vector<std::string> titles;
    if (content->graphViewModel) {
        const auto& nodes = content->graphViewModel->nodesAsList;
        // List entries may be null here, unlike in `presentNodes`, so the look-ahead tests them
        // before it reaches through.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // As in presentNodes: the nodes lie scattered on the heap.
            if (i + 16 < nodes.size() && nodes[i + 16])
                __builtin_prefetch(nodes[i + 16].get());
            if (i + 8 < nodes.size() && nodes[i + 8])
                __builtin_prefetch(nodes[i + 8]->id.fullPath.data());
            const auto& node = nodes[i];
            if (!node || !chosen.mayEnd(node->id.fullPath) || !chosen.contains(node->id))
                continue;
            // Once false it stays false: a single chosen node that is not an entity disables the
            // menu for the whole selection.
            entries.isEnabled = entries.isEnabled && node->type == NodeType::entity;
            titles.push_back(node->title);
        }
    }
    for (const auto& framework : content->frameworks) {
        if (framework)
            entries.allNames.push_back(framework->name);
    }
    // The framework service is asked by title, which is why titles were collected from the graph
    // and not just identifiers.
    entries.chosenNames = m_services.frameworks.frameworkNames(titles);
    return entries;
}

void PanelPresenterImpl::setTagOpen(const std::string& name, bool open) {
    m_services.tags.setTagOpen(open, name);
}

void PanelPresenterImpl::setFrameworkOpen(const std::string& name, bool open) {
    m_services.frameworks.setFrameworkOpen(open, name);
}

void PanelPresenterImpl::selectForContextMenu(const NodeViewModelPtr& node) {
    // Only the canvas selection changes; the outline highlights and the information panel stay
    // with the presented nodes.
    auto nodes = m_services.graph.nodes(presentedNodeIds());
    nodes.push_back(node);
    showSelection(nodes);
}

std::pair<std::vector<std::string>, std::vector<std::string>>
PanelPresenterImpl::tagNamesOfPresentedNodes() const {
    auto names = presentedNodeNames();
    auto titles = m_services.tags.commonTagNames(names);
    // Only the titles are sorted, the names keep the order of presentation. Titles that compare
    // equal stay in the order the tag service gave.
    std::stable_sort(titles.begin(), titles.end(), [](const auto& a, const auto& b) {
        return ordalis::canonicalCompare(a, b) < 0;
    });
    return {std::move(names), std::move(titles)};
}

// Metrics and the information panel.

void PanelPresenterImpl::setInformationViewModel(std::optional<InformationViewModel> viewModel) {
    // Stored before the refresh, which reads the model back from the content.
    if (const auto content = m_content.lock())
        content->informationViewModel = std::move(viewModel);
    refreshInformation();
}

void PanelPresenterImpl::storeCalculatedMetrics(const InformationViewModel& calculated) {
    const auto content = m_content.lock();
    // The merged model is built completely from the old one before `setInformationViewModel`
    // replaces it.
    if (content && content->informationViewModel)
        setInformationViewModel(
            InformationViewModel::make(calculated, *content->informationViewModel));
    else
        setInformationViewModel(calculated);
    // Sent after storing, so a receiver that saves the document finds the new metrics in it.
    if (content)
        content->changeSubject().send(ContentChange::metrics);
}

void PanelPresenterImpl::updateInformation(const std::vector<NodeIdentifier>& ids) {
    const auto content = m_content.lock();
    if (!content || !content->informationViewModel)
        return;
    // Computed on the calling thread, with the calculating flag as it is now; the closure carries
    // the finished value. No result means no update, and the panel keeps its last one.
    auto selected = m_services.information.makeSelectedInformation(
        ids, *content->informationViewModel, m_calculatingMetrics);
    if (!selected)
        return;
    onMain([this, selected = std::move(*selected)] {
        if (m_informationServiceDelegate)
            m_informationServiceDelegate->update(selected);
    });
}

void PanelPresenterImpl::refreshInformation() {
    updateInformation(presentedNodeIds());
}

void PanelPresenterImpl::handle(const MetricCalculationEvent& event) {
    switch (event.kind) {
    case MetricCalculationEvent::calculationStarted:
        m_calculatingMetrics = true;
        break;
    case MetricCalculationEvent::calculationEnded:
    case MetricCalculationEvent::calculationFailed:
        m_calculatingMetrics = false;
        break;
    case MetricCalculationEvent::previousMetricsOutdated:
        // An empty model, not none, as `updateInformation` would otherwise return early and leave
        // the outdated numbers on the panel.
        if (const auto content = m_content.lock())
            content->informationViewModel = InformationViewModel{};
        break;
    }
    // Needed even when only the flag changed, because the flag is part of what the panel is given.
    refreshInformation();
}

} // namespace pelidor
