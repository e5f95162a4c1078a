#include "workflow/interaction/InteractionServiceImpl.h"

#include "annotations/frameworks/FrameworkServiceImpl.h"
#include "annotations/tags/TagServiceImpl.h"
#include "content/AnalysisContent.h"
#include "editing/GraphServiceImpl.h"
#include "workflow/interaction/IdentifierSet.h"
#include "workflow/interaction/ProjectStructureServiceImpl.h"

#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/RemovingDuplicates.h>

#include <QString>

#include <algorithm>
#include <cassert>

namespace pelidor {

std::shared_ptr<InteractionServiceImpl> InteractionServiceImpl::make(Dependencies dependencies) {
    auto service = std::make_shared<InteractionServiceImpl>(Passkey(), std::move(dependencies));
    std::weak_ptr<InteractionServiceImpl> weak = service;
    MainQueue& mainQueue = service->m_mainQueue;
    // The calculator sends on its work thread; the content and the panels are the main
    // thread's.
    service->m_subscriptions.push_back(service->m_metricsCalculator->calculatedMetrics().sink(
        [weak, &mainQueue](const InformationViewModel& calculated) {
            mainQueue.async([weak, calculated] {
                const auto self = weak.lock();
                if (!self)
                    return;
                self->setInformationViewModel(self->mergeCalculatedMetrics(calculated));
                if (const auto content = self->m_content.lock())
                    content->changeSubject().send(ContentChange::metrics);
            });
        }));
    service->m_subscriptions.push_back(
        service->m_metricsCalculator->metricsCalculationEvents().sink(
            [weak, &mainQueue](const MetricCalculationEvent& event) {
                mainQueue.async([weak, event] {
                    if (auto self = weak.lock())
                        self->handle(event);
                });
            }));
    return service;
}

InteractionServiceImpl::InteractionServiceImpl(Passkey, Dependencies dependencies)
    : m_projectStructureService(std::make_unique<ProjectStructureServiceImpl>(dependencies.content))
    , m_tagService(std::make_unique<TagServiceImpl>(dependencies.content))
    , m_frameworkService(
          std::make_unique<FrameworkServiceImpl>(dependencies.content, *dependencies.mainQueue))
    , m_historyService(std::move(dependencies.historyService))
    , m_graphService(std::make_unique<GraphServiceImpl>(dependencies.content))
    , m_informationService(std::move(dependencies.informationService))
    , m_metricsCalculator(std::move(dependencies.metricsCalculator))
    , m_content(dependencies.content)
    , m_trackingDataConverter(std::move(dependencies.trackingDataConverter))
    , m_workflowFactory(dependencies.workflowFactory)
    , m_mainQueue(*dependencies.mainQueue)
    , m_globalQueue(*dependencies.globalQueue) {
    assert(dependencies.content && m_historyService && m_informationService &&
           m_metricsCalculator && m_trackingDataConverter);
}

// Delegates.

void InteractionServiceImpl::setProjectStructureServiceDelegate(
    ProjectStructureServiceDelegate* delegate) {
    m_projectStructureServiceDelegate = delegate;
    if (delegate)
        sendOutline();
}

void InteractionServiceImpl::setTagServiceDelegate(TagServiceDelegate* delegate) {
    m_tagServiceDelegate = delegate;
    if (delegate)
        sendAllTagCells();
}

void InteractionServiceImpl::setFrameworkServiceDelegate(FrameworkServiceDelegate* delegate) {
    m_frameworkServiceDelegate = delegate;
    m_frameworkService->setFrameworkServiceDelegate(delegate);
}

void InteractionServiceImpl::setGraphServiceDelegate(GraphServiceDelegate* delegate) {
    m_graphServiceDelegate = delegate;
    if (delegate)
        sendGraph();
}

void InteractionServiceImpl::setInformationServiceDelegate(InformationServiceDelegate* delegate) {
    m_informationServiceDelegate = delegate;
}

// Hand-overs to the panels.

void InteractionServiceImpl::onMain(Work work) {
    if (m_mainQueue.isMainThread()) {
        work(*this);
        return;
    }
    m_mainQueue.async(weakly(std::move(work)));
}

std::function<void()> InteractionServiceImpl::weakly(Work work) {
    return [weak = weak_from_this(), work = std::move(work)] {
        if (auto self = weak.lock())
            work(*self);
    };
}

void InteractionServiceImpl::sendTagCells(std::vector<TagCellViewModel> rows) {
    onMain([rows = std::move(rows)](InteractionServiceImpl& self) {
        if (self.m_tagServiceDelegate)
            self.m_tagServiceDelegate->update(rows);
    });
}

void InteractionServiceImpl::sendAllTagCells() {
    const auto content = m_content.lock();
    if (content)
        sendTagCells(m_tagService->tagCellViewModels(content->tags));
}

void InteractionServiceImpl::sendGraph() {
    onMain([](InteractionServiceImpl& self) {
        if (!self.m_graphServiceDelegate)
            return;
        const auto content = self.m_content.lock();
        if (content && content->graphViewModel)
            self.m_graphServiceDelegate->update(*content->graphViewModel);
        else
            self.m_graphServiceDelegate->update(GraphViewModel());
    });
}

void InteractionServiceImpl::sendOutline() {
    onMain([](InteractionServiceImpl& self) {
        if (!self.m_projectStructureServiceDelegate)
            return;
        const auto content = self.m_content.lock();
        auto outline = content ? content->projectStructureViewModel : nullptr;
        if (!outline)
            outline = std::make_shared<OutlineViewModel>(std::vector<OutlineElementPtr>{});
        self.m_projectStructureServiceDelegate->update(outline);
    });
}

void InteractionServiceImpl::resetCanvasCache() {
    onMain([](InteractionServiceImpl& self) {
        if (self.m_graphServiceDelegate)
            self.m_graphServiceDelegate->resetNodeCache();
    });
}

void InteractionServiceImpl::recalculateCompletely() {
    const auto content = m_content.lock();
    if (content && content->graphViewModel)
        m_metricsCalculator->calculate(MetricCalculationType::complete, *content->graphViewModel);
    else
        m_metricsCalculator->calculate(MetricCalculationType::complete, GraphViewModel());
}

// Presenting, searching, menus.

void InteractionServiceImpl::presentNodes(const std::vector<NodeIdentifier>& ids) {
    const auto content = m_content.lock();
    if (!content || !content->projectStructureViewModel)
        return;
    const IdentifierSet presented(ids);
    const auto& elements = content->projectStructureViewModel->elementsAsList;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // The elements lie scattered on the heap: asking for them ahead hides the wait.
        if (i + 16 < elements.size())
            __builtin_prefetch(elements[i + 16].get());
        if (i + 8 < elements.size())
            __builtin_prefetch(elements[i + 8]->name.data());
        auto& element = *elements[i];
        element.highlighted =
            presented.mayEnd(element.name) && presented.contains(NodeIdentifier{element.path()});
    }
    sendOutline();
    updateInformation(ids);
}

