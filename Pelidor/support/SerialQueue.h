#pragma once

#include "support/GlobalQueue.h"
#include "support/QualityOfService.h"

#include <functional>
#include <memory>

namespace pelidor {

/// Runs its items one at a time, in submission order, on a `GlobalQueue` of one quality of
/// service: an item starts only after the previous one has returned. `async` may be called from
/// any thread, also from inside an item (the new item then runs after it). The target queue is
/// borrowed and must outlive this queue's submissions; items already submitted keep the
/// queue's state alive, so destroying the `SerialQueue` does not drop them.
class SerialQueue final {
public:
    SerialQueue(GlobalQueue& target, QualityOfService qos);
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(std::function<void()> work);

private:
    struct State;

    GlobalQueue& m_target;
    QualityOfService m_qos;
    std::shared_ptr<State> m_state;
};

} // namespace pelidor
