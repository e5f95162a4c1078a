#include "support/Localization.h"

#include <gtest/gtest.h>

namespace pelidor {
namespace {

TEST(LocalizationTests, KeyWithoutTranslationIsTheKey) {
    EXPECT_EQ(tr("analysis_error_failed title"), "analysis_error_failed title");
    // Its arguments have no placeholder to fill, which is no fault of the text (Qt would warn).
    EXPECT_EQ(tr("tags_tab_add_element_placeholder", "Tag"), "tags_tab_add_element_placeholder");
}

TEST(LocalizationTests, ArgumentsFillInOrderInOnePass) {
    // Without a translation the key is the format, so it can carry the placeholders.
    EXPECT_EQ(tr("%1 of %2", 3, std::string("%2")), "3 of %2");
    EXPECT_EQ(tr("%1-%2-%3", "a", 1.5, -7), "a-1.5--7");
    EXPECT_EQ(trText("k %1", QString("é")), QString("k é"));
}

} // namespace
} // namespace pelidor
