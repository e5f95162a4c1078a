#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/RemovingDuplicates.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace ordalis;

TEST(CanonicalString, ComparesByCanonicalEquivalence) {
    const std::string composed = "Caf\xC3\xA9";    // é as one code point
    const std::string decomposed = "Cafe\xCC\x81"; // e + combining acute
    struct Case {
        std::string a, b;
        int order;
    } cases[] = {
        {"A", "B", -1},
        {"B", "A", 1},
        {"Foo", "Foo", 0},
        {"Z", "a", -1}, // byte order for ASCII: upper case first
        {composed, decomposed, 0},
        {decomposed, "Cafg", 1},     // é (U+00E9) sorts after g
        {"\xFF\xFE", "\xFF\xFE", 0}, // invalid UTF-8 compares as bytes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a + " vs " + c.b);
        EXPECT_EQ(canonicalCompare(c.a, c.b), c.order);
        EXPECT_EQ(canonicalEquals(c.a, c.b), c.order == 0);
        if (c.order == 0) {
            EXPECT_EQ(canonicalHash(c.a), canonicalHash(c.b));
        }
    }
}

TEST(RemovingDuplicates, KeepsFirstOccurrencesInInputOrder) {
    EXPECT_THAT(removingDuplicates(std::vector<int>{3, 1, 3, 2, 1}),
                ::testing::ElementsAre(3, 1, 2));
    EXPECT_TRUE(removingDuplicates(std::vector<std::string>{}).empty());
}
