#pragma once

#include "support/GlobalQueue.h"

#include <array>
#include <memory>

class QThreadPool;

namespace pelidor {

/// The global queues over thread pools, one pool per quality of service, each as wide as the
/// machine has cores; threads of a less urgent class run at a lower thread priority. Destroying
/// the queue waits for all submitted work to finish, so work may borrow what outlives it.
class GlobalQueueImpl final : public GlobalQueue {
public:
    GlobalQueueImpl();
    ~GlobalQueueImpl() override;
    GlobalQueueImpl(const GlobalQueueImpl&) = delete;
    GlobalQueueImpl& operator=(const GlobalQueueImpl&) = delete;

    void async(QualityOfService qos, std::function<void()> work) override;

    /// Blocks until every submitted item has run.
    void waitForDone();

private:
    std::array<std::unique_ptr<QThreadPool>, 4> m_pools;
};

} // namespace pelidor
