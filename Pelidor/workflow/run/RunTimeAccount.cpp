/*
 * Works out how much of a run's elapsed time falls neither in a wait nor in a recorded phase, by
 * summing both as they are reported and subtracting them on request.
 */
#include "workflow/run/RunTimeAccount.h"

#include <algorithm>

namespace pelidor {

namespace {

double secondsBetween(RunTimeAccount::Clock::time_point from,
                      RunTimeAccount::Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

} // namespace

void RunTimeAccount::start(Clock::time_point now) {
    *this = RunTimeAccount();
    m_start = now;
}

void RunTimeAccount::pause(Clock::time_point now) {
    // A second pause without a resume keeps the first time, so the whole wait counts.
    if (m_start && !m_pausedAt)
        m_pausedAt = now;
}

void RunTimeAccount::resume(Clock::time_point now) {
    if (!m_pausedAt)
        return;
    m_pausedSeconds += std::max(0.0, secondsBetween(*m_pausedAt, now));
    m_pausedAt.reset();
}

void RunTimeAccount::addPhase(double seconds) {
    if (m_start)
        m_phaseSeconds += seconds;
}

double RunTimeAccount::remainder(Clock::time_point now) const {
    if (!m_start)
        return 0;
    // A wait still open counts up to now: 10 s since the start, 3 s in the open wait and 5 s of
    // phases leave 2.
    const double paused =
        m_pausedSeconds + (m_pausedAt ? std::max(0.0, secondsBetween(*m_pausedAt, now)) : 0.0);
    return std::max(0.0, secondsBetween(*m_start, now) - paused - m_phaseSeconds);
}

} // namespace pelidor
