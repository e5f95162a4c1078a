/*
 * Checks that a Date counts seconds from a point 978307200 seconds after the Unix epoch and
 * converts both ways.
 */
#include "support/Date.h"

#include <gtest/gtest.h>

#include <chrono>

namespace pelidor {
namespace {

TEST(DateTests, ReferenceDateIsUnixTimeMinus978307200) {
    struct Case {
        double unixTime;
        double sinceReference;
    } cases[] = {
        {978307200.0, 0.0},
        {0.0, -978307200.0},
        {978307201.5, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unixTime);
        const Date date = Date::fromUnixTime(c.unixTime);
        // Exact comparison works because these values and their differences have exact binary
        // forms.
        EXPECT_EQ(date.secondsSinceReferenceDate, c.sinceReference);
        EXPECT_EQ(date.unixTime(), c.unixTime);
    }
}

TEST(DateTests, NowFollowsTheSystemClock) {
    const double unixNow =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The clock is read twice, a moment apart, so a few seconds of tolerance are allowed.
    EXPECT_NEAR(Date::now().unixTime(), unixNow, 5.0);
    EXPECT_LT(Date{1.0}, Date{2.0});
}

} // namespace
} // namespace pelidor
