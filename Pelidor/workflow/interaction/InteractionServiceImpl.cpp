/*
 * Acts as the single front of one analysis document: it holds the services, wires three
 * collaborators over them, and passes each request to one of the three. Runs go to the analysis
 * runner, undoable edits to the edit recorder, and delegates, searches and panel state to the
 * panel presenter. Construction has two stages, so a request is valid only on an object that came
 * out of make. Calculator results take the other direction: they arrive through two subscriptions,
 * hop to the main queue, and then reach the presenter and, when a calculation ends or fails, the
 * runner.
 */
#include "workflow/interaction/InteractionServiceImpl.h"

#include "annotations/frameworks/FrameworkServiceImpl.h"
#include "annotations/tags/TagServiceImpl.h"
#include "content/AnalysisContent.h"
#include "editing/GraphServiceImpl.h"
#include "workflow/interaction/AnalysisRunnerImpl.h"
#include "workflow/interaction/EditRecorderImpl.h"
#include "workflow/interaction/PanelPresenterImpl.h"
#include "workflow/interaction/ProjectStructureServiceImpl.h"

#include <cassert>

namespace pelidor {

// Construction is split because shared_from_this works only once a shared_ptr owns the object,
// which is not yet so inside the constructor. The collaborators are therefore made in a second
// step, before the pointer is handed out. Passkey is a private type, so the constructor can be
// public for make_shared while outside code cannot name the key.
std::shared_ptr<InteractionServiceImpl> InteractionServiceImpl::make(Dependencies dependencies) {
    auto service = std::make_shared<InteractionServiceImpl>(Passkey(), std::move(dependencies));
    service->makeCollaborators();
    return service;
}

// The queues are dereferenced in the initializer list, before the body runs, so both pointers must
// be non-null on entry. The content is passed on without a move because several initializers and
// the assert read it; the service itself keeps just a weak reference in m_content.
InteractionServiceImpl::InteractionServiceImpl(Passkey, Dependencies dependencies)
    : m_projectStructureService(std::make_unique<ProjectStructureServiceImpl>(dependencies.content))
    , m_tagService(std::make_unique<TagServiceImpl>(dependencies.content))
    , m_frameworkService(
          std::make_unique<FrameworkServiceImpl>(dependencies.content, *dependencies.mainQueue))
    , m_historyService(std::move(dependencies.historyService))
    , m_graphService(std::make_unique<GraphServiceImpl>(dependencies.content))
    , m_informationService(std::move(dependencies.informationService))
    , m_metricsCalculator(std::move(dependencies.metricsCalculator))
    , m_trackingDataConverter(std::move(dependencies.trackingDataConverter))
    , m_content(dependencies.content)
    , m_mainQueue(*dependencies.mainQueue)
    , m_globalQueue(*dependencies.globalQueue)
    , m_workflowFactory(dependencies.workflowFactory) {
    // The moved dependencies are checked through the members, since a moved-from unique_ptr or
    // shared_ptr parameter is null by now. The content was not moved, so the parameter can still
    // be tested directly.
    assert(dependencies.content && m_historyService && m_informationService &&
           m_metricsCalculator && m_trackingDataConverter);
}

// Must run once, after a shared_ptr owns the service. The order follows who borrows whom: the
// presenter needs services alone, the recorder also needs the presenter, and the runner needs
// both.
void InteractionServiceImpl::makeCollaborators() {
    // The temporary from shared_from_this ends with this statement, leaving a weak reference. A
    // strong one stored in the collaborators would form a cycle, as the service owns them, and it
    // would never be destroyed.
    const ServiceLifetime lifetime{std::weak_ptr<InteractionService>(shared_from_this())};
    auto panels = std::make_unique<PanelPresenterImpl>(
        m_content,
        PanelPresenterImpl::Services{*m_projectStructureService, *m_tagService, *m_frameworkService,
                                     *m_graphService, *m_informationService, m_mainQueue},
        lifetime);
    // The history service is handed to the recorder and not to the presenter or the runner, so a
    // new undoable action belongs behind the recorder.
    auto edits = std::make_unique<EditRecorderImpl>(
        m_content,
        EditRecorderImpl::Services{*m_projectStructureService, *m_tagService, *m_frameworkService,
                                   *m_graphService, *m_historyService, *m_metricsCalculator,
                                   *panels},
        lifetime);
    // The runner is the one collaborator given both queues and the workflow factory, which is
    // passed as a pointer because it may be null. As it borrows the other two, its member is
    // declared after theirs and is destroyed before them.
    m_analysisRunner = std::make_unique<AnalysisRunnerImpl>(
        m_content,
        AnalysisRunnerImpl::Services{*m_projectStructureService, *m_graphService,
                                     *m_metricsCalculator, *m_trackingDataConverter, *panels,
                                     *edits, m_mainQueue, m_globalQueue, m_workflowFactory},
        lifetime);
    // Moving a unique_ptr changes the owner and not the address, so the references to the
    // presenter and the recorder taken above stay valid.
    m_panelPresenter = std::move(panels);
    m_editRecorder = std::move(edits);

    // The calculator sends on its work thread; the content and the panels are the main
    // thread's.
    m_subscriptions.push_back(m_metricsCalculator->calculatedMetrics().sink(
        [this, lifetime, &mainQueue = m_mainQueue](const InformationViewModel& calculated) {
            // The metrics are captured by value because the queued closure runs after the sink's
            // reference argument may be gone. The sink uses its own reference to the queue, and
            // dereferences the service only inside the closure wrapped by weakly, which does
            // nothing once the service is gone.
            mainQueue.async(lifetime.weakly(
                [this, calculated] { m_panelPresenter->storeCalculatedMetrics(calculated); }));
        }));
    // Events take the same weakly guarded hop as the metrics, so the runner learns of an ended or
    // failed calculation on the main thread.
    m_subscriptions.push_back(m_metricsCalculator->metricsCalculationEvents().sink(
        [this, lifetime, &mainQueue = m_mainQueue](const MetricCalculationEvent& event) {
            // The presenter handles an event before the runner reacts to it, so the panels are up
            // to date when the run goes on. An event of a kind other than ended or failed stops at
            // the presenter.
            mainQueue.async(lifetime.weakly([this, event] {
                m_panelPresenter->handle(event);
                if (event.kind == MetricCalculationEvent::calculationEnded)
                    m_analysisRunner->calculationEnded();
                else if (event.kind == MetricCalculationEvent::calculationFailed)
                    m_analysisRunner->calculationFailed(event.reason);
            }));
        }));
}

// The run.

ordalis::Subject<LoadingStep>& InteractionServiceImpl::loadingStateSubject() {
    return m_analysisRunner->loadingStateSubject();
}

ordalis::Subject<std::shared_ptr<const TrackableEvent>>&
InteractionServiceImpl::trackableEventSubject() {
    return m_analysisRunner->trackableEventSubject();
}

void InteractionServiceImpl::startAnalysis() {
    m_analysisRunner->startAnalysis();
}

void InteractionServiceImpl::continueAnalysis() {
    m_analysisRunner->continueAnalysis();
}

void InteractionServiceImpl::startDemoAnalysis() {
    m_analysisRunner->startDemoAnalysis();
}

void InteractionServiceImpl::refreshTags() {
    // Refreshing tags is served by the recorder although it sits among the run requests. The
    // thread check is active just in builds with asserts enabled.
    assert(m_mainQueue.isMainThread());
    m_editRecorder->refreshTags();
}

void InteractionServiceImpl::resumeDocument() {
    m_analysisRunner->resumeDocument();
}

// Unlike the calculator's results, workflow callbacks are not queued here: the runner receives the
// step on whatever thread the workflow calls from, before this call returns.
void InteractionServiceImpl::updateLoadingStep(const LoadingStep& step) {
    m_analysisRunner->updateLoadingStep(step);
}

void InteractionServiceImpl::trackEvent(const TrackableEvent& event) {
    m_analysisRunner->trackEvent(event);
}

// The panels.

ProjectStructureServiceDelegate* InteractionServiceImpl::projectStructureServiceDelegate() const {
    return m_panelPresenter->projectStructureServiceDelegate();
}

// The service keeps no copy of the delegate; setter and getter both go to the presenter, which
// holds the one current value. The pointer is raw, and no ownership is taken here. The other four
// delegate pairs work the same way.
void InteractionServiceImpl::setProjectStructureServiceDelegate(
    ProjectStructureServiceDelegate* delegate) {
    m_panelPresenter->setProjectStructureServiceDelegate(delegate);
}

TagServiceDelegate* InteractionServiceImpl::tagServiceDelegate() const {
    return m_panelPresenter->tagServiceDelegate();
}

void InteractionServiceImpl::setTagServiceDelegate(TagServiceDelegate* delegate) {
    m_panelPresenter->setTagServiceDelegate(delegate);
}

FrameworkServiceDelegate* InteractionServiceImpl::frameworkServiceDelegate() const {
    return m_panelPresenter->frameworkServiceDelegate();
}

void InteractionServiceImpl::setFrameworkServiceDelegate(FrameworkServiceDelegate* delegate) {
    m_panelPresenter->setFrameworkServiceDelegate(delegate);
}

GraphServiceDelegate* InteractionServiceImpl::graphServiceDelegate() const {
    return m_panelPresenter->graphServiceDelegate();
}

void InteractionServiceImpl::setGraphServiceDelegate(GraphServiceDelegate* delegate) {
    m_panelPresenter->setGraphServiceDelegate(delegate);
}

InformationServiceDelegate* InteractionServiceImpl::informationServiceDelegate() const {
    return m_panelPresenter->informationServiceDelegate();
}

void InteractionServiceImpl::setInformationServiceDelegate(InformationServiceDelegate* delegate) {
    m_panelPresenter->setInformationServiceDelegate(delegate);
}

void InteractionServiceImpl::presentNodes(const std::vector<NodeIdentifier>& ids) {
    m_panelPresenter->presentNodes(ids);
}

void InteractionServiceImpl::searchOutline(const std::string& text) {
    m_panelPresenter->searchOutline(text);
}

void InteractionServiceImpl::searchTags(const std::string& text) {
    m_panelPresenter->searchTags(text);
}

void InteractionServiceImpl::searchFrameworks(const std::string& text) {
    m_panelPresenter->searchFrameworks(text);
}

TagMenuEntries InteractionServiceImpl::tagMenuEntries(const NodeViewModel& node) const {
    return m_panelPresenter->tagMenuEntries(node);
}

FrameworkMenuEntries InteractionServiceImpl::frameworkMenuEntries(const NodeIdentifier& id) const {
    return m_panelPresenter->frameworkMenuEntries(id);
}

// Opening a tag is panel state and goes to the presenter, whereas setTagVisible goes to the
// recorder as an edit.
void InteractionServiceImpl::setTagOpen(const std::string& name, bool open) {
    m_panelPresenter->setTagOpen(name, open);
}

void InteractionServiceImpl::setFrameworkOpen(const std::string& name, bool open) {
    m_panelPresenter->setFrameworkOpen(name, open);
}

void InteractionServiceImpl::selectForContextMenu(const NodeViewModelPtr& node) {
    m_panelPresenter->selectForContextMenu(node);
}

// The reading half of the information panel's tag interface comes from the presenter; the two
// changing calls, addPresentedNodes and removePresentedNodes, go to the recorder.
std::pair<std::vector<std::string>, std::vector<std::string>>
InteractionServiceImpl::tagNamesOfPresentedNodes() const {
    return m_panelPresenter->tagNamesOfPresentedNodes();
}

// The recorded edits.

void InteractionServiceImpl::selectNodes(const std::vector<NodeIdentifier>& ids) {
    m_editRecorder->selectNodes(ids);
}

void InteractionServiceImpl::moveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) {
    m_editRecorder->moveNodes(nodes, offset);
}

