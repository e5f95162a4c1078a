#pragma once

#include <functional>

namespace pelidor {

/// The queue of the main (user-interface) thread: work submitted here runs there, one item at a
/// time, in submission order (items of `asyncAfter` once they are due). Every method may be
/// called from any thread. Implementations: `MainQueueImpl` (the Qt event loop), `ManualQueue`
/// (tests).
class MainQueue {
public:
    virtual ~MainQueue() = default;

    /// Runs `work` later on the main thread, never before this call returns.
    virtual void async(std::function<void()> work) = 0;
    /// Runs `work` on the main thread no earlier than `seconds` from now; a negative or
    /// non-finite delay counts as 0.
    virtual void asyncAfter(double seconds, std::function<void()> work) = 0;
    /// Whether the calling thread is the main thread.
    virtual bool isMainThread() const = 0;
};

} // namespace pelidor
