/*
 * Runs the work queues against one another and checks order, exclusion and survival of failing
 * tasks. A ManualQueue holds work until drain or advance is called on the test's own thread, so
 * order can be compared exactly as a trace string. The SerialQueue tests put it on top of such a
 * queue for order, and on top of a thread pool for exclusion. Tests with a pool call waitForDone
 * before they read what the tasks wrote. The main-queue test needs a QCoreApplication and turns
 * its event loop by hand.
 */
#include "support/ExhaustionGuard.h"
#include "support/GlobalQueueImpl.h"
#include "support/MainQueueImpl.h"
#include "support/ManualQueue.h"
#include "support/SerialQueue.h"
#include "support/WorkItem.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace pelidor {
namespace {

TEST(WorkItemTests, CancelStopsOnlyWorkThatHasNotStarted) {
    int runs = 0;
    auto item = WorkItem::create([&] { ++runs; });
    EXPECT_TRUE(item->cancel());
    EXPECT_FALSE(item->perform());
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(item->isCancelled());

    // Cancelling from inside the running work changes nothing: it runs to its end once.
    WorkItemPtr running;
    // Starts as true, so the false checked below can come only from the cancel call inside the
    // work.
    bool cancelledWhileRunning = true;
    // Assigned after its declaration because the work refers to running by reference and needs it
    // set when it is performed.
    running = WorkItem::create([&] {
        cancelledWhileRunning = running->cancel();
        ++runs;
    });
    EXPECT_TRUE(running->perform());
    EXPECT_FALSE(running->perform());
    EXPECT_FALSE(cancelledWhileRunning);
    EXPECT_TRUE(running->hasStarted());
    EXPECT_EQ(runs, 1);
}

TEST(WorkItemTests, CancellingReleasesTheCapturedState) {
    auto held = std::make_shared<int>(1);
    auto item = WorkItem::create([held] {});
    std::weak_ptr<int> weak = held;
    held.reset();
    // The item itself stays alive here, so the count can reach zero only if cancel drops the
    // stored closure.
    item->cancel();
    EXPECT_TRUE(weak.expired());
}

TEST(ManualQueueTests, HoldsWorkUntilDrainedInSubmissionOrder) {
    ManualQueue queue;
    std::string trace;
    queue.async([&] {
        trace += "a";
        queue.async([&] { trace += "c"; });
    });
    queue.async(QualityOfService::background, [&] { trace += "b"; });
    EXPECT_EQ(trace, "");
    EXPECT_EQ(queue.pendingCount(), 2u);
    EXPECT_EQ(queue.pendingQualities(), (std::vector<std::optional<QualityOfService>>{
                                            std::nullopt, QualityOfService::background}));
    // Work added during the drain is run and counted as well: a queues c behind b, which makes
    // three.
    EXPECT_EQ(queue.drain(), 3u);
    EXPECT_EQ(trace, "abc");
    EXPECT_TRUE(queue.isMainThread());
    EXPECT_FALSE(std::async(std::launch::async, [&] { return queue.isMainThread(); }).get());
}

TEST(ManualQueueTests, DelayedWorkRunsWhenTheVirtualClockReachesIt) {
    struct Case {
        const char* name;
        double advanceBy;
        const char* expected;
    } cases[] = {
        {"not yet", 0.5, "now "},
        {"exactly due", 1.0, "now one "},
        {"all, in due order, the clock at each", 10.0, "now one two@2 "},
        {"negative is no time", -3.0, "now "},
        {"not a number is no time", std::nan(""), "now "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManualQueue queue;
        std::string trace;
        // Submitted latest-due first, so the trace shows order by due time. With an advance of 10
        // the clock still reads 2 inside this work, because it stops at each due time on the way.
        queue.asyncAfter(2.0, [&] { trace += "two@" + std::to_string(int(queue.now())) + " "; });
        queue.asyncAfter(1.0, [&] { trace += "one "; });
        queue.asyncAfter(-1.0, [&] { trace += "now "; });
        queue.advance(c.advanceBy);
        EXPECT_EQ(trace, c.expected);
        // A negative or NaN advance leaves the clock at 0, yet work that is already due still
        // runs.
        EXPECT_EQ(queue.now(), std::isfinite(c.advanceBy) && c.advanceBy > 0 ? c.advanceBy : 0.0);
    }
}

TEST(ManualQueueTests, DrainLeavesWorkThatIsNotDue) {
    ManualQueue queue;
    int runs = 0;
    queue.asyncAfter(1.0, [&] { ++runs; });
    // drain does not move the clock, so work due at 1 stays pending until advance reaches it.
    EXPECT_EQ(queue.drain(), 0u);
    EXPECT_EQ(queue.pendingCount(), 1u);
    EXPECT_EQ(queue.advance(1.0), 1u);
    EXPECT_EQ(runs, 1);
}

TEST(SerialQueueTests, ItemsRunOneAfterAnotherInOrder) {
    ManualQueue target;
    SerialQueue serial(target, QualityOfService::userInitiated);
    std::string trace;
    // The nested async does not run c inline: A follows a directly, and c goes behind b, which was
    // submitted before the drain.
    serial.async([&] {
        trace += "a";
        serial.async([&] { trace += "c"; });
        trace += "A";
    });
    serial.async([&] { trace += "b"; });
    // One drain task is on the target at a time.
    EXPECT_EQ(target.pendingQualities(),
              (std::vector<std::optional<QualityOfService>>{QualityOfService::userInitiated}));
    target.drain();
    EXPECT_EQ(trace, "aAbc");
    // The earlier drain emptied the queue, so this item has to put a new drain task on the target.
    serial.async([&] { trace += "d"; });
    target.drain();
    EXPECT_EQ(trace, "aAbcd");
}

TEST(SerialQueueTests, NeverOverlapsOnAConcurrentPool) {
    GlobalQueueImpl pool;
    std::atomic<int> running = 0;
    std::atomic<int> overlaps = 0;
    std::vector<int> order;
    {
        // The queue object is gone before the pool is done; its 200 items still have to run.
        SerialQueue serial(pool, QualityOfService::utility);
        for (int i = 0; i < 200; ++i) {
            serial.async([&, i] {
                if (running.fetch_add(1) != 0)
                    ++overlaps;
                // No lock guards this vector; the serial order itself keeps two push_back calls
                // apart.
                order.push_back(i);
                running.fetch_sub(1);
            });
        }
    }
    pool.waitForDone();
    EXPECT_EQ(overlaps.load(), 0);
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(order[i], i);
}

TEST(ExhaustionGuardTests, RunningOutOfRoomIsAReasonOtherExceptionsPass) {
    struct Case {
        const char* name;
        std::function<void()> work;
        std::optional<std::string> reason;
    } cases[] = {
        {"returns", [] {}, std::nullopt},
        {"bad_alloc", [] { throw std::bad_alloc(); }, "out of memory"},
        {"vector too long", [] { std::vector<int>().reserve(std::size_t(-1)); },
         "too large: vector::reserve"},
        {"length_error", [] { throw std::length_error("basic_string::_M_create"); },
         "too large: basic_string::_M_create"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For a length error the reason is "too large: " plus the exception's own what() text.
        EXPECT_EQ(runGuardingExhaustion(c.work), c.reason);
    }
    EXPECT_THROW(runGuardingExhaustion([] { throw std::runtime_error("other"); }),
                 std::runtime_error);
}

// A task that runs out of memory ends alone: the process and the later tasks go on.
TEST(ExhaustionGuardTests, EveryQueueKeepsGoingAfterATaskRanOutOfMemory) {
    const auto exhausted = [] { throw std::bad_alloc(); };
    const auto tooLong = [] { std::string().resize(std::string().max_size() + 1); };
    std::atomic<int> after = 0;

    auto item = WorkItem::create(exhausted);
    // perform returns true although the work threw: the item did run, and the exception stays
    // inside.
    EXPECT_TRUE(item->perform());

    GlobalQueueImpl pool;
    pool.async(QualityOfService::utility, exhausted);
    pool.async(QualityOfService::utility, tooLong);
    pool.async(QualityOfService::utility, [&] { ++after; });
    {
        SerialQueue serial(pool, QualityOfService::background);
        serial.async(exhausted);
        serial.async(tooLong);
        serial.async([&] { ++after; });
    }
    pool.waitForDone();
    // One increment comes from the pool directly and one through the serial queue, each submitted
    // behind two failing tasks.
    EXPECT_EQ(after.load(), 2);
}

TEST(GlobalQueueImplTests, RunsWorkOfEveryClassOffTheCallingThread) {
    GlobalQueueImpl queue;
    std::mutex mutex;
    std::vector<std::thread::id> threads;
    for (const auto qos : {QualityOfService::userInteractive, QualityOfService::userInitiated,
                           QualityOfService::utility, QualityOfService::background}) {
        queue.async(qos, [&] {
            std::lock_guard lock(mutex);
            threads.push_back(std::this_thread::get_id());
        });
    }
    queue.waitForDone();
    ASSERT_EQ(threads.size(), 4u);
    for (const auto id : threads)
        EXPECT_NE(id, std::this_thread::get_id());
}

// Runs the event loop until `done` or a second has passed.
template <typename Done> void spinUntil(Done done) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(MainQueueImplTests, PostsWorkToTheEventLoopOfTheMainThread) {
    int argc = 1;
    char name[] = "tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    MainQueueImpl queue;
    EXPECT_TRUE(queue.isMainThread());

    // Needs no lock, since the worker only submits and the closures are to run on the main thread.
    std::vector<std::string> trace;
    queue.async([&] { trace.push_back("first"); });
    EXPECT_TRUE(trace.empty()); // never before async returns
    std::thread worker([&] {
        EXPECT_FALSE(queue.isMainThread());
        queue.async([&] { trace.push_back(queue.isMainThread() ? "main" : "elsewhere"); });
        queue.asyncAfter(0.05, [&] { trace.push_back("later"); });
        // An infinite delay has to be accepted without upsetting the other work; this closure
        // leaves no trace entry to wait for.
        queue.asyncAfter(std::numeric_limits<double>::infinity(), [] {});
    });
    worker.join();
    spinUntil([&] { return trace.size() == 3; });
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "main", "later"}));
}

} // namespace
} // namespace pelidor