void InteractionServiceImpl::searchOutline(const std::string& text) {
    auto outline = m_projectStructureService->filteredOutline(text);
    if (outline && m_projectStructureServiceDelegate)
        m_projectStructureServiceDelegate->update(outline);
}

void InteractionServiceImpl::searchTags(const std::string& text) {
    // An emptied search field shows every tag again.
    sendTagCells(m_tagService->tagCellViewModels(
        text.empty() ? std::nullopt : std::optional<std::string>(text)));
}

void InteractionServiceImpl::searchFrameworks(const std::string& text) {
    m_frameworkService->searchFrameworks(text);
}

std::vector<NodeIdentifier> InteractionServiceImpl::presentedNodeIds() const {
    return m_informationService->currentlyPresentedNodeIds();
}

const Tag* InteractionServiceImpl::firstTag(const std::string& title) const {
    const auto content = m_content.lock();
    if (!content)
        return nullptr;
    for (const auto& tag : content->tags) {
        if (tag && ordalis::canonicalEquals(tag->title, title))
            return tag.get();
    }
    return nullptr;
}

TagMenuEntries InteractionServiceImpl::tagMenuEntries(const NodeViewModel& node) const {
    TagMenuEntries entries;
    const auto content = m_content.lock();
    if (!content)
        return entries;
    for (const auto& tag : content->tags) {
        if (tag && !tag->createdByFramework)
            entries.offeredTags.push_back(tag->title);
    }
    std::vector<std::string> names;
    for (const auto& id : presentedNodeIds())
        names.push_back(id.name());
    names.push_back(node.title);
    entries.chosenTags = m_tagService->commonTagNames(names);
    return entries;
}