void InteractionServiceImpl::toggleNode(const NodeViewModelPtr& node) {
    m_editRecorder->toggleNode(node);
}

void InteractionServiceImpl::addTag(const std::string& name) {
    m_editRecorder->addTag(name);
}

// The elements come first and the tag second here, while deleteTag and setTagVisible take the tag
// name first.
void InteractionServiceImpl::addTaggedElements(const std::vector<std::string>& elements,
                                               const std::string& tagName, bool isVisible) {
    m_editRecorder->addTaggedElements(elements, tagName, isVisible);
}

void InteractionServiceImpl::deleteTaggedElements(const std::vector<std::string>& elements,
                                                  const std::string& tagName, bool isVisible) {
    m_editRecorder->deleteTaggedElements(elements, tagName, isVisible);
}

// The flag is named for hiding, where the neighbouring calls name theirs for visibility. It is
// passed on without being inverted.
void InteractionServiceImpl::addToTag(const std::string& tagName, const NodeViewModel& node,
                                      bool hide) {
    m_editRecorder->addToTag(tagName, node, hide);
}

void InteractionServiceImpl::deleteTag(const std::string& name,
                                       const std::vector<std::string>& elements, bool isVisible) {
    m_editRecorder->deleteTag(name, elements, isVisible);
}

void InteractionServiceImpl::renameTag(const std::string& from, const std::string& to) {
    m_editRecorder->renameTag(from, to);
}

