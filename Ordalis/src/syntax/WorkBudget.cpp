#include "syntax/WorkBudget.h"

namespace ordalis::syntax {

namespace {

// Ten times what the work limit lets a file take on a quiet machine.
WorkBudget::Clock::duration safetyTime(std::size_t bytes) {
    return std::chrono::seconds(20) + std::chrono::microseconds(200) * std::uint64_t(bytes);
}

} // namespace

WorkBudget::WorkBudget(std::uint64_t steps, std::optional<Clock::time_point> deadline)
    : m_left(steps)
    , m_deadline(deadline) {}

WorkBudget WorkBudget::forParse(std::size_t bytes, std::uint64_t minimumSteps,
                                std::uint64_t stepsPerByte) {
    return WorkBudget(minimumSteps + stepsPerByte * std::uint64_t(bytes),
                      Clock::now() + safetyTime(bytes));
}

WorkBudget WorkBudget::forWalks(std::size_t nodes, const WorkBudget& parse) {
    return WorkBudget(minimumWalkSteps + walkStepsPerNode * std::uint64_t(nodes), parse.m_deadline);
}

bool WorkBudget::take() {
    if (m_spent)
        return false;
    if (m_left && (*m_left)-- == 0) {
        m_spent = true;
        return false;
    }
    ++m_taken;
    if (m_deadline && --m_untilClock == 0) {
        m_untilClock = stepsBetweenClockReadings;
        if (Clock::now() > *m_deadline) {
            m_spent = m_timedOut = true;
            return false;
        }
    }
    return true;
}

} // namespace ordalis::syntax
