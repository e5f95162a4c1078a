#include "syntax/WorkBudget.h"

#include <algorithm>

namespace ordalis::syntax {

namespace {

// Hundreds of times what real files take per byte, so that load and sanitizers do not reach it;
// it stops what the steps do not see: tree-sitter's error recovery can take ever longer steps
// as the error it builds grows (a shuffled 40 kB file takes 0.3 s in 526 steps).
WorkBudget::Clock::duration safetyTime(std::size_t bytes) {
    return std::chrono::seconds(5) + std::chrono::microseconds(50) * std::uint64_t(bytes);
}

} // namespace

WorkBudget::WorkBudget(std::uint64_t steps, std::optional<Clock::time_point> deadline,
                       unsigned stepsBetweenClockReadings)
    : m_left(steps)
    , m_deadline(deadline)
    , m_stepsBetweenClockReadings(std::max(1u, stepsBetweenClockReadings))
    , m_untilClock(m_stepsBetweenClockReadings) {}

WorkBudget WorkBudget::forParse(std::size_t bytes, std::uint64_t minimumSteps,
                                std::uint64_t stepsPerByte) {
    // A parse step can take long (see above): the clock is read at each one.
    return WorkBudget(minimumSteps + stepsPerByte * std::uint64_t(bytes),
                      Clock::now() + safetyTime(bytes), 1);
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
        m_untilClock = m_stepsBetweenClockReadings;
        if (Clock::now() > *m_deadline) {
            m_spent = m_timedOut = true;
            return false;
        }
    }
    return true;
}

} // namespace ordalis::syntax