void InteractionServiceImpl::setTagVisible(const std::string& name,
                                           const std::vector<std::string>& elements, bool visible) {
    m_editRecorder->setTagVisible(name, elements, visible);
}

// All three parameters are strings, so a swapped call still compiles. Renaming element "A" to "B"
// under tag "ui" is renameTaggedElement("A", "B", "ui"), with the container last, as in
// renameFrameworkEntity.
void InteractionServiceImpl::renameTaggedElement(const std::string& from, const std::string& to,
                                                 const std::string& tagName) {
    m_editRecorder->renameTaggedElement(from, to, tagName);
}

void InteractionServiceImpl::addToFramework(const std::string& frameworkName,
                                            const NodeViewModel& node) {
    m_editRecorder->addToFramework(frameworkName, node);
}

void InteractionServiceImpl::addFramework(const std::string& name) {
    m_editRecorder->addFramework(name);
}

void InteractionServiceImpl::removeFramework(const std::string& name,
                                             const std::vector<std::string>& entityNames) {
    m_editRecorder->removeFramework(name, entityNames);
}

void InteractionServiceImpl::renameFramework(const std::string& from, const std::string& to) {
    m_editRecorder->renameFramework(from, to);
}

// The entity precedes the framework here, the reverse of addToFramework, which takes the framework
// name first and a node second.
void InteractionServiceImpl::addFrameworkEntity(const std::string& entity,
                                                const std::string& framework) {
    m_editRecorder->addFrameworkEntity(entity, framework);
}

void InteractionServiceImpl::removeFrameworkEntity(const std::string& entity,
                                                   const std::string& framework) {
    m_editRecorder->removeFrameworkEntity(entity, framework);
}

void InteractionServiceImpl::renameFrameworkEntity(const std::string& from, const std::string& to,
                                                   const std::string& framework) {
    m_editRecorder->renameFrameworkEntity(from, to, framework);
}

// Just the names and the tag are passed; the caller does not supply the presented nodes
// themselves.
void InteractionServiceImpl::addPresentedNodes(const std::vector<std::string>& names,
                                               const std::string& tagName) {
    m_editRecorder->addPresentedNodes(names, tagName);
}

void InteractionServiceImpl::removePresentedNodes(const std::vector<std::string>& names,
                                                  const std::string& tagName) {
    m_editRecorder->removePresentedNodes(names, tagName);
}

} // namespace pelidor
