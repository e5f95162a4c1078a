/*
 * Records a document's actions and steps through them in both directions, keeping the content's
 * list and the undo manager in line. `add` registers an undo handler; running it leads to `step`,
 * which swaps the list entry, runs the action's closure and registers the opposite handler, so
 * undo and redo keep alternating. After each change the delegate gets a new view model first, and
 * then the content's subject announces the history change.
 */
#include "annotations/history/HistoryServiceImpl.h"

#include "annotations/history/ActionViewModelConverterImpl.h"

#include <algorithm>
#include <utility>

namespace pelidor {

HistoryServiceImpl::HistoryServiceImpl(std::weak_ptr<AnalysisContent> content, MainQueue& mainQueue)
    : HistoryServiceImpl(std::move(content), mainQueue,
                         std::make_unique<ActionViewModelConverterImpl>()) {}

HistoryServiceImpl::HistoryServiceImpl(std::weak_ptr<AnalysisContent> content, MainQueue& mainQueue,
                                       std::unique_ptr<ActionViewModelConverter> converter)
    : m_content(std::move(content))
    , m_mainQueue(mainQueue)
    , m_converter(std::move(converter))
    , m_undoManager(mainQueue)
    , m_self(std::make_shared<HistoryServiceImpl*>(this)) {}

HistoryServiceImpl::~HistoryServiceImpl() = default;

void HistoryServiceImpl::setDelegate(HistoryServiceDelegate* delegate) {
    m_delegate = delegate;
    updateViewModel();
}

HistoryServiceDelegate* HistoryServiceImpl::delegate() const {
    return m_delegate;
}

UndoManager& HistoryServiceImpl::undoManager() {
    return m_undoManager;
}

void HistoryServiceImpl::add(ActionModelPtr action) {
    const std::shared_ptr<AnalysisContent> content = m_content.lock();
    if (!content || !action)
        return;
    std::vector<ActionModelPtr>& history = content->history;
    // Finds the end of the undone entries at the head. With C and B undone above a live A, adding
    // D leaves D, A; when all entries are undone, the whole list goes.
    const auto firstLive =
        std::find_if(history.begin(), history.end(),
                     [](const ActionModelPtr& entry) { return !entry->isUndone; });
    history.erase(history.begin(), firstLive);
    history.insert(history.begin(), action);
    // The handler shares ownership of the action, so it can still run after the list has replaced
    // its entry.
    m_undoManager.registerUndo([this, action] { undoAction(action); });
    updateViewModel();
    content->changeSubject().send(ContentChange::history);
}

void HistoryServiceImpl::clear() {
    const std::shared_ptr<AnalysisContent> content = m_content.lock();
    if (!content)
        return;
    content->history.clear();
    // Both the list and the undo manager are emptied before the view model is built, so the
    // delegate sees the cleared state of each.
    m_undoManager.removeAll();
    if (m_delegate)
        m_delegate->update(makeViewModel());
    content->changeSubject().send(ContentChange::history);
}

// Asks first, so a call with nothing to undo has no effect. The work itself happens in the handler
// registered last.
void HistoryServiceImpl::undo() {
    if (m_undoManager.canUndo())
        m_undoManager.undo();
}

void HistoryServiceImpl::redo() {
    if (m_undoManager.canRedo())
        m_undoManager.redo();
}

bool HistoryServiceImpl::canUndo() const {
    return m_undoManager.canUndo();
}

bool HistoryServiceImpl::canRedo() const {
    return m_undoManager.canRedo();
}

void HistoryServiceImpl::undoAction(const ActionModelPtr& action) {
    step(action, true);
}

void HistoryServiceImpl::redoAction(const ActionModelPtr& action) {
    step(action, false);
}

void HistoryServiceImpl::step(const ActionModelPtr& action, bool undoing) {
    const std::shared_ptr<AnalysisContent> content = m_content.lock();
    if (!content)
        return;
    std::vector<ActionModelPtr>& history = content->history;
    // The search compares values, not pointers. With no equal entry the step ends here: no closure
    // runs and no opposite handler is registered.
    const auto found = std::find_if(history.begin(), history.end(),
                                    [&](const ActionModelPtr& entry) { return *entry == *action; });
    if (found == history.end())
        return;
    // The copy takes over date and both closures and differs in the undone flag, so the entry can
    // go back and forth repeatedly.
    auto copy = std::make_shared<ActionModel>(action->type, action->date, undoing, action->execute,
                                              action->inverse);
    *found = copy;
    // The closure may record or clear: run a copy, the entry may be gone afterwards.
    const std::function<void()> closure = undoing ? action->inverse : action->execute;
    if (closure)
        closure();
    // The handler gets the copy now in the list, not the old action, so the next step looks for
    // the current entry. This happens even when the closure was empty.
    if (undoing)
        m_undoManager.registerUndo([this, copy] { redoAction(copy); });
    else
        m_undoManager.registerUndo([this, copy] { undoAction(copy); });
    updateViewModel();
    content->changeSubject().send(ContentChange::history);
}

HistoryViewModel HistoryServiceImpl::makeViewModel() const {
    HistoryViewModel viewModel;
    if (const std::shared_ptr<AnalysisContent> content = m_content.lock()) {
        viewModel.history.reserve(content->history.size());
        for (const ActionModelPtr& entry : content->history)
            viewModel.history.push_back(m_converter->convert(*entry));
        viewModel.canClear = !content->history.empty();
    }
    // These answers come from the undo manager alone, so they are filled in even when the content
    // is gone.
    viewModel.canUndo = m_undoManager.canUndo();
    viewModel.canRedo = m_undoManager.canRedo();
    return viewModel;
}

void HistoryServiceImpl::updateViewModel() {
    if (m_mainQueue.isMainThread()) {
        if (m_delegate)
            m_delegate->update(makeViewModel());
        return;
    }
    // The view model is built inside the task, so it shows the history as it stands when the task
    // runs, including changes made after the call.
    m_mainQueue.async([self = std::weak_ptr<HistoryServiceImpl*>(m_self)] {
        const std::shared_ptr<HistoryServiceImpl*> alive = self.lock();
        if (alive && (*alive)->m_delegate)
            (*alive)->m_delegate->update((*alive)->makeViewModel());
    });
}

} // namespace pelidor
