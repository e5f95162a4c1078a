#include "support/SerialQueue.h"

#include "support/ExhaustionGuard.h"

#include <deque>
#include <mutex>
#include <utility>

namespace pelidor {

struct SerialQueue::State {
    std::mutex mutex;
    std::deque<std::function<void()>> pending;
    bool draining = false;

    // One drain task at a time runs every item in order, so items never overlap.
    void drain() {
        for (;;) {
            std::function<void()> work;
            {
                std::lock_guard lock(mutex);
                if (pending.empty()) {
                    draining = false;
                    return;
                }
                work = std::move(pending.front());
                pending.pop_front();
            }
            // One item that runs out of memory must not keep the later ones from running.
            runReportingExhaustion(work, "serial queue");
        }
    }
};

SerialQueue::SerialQueue(GlobalQueue& target, QualityOfService qos)
    : m_target(target)
    , m_qos(qos)
    , m_state(std::make_shared<State>()) {}

SerialQueue::~SerialQueue() = default;

void SerialQueue::async(std::function<void()> work) {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->pending.push_back(std::move(work));
        if (m_state->draining)
            return;
        m_state->draining = true;
    }
    m_target.async(m_qos, [state = m_state] { state->drain(); });
}

} // namespace pelidor
