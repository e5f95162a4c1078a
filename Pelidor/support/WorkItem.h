#pragma once

#include <atomic>
#include <functional>
#include <memory>

namespace pelidor {

class WorkItem;
using WorkItemPtr = std::shared_ptr<WorkItem>;

/// A piece of work that can be cancelled until it starts. Submit it to a queue as
/// `[item] { item->perform(); }`; the queue's closure keeps it alive. Thread-safe: `cancel` may
/// race with `perform`, and exactly one of them wins.
class WorkItem final {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    static WorkItemPtr create(std::function<void()> work);
    WorkItem(Passkey, std::function<void()> work);
    WorkItem(const WorkItem&) = delete;
    WorkItem& operator=(const WorkItem&) = delete;

    /// Runs the work unless it was cancelled or has already run; returns whether it ran. The
    /// work is dropped afterwards, so what it captured is released. Work that runs out of memory
    /// (`std::bad_alloc`, `std::length_error`) ends there, with a line on standard error
    /// (`runReportingExhaustion`), instead of ending the process.
    bool perform();
    /// Keeps the work from starting; a running or finished item is not affected. Returns
    /// whether this call stopped it.
    bool cancel();

    bool isCancelled() const { return m_state.load() == State::cancelled; }
    /// Whether `perform` has started the work (it may still be running).
    bool hasStarted() const { return m_state.load() == State::started; }

private:
    enum class State { pending, started, cancelled };

    std::atomic<State> m_state{State::pending};
    std::function<void()> m_work;
};

} // namespace pelidor
