#include "support/StringSplitting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelidor {
namespace {

TEST(StringSplittingTest, SplitAtUppercaseLetters) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    } cases[] = {
        {"MyClass", {"", "My", "Class"}},
        {"loadXMLFile", {"load", "X", "M", "L", "File"}},
        {"two words", {"two", "words"}},
        {"", {""}},
        {"a  b\t", {"a", "", "b", ""}},
        {"line\nbreak", {"line\nbreak"}},
        {"no\u00a0break", {"no", "break"}},                   // a space separator (Zs)
        {"\u00c9cole\u01c5x", {"", "\u00c9cole", "\u01c5x"}}, // Lu and a title-case letter
        {"caf\u00e9", {"caf\u00e9"}},
        {"bad\xff\xfeUtf", {"bad\xff\xfe", "Utf"}}, // invalid bytes pass through unchanged
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        EXPECT_EQ(splitAtUppercaseLetters(testCase.text), testCase.parts);
    }
}

TEST(StringSplittingTest, SplitIntoHalvesCountsCharacters) {
    struct Case {
        const char* text;
        const char* first;
        const char* second;
    } cases[] = {
        {"Hello", "He", "llo"},
        {"", "", ""},
        {"A", "", "A"},
        {"AB", "A", "B"},
        {"e\u0301tude", "e\u0301t", "ude"}, // a combining mark joins its base
        {"\U0001F1E9\U0001F1EA\U0001F600", "\U0001F1E9\U0001F1EA", "\U0001F600"}, // a flag
        {"\xff\xfe\xfd", "\xff", "\xfe\xfd"}, // invalid bytes, one each
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.text);
        auto [first, second] = splitIntoHalves(testCase.text);
        EXPECT_EQ(first, testCase.first);
        EXPECT_EQ(second, testCase.second);
    }
}

// Characters are grapheme clusters whether the text is plain ASCII (counted without asking for
// boundaries) or not: a carriage return before a line feed is one, so is a letter with its marks.
TEST(StringSplittingTest, CharactersAndPrefixesCountClusters) {
    struct Case {
        const char* text;
        std::size_t count;
        std::size_t prefix;      // characters asked for
        std::size_t prefixBytes; // their bytes
    } cases[] = {
        {"", 0, 3, 0},
        {"abc", 3, 2, 2},
        {"abc", 3, 5, 3},
        {"a\r\nb", 3, 2, 3},
        {"a\rb", 3, 2, 2},
        {"a\n\rb", 4, 2, 2},
        {"e\u0301tude", 5, 1, 3},
        {"\U0001F1E9\U0001F1EA\U0001F600", 2, 1, 8},
        {"ab", 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(characterCount(c.text), c.count);
        EXPECT_EQ(characterPrefixBytes(c.text, c.prefix), c.prefixBytes);
    }
}

} // namespace
} // namespace pelidor