FrameworkMenuEntries InteractionServiceImpl::frameworkMenuEntries(const NodeIdentifier& id) const {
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
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // As in presentNodes: the nodes lie scattered on the heap.
            if (i + 16 < nodes.size() && nodes[i + 16])
                __builtin_prefetch(nodes[i + 16].get());
            if (i + 8 < nodes.size() && nodes[i + 8])
                __builtin_prefetch(nodes[i + 8]->id.fullPath.data());
            const auto& node = nodes[i];
            if (!node || !chosen.mayEnd(node->id.fullPath) || !chosen.contains(node->id))
                continue;
            entries.isEnabled = entries.isEnabled && node->type == NodeType::entity;
            titles.push_back(node->title);
        }
    }
    for (const auto& framework : content->frameworks) {
        if (framework)
            entries.allNames.push_back(framework->name);
    }
    entries.chosenNames = m_frameworkService->frameworkNames(titles);
    return entries;
}

void InteractionServiceImpl::setTagOpen(const std::string& name, bool open) {
    m_tagService->setTagOpen(open, name);
}

void InteractionServiceImpl::setFrameworkOpen(const std::string& name, bool open) {
    m_frameworkService->setFrameworkOpen(open, name);
}

void InteractionServiceImpl::selectForContextMenu(const NodeViewModelPtr& node) {
    auto nodes = m_graphService->nodes(presentedNodeIds());
    nodes.push_back(node);
    if (m_graphServiceDelegate)
        m_graphServiceDelegate->show(nodes);
}

// Metrics and the information panel.

std::optional<InformationViewModel> InteractionServiceImpl::informationViewModel() const {
    const auto content = m_content.lock();
    return content ? content->informationViewModel : std::nullopt;
}

void InteractionServiceImpl::setInformationViewModel(
    std::optional<InformationViewModel> viewModel) {
    if (const auto content = m_content.lock())
        content->informationViewModel = std::move(viewModel);
    updateInformation(presentedNodeIds());
}

void InteractionServiceImpl::updateInformation(const std::vector<NodeIdentifier>& ids) {
    const auto content = m_content.lock();
    if (!content || !content->informationViewModel)
        return;
    auto selected = m_informationService->makeSelectedInformation(
        ids, *content->informationViewModel, m_calculatingMetrics);
    if (!selected)
        return;
    onMain([selected = std::move(*selected)](InteractionServiceImpl& self) {
        if (self.m_informationServiceDelegate)
            self.m_informationServiceDelegate->update(selected);
    });
}

InformationViewModel
InteractionServiceImpl::mergeCalculatedMetrics(const InformationViewModel& calculated) const {
    const auto content = m_content.lock();
    if (content && content->informationViewModel)
        return InformationViewModel::make(calculated, *content->informationViewModel);
    return calculated;
}

void InteractionServiceImpl::handle(MetricCalculationEvent event) {
    switch (event) {
    case MetricCalculationEvent::calculationStarted:
        m_calculatingMetrics = true;
        updateInformation(presentedNodeIds());
        break;
    case MetricCalculationEvent::calculationEnded:
        m_calculatingMetrics = false;
        updateInformation(presentedNodeIds());
        if (m_analysisInProgress && m_metricsPhase)
            m_globalQueue.async(QualityOfService::userInitiated, m_metricsPhase);
        break;
    case MetricCalculationEvent::previousMetricsOutdated:
        if (const auto content = m_content.lock())
            content->informationViewModel = InformationViewModel{};
        updateInformation(presentedNodeIds());
        break;
    }
}

// The information panel's tag section.

std::pair<std::vector<std::string>, std::vector<std::string>>
InteractionServiceImpl::tagNamesOfPresentedNodes() const {
    std::vector<std::string> names;
    for (const auto& id : presentedNodeIds())
        names.push_back(id.name());
    auto titles = m_tagService->commonTagNames(names);
    std::stable_sort(titles.begin(), titles.end(), [](const auto& a, const auto& b) {
        return ordalis::canonicalCompare(a, b) < 0;
    });
    return {std::move(names), std::move(titles)};
}

void InteractionServiceImpl::addPresentedNodes(const std::vector<std::string>& names,
                                               const std::string& tagName) {
    if (QString::fromStdString(tagName).trimmed().isEmpty())
        return;
    const auto content = m_content.lock();
    if (!content)
        return;
    const bool userTagExists =
        std::any_of(content->tags.begin(), content->tags.end(), [&](const TagPtr& tag) {
            return tag && !tag->createdByFramework && ordalis::canonicalEquals(tag->title, tagName);
        });
    if (!userTagExists)
        addTag(tagName);
    const Tag* tag = firstTag(tagName);
    addTaggedElements(names, tagName, tag ? tag->isVisible : false);
}

void InteractionServiceImpl::removePresentedNodes(const std::vector<std::string>& names,
                                                  const std::string& tagName) {
    const Tag* tag = firstTag(tagName);
    deleteTaggedElements(names, tagName, tag ? tag->isVisible : false);
}

} // namespace pelidor
