#pragma once

#include <chrono>
#include <optional>

namespace pelidor {

/// The time of one run from its start: the seconds its phase records hold, and what is left
/// over. Waits (an error sheet) are left out. The run's steps come one after the other, handed
/// on through queues, so the account takes no lock.
class RunTimeAccount final {
public:
    using Clock = std::chrono::steady_clock;

    /// A new run starts at `now`; what was counted before is dropped.
    void start(Clock::time_point now);
    /// A wait begins or ends; nothing before `start`.
    void pause(Clock::time_point now);
    void resume(Clock::time_point now);
    /// A phase record of the run took `seconds`.
    void addPhase(double seconds);
    /// Seconds since the start, less waits and phases, never below 0; 0 without a start.
    double remainder(Clock::time_point now) const;

private:
    std::optional<Clock::time_point> m_start;
    std::optional<Clock::time_point> m_pausedAt;
    double m_pausedSeconds = 0;
    double m_phaseSeconds = 0;
};

} // namespace pelidor
