#pragma once

#include "support/MainQueue.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace pelidor {

/// Undo and redo steps of unlimited depth, grouped by pass of the main event loop: the first
/// handler registered outside undo and redo opens a step and posts a task to the main queue that
/// closes it, so everything registered before that task runs is one step. Undoing runs the
/// newest step's handlers in the reverse order of their registration; the handlers they register
/// meanwhile form one redo step (and redoing likewise forms an undo step). A registration outside
/// undo and redo clears the redo steps.
///
/// Main thread only. Re-entry is safe: `undo` or `redo` called from a running handler does
/// nothing, and `removeAll` from one drops the step being collected. Handlers are owned by the
/// manager until they run or are removed; a task posted for a manager that is gone does
/// nothing. `mainQueue` is borrowed and must outlive the manager's use.
class UndoManager final {
public:
    explicit UndoManager(MainQueue& mainQueue);
    ~UndoManager();
    UndoManager(const UndoManager&) = delete;
    UndoManager& operator=(const UndoManager&) = delete;

    /// Adds `handler` to the step being collected: the open step of this pass, or, while undoing
    /// or redoing, the opposite step.
    void registerUndo(std::function<void()> handler);

    /// Whether there is a step to undo; an open step counts, and so does, while redoing, the
    /// step the handlers have registered so far (and likewise for `canRedo` while undoing).
    bool canUndo() const;
    bool canRedo() const;
    /// Closes the open step, then undoes the newest step. Nothing when there is none, or when
    /// already undoing or redoing.
    void undo();
    /// Redoes the newest redo step. Nothing when there is none, or when already undoing or
    /// redoing.
    void redo();
    /// Drops every step, the open one and the one being collected included.
    void removeAll();

    bool isUndoing() const;
    bool isRedoing() const;
    /// Closed undo steps, not counting an open one.
    std::size_t undoStepCount() const;
    std::size_t redoStepCount() const;

private:
    struct State;

    void run(bool undoing);

    MainQueue& m_mainQueue;
    std::shared_ptr<State> m_state;
};

} // namespace pelidor
