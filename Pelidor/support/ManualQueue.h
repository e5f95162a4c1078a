#pragma once

#include "support/GlobalQueue.h"
#include "support/MainQueue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace pelidor {

/// A test double of both queues: nothing runs until the test calls `drain`, `runNext` or
/// `advance`, and then it runs on the test's thread, in order of due time and, for equal times,
/// of submission. Time is virtual: it starts at 0 and moves only through `advance`. Work may be
/// submitted from any thread and from inside running work. `isMainThread` is true on the thread
/// that created the queue.
class ManualQueue final : public MainQueue, public GlobalQueue {
public:
    ManualQueue();

    void async(std::function<void()> work) override;
    void asyncAfter(double seconds, std::function<void()> work) override;
    bool isMainThread() const override;
    void async(QualityOfService qos, std::function<void()> work) override;

    /// Runs every item that is due now, including items submitted meanwhile that are due;
    /// returns how many ran. Work that keeps submitting work that is due keeps it running.
    std::size_t drain();
    /// Runs the first due item, if any; returns whether one ran.
    bool runNext();
    /// Moves the clock forward by `seconds` (negative or non-finite counts as 0), running in
    /// order every item that falls due on the way, with the clock at its due time; returns how
    /// many ran.
    std::size_t advance(double seconds);

    /// Items waiting, due or not.
    std::size_t pendingCount() const;
    /// The quality of service of each waiting item in order (none for main-queue items).
    std::vector<std::optional<QualityOfService>> pendingQualities() const;
    /// The virtual time in seconds.
    double now() const;

private:
    struct Item {
        double due = 0.0;
        std::uint64_t sequence = 0;
        std::optional<QualityOfService> qos;
        std::function<void()> work;
    };

    void submit(double delay, std::optional<QualityOfService> qos, std::function<void()> work);
    /// Takes the earliest item due by `limit` off the list, moving the clock to its time.
    std::optional<Item> takeDue(double limit);

    mutable std::mutex m_mutex;
    std::vector<Item> m_items;
    std::uint64_t m_nextSequence = 0;
    double m_now = 0.0;
    std::thread::id m_mainThread;
};

} // namespace pelidor
