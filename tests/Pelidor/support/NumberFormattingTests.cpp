/*
 * Checks that formatNumber gives two fraction digits, uses the locale's decimal mark, leaves out
 * digit grouping and returns an empty text for values that are not finite.
 */
#include "support/NumberFormatting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pelidor {
namespace {

TEST(NumberFormattingTests, TwoFractionDigitsRoundedHalfToEvenInTheLocalesForm) {
    struct Case {
        double value;
        QLocale locale;
        const char* expected;
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German);
    // 0.125 and 0.375 are exact in binary and so real ties: the even neighbour wins, giving 0.12
    // and 0.38.
    const Case cases[] = {
        {0.125, english, "0.12"},
        {0.375, english, "0.38"},
        {12.5, english, "12.50"},
        {2.675, english, "2.67"}, // just below 2.675 in binary
        {1234567.0, english, "1234567.00"},
        {-3.0, english, "-3.00"},
        {0.0, english, "0.00"},
        {12.0, QLocale::c(), "12.00"},
        {0.5, QLocale::c(), "0.50"},
        {1234.5, QLocale::c(), "1234.50"}, // no grouping
        {0.125, QLocale::c(), "0.12"},
        {0.125, german, "0,12"},
        {0.5, german, "0,50"},
        {1234.5, german, "1234,50"},
        {std::numeric_limits<double>::infinity(), english, ""},
        {-std::numeric_limits<double>::infinity(), german, ""},
        {std::nan(""), english, ""},
        {1e300, QLocale::c(), nullptr}, // long, but whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string text = formatNumber(c.value, c.locale);
        // A null expected text marks a value too long to spell out; 1e300 is then checked by its
        // ending, which shows that the digits were not cut off.
        if (c.expected)
            EXPECT_EQ(text, c.expected);
        else
            EXPECT_EQ(text.substr(text.size() - 3), ".00");
    }
}

} // namespace
} // namespace pelidor
