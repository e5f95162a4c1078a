/*
 * Pins down how a subject hands out its value. A subscriber gets the current value inside sink and
 * then each value sent, until completion. Completion freezes the value, so a later send changes
 * nothing.
 */
#include "support/CurrentValueSubject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pelidor;
using ::testing::ElementsAre;

TEST(CurrentValueSubject, NewSubscribersHearTheCurrentValueFirst) {
    CurrentValueSubject<std::string> subject("start");
    std::vector<std::string> first;
    auto a = subject.sink([&](const std::string& v) { first.push_back(v); });
    subject.send("one");
    std::vector<std::string> second;
    // Joining after "one" was sent, this subscriber starts with "one" and gets no trace of
    // "start".
    auto b = subject.sink([&](const std::string& v) { second.push_back(v); });
    subject.send("two");
    EXPECT_THAT(first, ElementsAre("start", "one", "two"));
    EXPECT_THAT(second, ElementsAre("one", "two"));
    EXPECT_EQ(subject.value(), "two");
}

TEST(CurrentValueSubject, AValueSentDuringDeliveryBecomesCurrentAndReachesEveryone) {
    CurrentValueSubject<int> subject(0);
    std::vector<int> heard;
    auto echo = subject.sink([&](int v) {
        heard.push_back(v);
        // The nested send happens while 1 is still being delivered; the test on v ends the
        // recursion, since 2 triggers no further send.
        if (v == 1)
            subject.send(2);
    });
    subject.send(1);
    EXPECT_THAT(heard, ElementsAre(0, 1, 2));
    EXPECT_EQ(subject.value(), 2);
}

TEST(CurrentValueSubject, AfterCompletionTheValueStaysAndLateSubscribersOnlyHearTheEnd) {
    CurrentValueSubject<int> subject(5);
    int completions = 0;
    auto early = subject.sink([](int) {}, [&] { ++completions; });
    subject.complete();
    subject.send(6);
    EXPECT_EQ(subject.value(), 5);
    std::vector<int> late;
    auto after = subject.sink([&](int v) { late.push_back(v); }, [&] { ++completions; });
    EXPECT_TRUE(late.empty());
    // One call comes from complete() for early, the other from sink itself for after, which joined
    // a finished subject.
    EXPECT_EQ(completions, 2);
}
