#include "support/Localization.h"

#include <gtest/gtest.h>

namespace pelidor {
namespace {

TEST(LocalizationTests, KeyWithoutTranslationIsTheKey) {
    EXPECT_EQ(tr("analysis_error_failed title"), "analysis_error_failed title");
}

TEST(LocalizationTests, ArgumentsFillInOrderInOnePass) {
    // Without a translation the key is the format, so it can carry the placeholders.
    EXPECT_EQ(tr("%1 of %2", 3, std::string("%2")), "3 of %2");
    EXPECT_EQ(tr("%1-%2-%3", "a", 1.5, -7), "a-1.5--7");
    EXPECT_EQ(trText("k %1", QString("é")), QString("k é"));
}

} // namespace
} // namespace pelidor
