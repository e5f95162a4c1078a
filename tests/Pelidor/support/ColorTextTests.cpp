/*
 * Checks both directions of colour text. Reading turns six hex digits into channels from 0 to 1,
 * and writing turns channels back into hex. Reading stops at the first character that is no hex
 * digit and keeps the number so far, so "12G456" gives 0x12, which lands in blue.
 */
#include "support/ColorText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pelidor {
namespace {

TEST(ColorTextTests, ReadsTextsAsTheTableSays) {
    struct Case {
        const char* text;
        std::optional<RgbColor> expected;
    } cases[] = {
        {"#d7ebf7", RgbColor{0xd7 / 255.0, 0xeb / 255.0, 0xf7 / 255.0, 1.0}},
        {"  1D3240\n", RgbColor{0x1d / 255.0, 0x32 / 255.0, 0x40 / 255.0, 1.0}},
        {"GG0000", RgbColor{0.0, 0.0, 0.0, 1.0}},
        {"12G456", RgbColor{0.0, 0.0, 0x12 / 255.0, 1.0}},
        {"##123456", std::nullopt},
        {"#12345", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(colorFromHexString(c.text), c.expected);
    }
}

TEST(ColorTextTests, WritesUpperCaseRoundedAndClamped) {
    EXPECT_EQ(hexString({0xd7 / 255.0, 0xeb / 255.0, 0xf7 / 255.0, 0.5}), "#D7EBF7");
    // 0.5 * 255 = 127.5 rounds up to 128, hence 80.
    EXPECT_EQ(hexString({-1.0, 2.0, 0.5, 1.0}), "#00FF80");
    // One channel that is not finite turns the whole text white, and the # is left out.
    EXPECT_EQ(hexString({std::nan(""), 0.0, 0.0, 1.0}), "FFFFFF");
    EXPECT_EQ(hexString({std::numeric_limits<double>::infinity(), 0.0, 0.0, 1.0}), "FFFFFF");
}

} // namespace
} // namespace pelidor
