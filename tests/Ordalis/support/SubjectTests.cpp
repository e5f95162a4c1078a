/*
 * Exercises an event source: sink registers callbacks for values and completion, collect gathers
 * values into one list, and send and complete drive them. Delivery lasts as long as the returned
 * Subscription, so each test holds it in a named variable even where nothing else uses it.
 */
#include <ordalis/support/Subject.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ordalis;
using ::testing::ElementsAre;

TEST(Subject, DeliversInOrderToEverySubscriberUntilCancelled) {
    Subject<int> subject;
    std::vector<std::string> heard;
    auto first = subject.sink([&](int v) { heard.push_back("a" + std::to_string(v)); });
    {
        // Leaving the block destroys this subscription, which cancels it; hence "b2" is missing
        // below.
        auto second = subject.sink([&](int v) { heard.push_back("b" + std::to_string(v)); });
        subject.send(1);
    }
    subject.send(2);
    EXPECT_THAT(heard, ElementsAre("a1", "b1", "a2"));
}

TEST(Subject, CompletesOnceAndDeliversNothingAfter) {
    Subject<int> subject;
    int values = 0;
    int completions = 0;
    auto subscription = subject.sink([&](int) { ++values; }, [&] { ++completions; });
    subject.complete();
    subject.complete();
    subject.send(3);
    EXPECT_EQ(values, 0);
    EXPECT_EQ(completions, 1);

    int late = 0;
    // Subscribing after completion still reports it, at once and without another complete().
    auto lateSubscription = subject.sink([&](int) {}, [&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST(Subject, CollectDeliversTheWholeListOnCompletion) {
    Subject<std::string> subject;
    std::vector<std::vector<std::string>> lists;
    auto subscription =
        subject.collect([&](const std::vector<std::string>& l) { lists.push_back(l); });
    subject.send("x");
    subject.send("y");
    EXPECT_TRUE(lists.empty());
    subject.complete();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_THAT(lists[0], ElementsAre("x", "y"));
}

TEST(Subject, SubscriptionMayCancelItselfDuringDeliveryAndOutliveTheSubject) {
    // Declared outside the block so that it is destroyed after the subject.
    Subscription survivor;
    int heard = 0;
    {
        Subject<int> subject;
        Subscription self;
        // The callback captures self by reference, so self has to exist before sink is called. It
        // cancels while its own delivery is running, and the second send no longer reaches it.
        self = subject.sink([&](int) {
            ++heard;
            self.cancel();
        });
        survivor = subject.sink([](int) {});
        subject.send(1);
        subject.send(2);
    }
    EXPECT_EQ(heard, 1);
    survivor.cancel(); // the subject is gone; nothing happens
}
