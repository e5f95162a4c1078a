#include "support/WorkItem.h"

#include "support/ExhaustionGuard.h"

#include <utility>

namespace pelidor {

WorkItemPtr WorkItem::create(std::function<void()> work) {
    return std::make_shared<WorkItem>(Passkey{}, std::move(work));
}

WorkItem::WorkItem(Passkey, std::function<void()> work)
    : m_work(std::move(work)) {}

bool WorkItem::perform() {
    State expected = State::pending;
    if (!m_state.compare_exchange_strong(expected, State::started))
        return false;
    // Only the thread that won the exchange touches m_work from here on.
    auto work = std::exchange(m_work, {});
    if (work)
        runReportingExhaustion(work, "work item");
    return true;
}

bool WorkItem::cancel() {
    State expected = State::pending;
    if (!m_state.compare_exchange_strong(expected, State::cancelled))
        return false;
    // The work can never run now; release what it holds at once.
    m_work = nullptr;
    return true;
}

} // namespace pelidor
