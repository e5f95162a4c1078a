#pragma once

#include "support/MainQueue.h"

namespace pelidor {

/// The main queue over the Qt event loop: work is posted to the `QCoreApplication` object,
/// whose thread is the main thread, and runs when that thread's event loop processes its
/// events. The application object must exist whenever work is submitted; work submitted
/// without one is dropped (asserted in debug builds). Work still queued when the application
/// object is destroyed does not run.
class MainQueueImpl final : public MainQueue {
public:
    void async(std::function<void()> work) override;
    void asyncAfter(double seconds, std::function<void()> work) override;
    bool isMainThread() const override;
};

} // namespace pelidor
