#pragma once

#include "annotations/history/ActionViewModelConverter.h"
#include "annotations/history/AnalysisDocumentInteractions.h"
#include "annotations/history/HistoryService.h"

#include "content/AnalysisContent.h"
#include "support/MainQueue.h"
#include "support/UndoManager.h"

#include <memory>

namespace pelidor {

/// The undo history of one document: the content's `history` list (newest first; entries are
/// replaced, never changed in place) and an undo manager of its own. The content is held
/// without owning it; once it is gone every operation does nothing. `mainQueue` is borrowed and
/// must outlive the service; queued work left when the service is gone does nothing.
class HistoryServiceImpl final : public HistoryService, public AnalysisDocumentInteractions {
public:
    /// With `ActionViewModelConverterImpl` of the current locale and time zone.
    HistoryServiceImpl(std::weak_ptr<AnalysisContent> content, MainQueue& mainQueue);
    HistoryServiceImpl(std::weak_ptr<AnalysisContent> content, MainQueue& mainQueue,
                       std::unique_ptr<ActionViewModelConverter> converter);
    ~HistoryServiceImpl() override;
    HistoryServiceImpl(const HistoryServiceImpl&) = delete;
    HistoryServiceImpl& operator=(const HistoryServiceImpl&) = delete;

    void setDelegate(HistoryServiceDelegate* delegate) override;
    HistoryServiceDelegate* delegate() const override;
    UndoManager& undoManager() override;
    void add(ActionModelPtr action) override;
    void clear() override;

    void undo() override;
    void redo() override;
    bool canUndo() const override;
    bool canRedo() const override;

    /// The undo handler of `action`: replaces the first equal entry by an undone copy, runs
    /// `inverse` and registers the redo of the copy. Nothing when no entry equals it.
    void undoAction(const ActionModelPtr& action);
    /// The redo handler: the same with a copy that is not undone, running `execute`.
    void redoAction(const ActionModelPtr& action);

    /// The cards of every entry in list order, with the undo manager's answers.
    HistoryViewModel makeViewModel() const;
    /// Hands `makeViewModel()` to the delegate on the main thread: at once when called there,
    /// otherwise from a task on the main queue that reads the delegate when it runs.
    void updateViewModel();

private:
    void step(const ActionModelPtr& action, bool undoing);

    std::weak_ptr<AnalysisContent> m_content;
    MainQueue& m_mainQueue;
    std::unique_ptr<ActionViewModelConverter> m_converter;
    HistoryServiceDelegate* m_delegate = nullptr;
    UndoManager m_undoManager;
    /// Tells queued updates whether the service still exists.
    std::shared_ptr<HistoryServiceImpl*> m_self;
};

} // namespace pelidor
