/*
 * Checks that the time left over from a run is its length minus the phases added and the time
 * spent paused. Each table row drives a fresh account through its own steps, then asks for the
 * remainder at a chosen moment. Moments are built from plain seconds, so no row has to sleep.
 */
#include "workflow/run/RunTimeAccount.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace pelidor {
namespace {

using Clock = RunTimeAccount::Clock;

Clock::time_point at(double seconds) {
    return Clock::time_point(
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

TEST(RunTimeAccount, WhatThePhasesAndWaitsDoNotHoldIsLeftOver) {
    struct Case {
        std::string name;
        std::function<void(RunTimeAccount&)> steps;
        double now;
        double remainder;
    };
    const Case cases[] = {
        {"no start", [](RunTimeAccount& a) { a.addPhase(1); }, 10, 0},
        {"phases only",
         [](RunTimeAccount& a) {
             a.start(at(0));
             a.addPhase(2);
             a.addPhase(3);
         },
         10, 5},
        {"a wait at the sheet",
         [](RunTimeAccount& a) {
             a.start(at(0));
             a.addPhase(1);
             // The wait from 2 to 7 costs 5 seconds, so 10 - (1 + 2) - 5 leaves 2.
             a.pause(at(2));
             a.resume(at(7));
             a.addPhase(2);
         },
         10, 2},
        {"still waiting",
         [](RunTimeAccount& a) {
             a.start(at(0));
             // An open pause counts up to the moment asked about: 10 - (10 - 4) leaves 4.
             a.pause(at(4));
         },
         10, 4},
        {"a second pause keeps the first",
         [](RunTimeAccount& a) {
             a.start(at(0));
             a.pause(at(1));
             // Ignored while already paused: the wait is 6 - 1 = 5, not 6 - 5 = 1.
             a.pause(at(5));
             a.resume(at(6));
         },
         10, 5},
        {"phases longer than the run",
         [](RunTimeAccount& a) {
             a.start(at(0));
             // 10 - 20 would be negative; the remainder stops at zero.
             a.addPhase(20);
         },
         10, 0},
        {"a new start drops the old run",
         [](RunTimeAccount& a) {
             a.start(at(0));
             a.addPhase(3);
             a.pause(at(3));
             // Phases and the open pause from before are forgotten, leaving 10 - 8 = 2.
             a.start(at(8));
         },
         10, 2},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        RunTimeAccount account;
        testCase.steps(account);
        EXPECT_NEAR(account.remainder(at(testCase.now)), testCase.remainder, 1e-9);
    }
}

} // namespace
} // namespace pelidor
