#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace ordalis::syntax {

/// The work one file may take, counted in steps so that a file gets the same answer on a quiet
/// machine and on a busy one: the parser's progress reports (tree-sitter gives one per 100 parse
/// operations) and the nodes the walks of its tree visit, each in proportion to the file. A
/// wall-clock deadline far beyond what the steps take stays only as a safety net against work
/// the steps do not see. One thread at a time.
class WorkBudget {
public:
    using Clock = std::chrono::steady_clock;

    /// Parse steps a file may take: this many, plus `parseStepsPerByte` per byte. Real files
    /// take about a hundredth of a step per byte, the most hostile seeds a twentieth.
    static constexpr std::uint64_t minimumParseSteps = 10'000;
    static constexpr std::uint64_t parseStepsPerByte = 1;
    /// Node visits the walks of a tree may take: this many, plus `walkStepsPerNode` per node.
    static constexpr std::uint64_t minimumWalkSteps = 1u << 16;
    static constexpr std::uint64_t walkStepsPerNode = 16;

    /// No limit at all.
    WorkBudget() = default;
    /// `steps` steps, and no more once `deadline` (if any) has passed; the clock is read every
    /// `stepsBetweenClockReadings` steps.
    WorkBudget(std::uint64_t steps, std::optional<Clock::time_point> deadline,
               unsigned stepsBetweenClockReadings = 1024);

    /// The budget of parsing `bytes` bytes, starting now: `minimumSteps` plus `stepsPerByte` per
    /// byte.
    static WorkBudget forParse(std::size_t bytes, std::uint64_t minimumSteps = minimumParseSteps,
                               std::uint64_t stepsPerByte = parseStepsPerByte);
    /// The budget of walking a tree of `nodes` nodes, with the deadline of the parse that made it.
    static WorkBudget forWalks(std::size_t nodes, const WorkBudget& parse);

    /// Takes one step; false once the steps or the time are spent, and from then on.
    bool take();
    /// Whether the deadline, rather than the steps, ran out.
    bool timedOut() const { return m_timedOut; }
    std::uint64_t stepsTaken() const { return m_taken; }
    std::optional<Clock::time_point> deadline() const { return m_deadline; }

private:
    std::optional<std::uint64_t> m_left;
    std::uint64_t m_taken = 0;
    std::optional<Clock::time_point> m_deadline;
    unsigned m_stepsBetweenClockReadings = 1024;
    unsigned m_untilClock = m_stepsBetweenClockReadings;
    bool m_spent = false;
    bool m_timedOut = false;
};

} // namespace ordalis::syntax
