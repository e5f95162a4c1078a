/*
 * Checks trimmed() and splitLines() on UTF-8 text, including the white space and line breaks that
 * take two or three bytes.
 */
#include "analysis/TextTrimming.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ordalis;
using ::testing::ElementsAre;

TEST(TextTrimming, RemovesWhiteSpaceAndLineBreaksAtBothEndsOnly) {
    struct Case {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", ""},
        {" \t\r\n", ""},
        {"  Foo  ", "Foo"},
        {"\n  a b\t\n", "a b"},
        {"// note\n  x  ", "// note\n  x"},
        {"\xC2\xA0x\xE2\x80\xA8", "x"},             // no-break space, line separator
        {"\xE3\x80\x80Name\xC2\x85", "Name"},       // ideographic space, next line
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}, // letters stay
        {"\xFF x \xA0", "\xFF x \xA0"},             // malformed bytes are not white space
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(trimmed(c.text), c.expected);
    }
}

TEST(TextTrimming, SplitsAtEveryKindOfLineBreak) {
    // A carriage return followed by a line feed is one break; counted as two, it would put an
    // empty line between b and c.
    EXPECT_THAT(splitLines("a\nb\r\nc\rd\ve\ff"), ElementsAre("a", "b", "c", "d", "e", "f"));
    // The literal is in pieces because a hex escape takes in all hex digits that follow: written
    // together, \"\\x85b\" would be one escape.
    EXPECT_THAT(splitLines("a\xC2\x85"
                           "b\xE2\x80\xA8"
                           "c\xE2\x80\xA9"
                           "d"),
                ElementsAre("a", "b", "c", "d"));
    // A break at the end opens one more, empty line, so three breaks give four pieces.
    EXPECT_THAT(splitLines("x\n\ny\n"), ElementsAre("x", "", "y", ""));
    EXPECT_THAT(splitLines(""), ElementsAre(""));
}
