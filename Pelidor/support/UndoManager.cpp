/*
 * Keeps two stacks of steps, each step a list of handlers: running a step from one stack gathers
 * what its handlers register and pushes that as a single step on the other. Outside a run,
 * registrations go into an open step, which is closed either by a task on the main queue or by the
 * next undo, whichever comes first. The state sits behind a shared pointer so that the posted task
 * can watch it weakly and a run can keep it alive.
 */
#include "support/UndoManager.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace pelidor {

using Step = std::vector<std::function<void()>>;

struct UndoManager::State {
    enum class Mode { idle, undoing, redoing };

    std::vector<Step> undoSteps;
    std::vector<Step> redoSteps;
    /// The step of the current event-loop pass, closed by the task posted when it opened.
    std::optional<Step> openStep;
    // Ties a posted task to the step it was posted for. If an undo closes step 1 early and step 2
    // opens before the task for step 1 runs, that task finds 2 here and leaves the new step open.
    std::uint64_t openStepId = 0;
    std::uint64_t nextStepId = 0;
    Mode mode = Mode::idle;
    /// What the running handlers register: the opposite step.
    Step collected;
    /// Set by `removeAll` during a run: what the run's handlers register from then on is dropped.
    bool collectionDropped = false;

    void closeOpenStep() {
        if (!openStep)
            return;
        if (!openStep->empty())
            undoSteps.push_back(std::move(*openStep));
        openStep.reset();
    }
};

UndoManager::UndoManager(MainQueue& mainQueue)
    : m_mainQueue(mainQueue)
    , m_state(std::make_shared<State>()) {}

UndoManager::~UndoManager() = default;

void UndoManager::registerUndo(std::function<void()> handler) {
    State& state = *m_state;
    if (state.mode != State::Mode::idle) {
        if (!state.collectionDropped)
            state.collected.push_back(std::move(handler));
        return;
    }
    state.redoSteps.clear();
    if (!state.openStep) {
        state.openStep.emplace();
        const std::uint64_t id = ++state.nextStepId;
        state.openStepId = id;
        // The task holds the state weakly, so a task still waiting in the queue does not keep the
        // handlers, and what they captured, alive after the manager is gone.
        m_mainQueue.async([weak = std::weak_ptr<State>(m_state), id] {
            const std::shared_ptr<State> alive = weak.lock();
            if (alive && alive->openStep && alive->openStepId == id)
                alive->closeOpenStep();
        });
    }
    state.openStep->push_back(std::move(handler));
}

bool UndoManager::canUndo() const {
    const State& state = *m_state;
    return !state.undoSteps.empty() || (state.openStep && !state.openStep->empty()) ||
           (state.mode == State::Mode::redoing && !state.collected.empty());
}

bool UndoManager::canRedo() const {
    const State& state = *m_state;
    return !state.redoSteps.empty() ||
           (state.mode == State::Mode::undoing && !state.collected.empty());
}

void UndoManager::undo() {
    run(true);
}

void UndoManager::redo() {
    run(false);
}

void UndoManager::run(bool undoing) {
    // A handler may destroy the manager; the state lives until this run ends.
    const std::shared_ptr<State> state = m_state;
    if (state->mode != State::Mode::idle)
        return;
    if (undoing)
        state->closeOpenStep();
    std::vector<Step>& source = undoing ? state->undoSteps : state->redoSteps;
    if (source.empty())
        return;
    // The step leaves its stack before any handler runs, so a handler that calls `removeAll`
    // empties the stacks without destroying the handlers being iterated here.
    Step step = std::move(source.back());
    source.pop_back();

    state->mode = undoing ? State::Mode::undoing : State::Mode::redoing;
    state->collected.clear();
    state->collectionDropped = false;
    // Handlers registered as A, B, C run as C, B, A. Their counterparts are collected in that
    // order, so the opposite run, reversing again, starts with A's counterpart and restores the
    // original sequence.
    for (auto handler = step.rbegin(); handler != step.rend(); ++handler) {
        if (*handler)
            (*handler)();
    }
    state->mode = State::Mode::idle;

    Step collected = std::move(state->collected);
    state->collected.clear();
    if (!collected.empty())
        (undoing ? state->redoSteps : state->undoSteps).push_back(std::move(collected));
}

void UndoManager::removeAll() {
    State& state = *m_state;
    state.undoSteps.clear();
    state.redoSteps.clear();
    state.openStep.reset();
    state.collected.clear();
    state.collectionDropped = state.mode != State::Mode::idle;
}

bool UndoManager::isUndoing() const {
    return m_state->mode == State::Mode::undoing;
}

bool UndoManager::isRedoing() const {
    return m_state->mode == State::Mode::redoing;
}

std::size_t UndoManager::undoStepCount() const {
    return m_state->undoSteps.size();
}

std::size_t UndoManager::redoStepCount() const {
    return m_state->redoSteps.size();
}

} // namespace pelidor
