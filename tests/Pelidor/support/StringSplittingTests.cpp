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

} // namespace
} // namespace pelidor
