/*
 * Checks the two questions the set answers: contains() is exact, while mayEnd() is a first sieve
 * that may say yes too often but must not turn away a text that some identifier ends in.
 */
#include "workflow/interaction/IdentifierSet.h"

#include <gtest/gtest.h>

using namespace pelidor;

namespace {

TEST(IdentifierSet, TurnsAwayOnlyTextsNoIdentifierCanEndIn) {
    const IdentifierSet set(
        {NodeIdentifier{"M/x.swift/A"}, NodeIdentifier{"M/Group/"}, NodeIdentifier{"Caf\u00e9"}});
    struct Case {
        const char* text;
        bool mayEnd;
    };
    // Only the last path component decides, so "Other/x.swift/A" passes although the set does not
    // contain it. Trailing slashes are ignored, a text with nothing else passes, and an accent
    // written as a separate character matches the composed one.
    const Case cases[] = {
        {"A", true},     {"Other/x.swift/A", true}, {"B", false},         {"M/x.swift/B", false},
        {"Group", true}, {"a/Group//", true},       {"Cafe\u0301", true}, {"", true},
        {"//", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(set.mayEnd(c.text), c.mayEnd);
    }
    EXPECT_TRUE(set.contains(NodeIdentifier{"Cafe\u0301"}));
    EXPECT_FALSE(set.contains(NodeIdentifier{"Other/x.swift/A"}));
}

} // namespace
