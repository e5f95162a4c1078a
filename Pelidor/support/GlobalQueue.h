#pragma once

#include "support/QualityOfService.h"

#include <functional>

namespace pelidor {

/// Concurrent background queues, one per quality of service: items may run at the same time
/// and in any order; put work that must not overlap on a `SerialQueue`. Every method may be
/// called from any thread. Implementations: `GlobalQueueImpl` (thread pools), `ManualQueue`
/// (tests).
class GlobalQueue {
public:
    virtual ~GlobalQueue() = default;

    /// Runs `work` later on a background thread of the given class.
    virtual void async(QualityOfService qos, std::function<void()> work) = 0;
};

} // namespace pelidor
