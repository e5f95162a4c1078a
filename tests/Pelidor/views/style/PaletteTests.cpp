/*
 * Pins the palette's constants to literal values, so a changed colour, size or range fails here.
 * Colours are reached through functions that return a reference to a constant; the tests compare
 * both the values and the addresses behind those references. History entries are a fixed-order
 * list that ties a label key to two such functions. The last test calls one of them from several
 * threads at once.
 */
#include "views/style/Palette.h"

#include "support/ColorText.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace pelidor {
namespace {

TEST(PaletteTest, ColoursHaveTheirValues) {
    struct Case {
        const char* name;
        // The table stores the functions themselves, so a colour is fetched only when its row is
        // checked.
        const RgbColor& (*color)();
        const char* hex;
    };
    const Case cases[] = {
        {"selectionBorderColor", selectionBorderColor, "#000000"},
        {"openedSupernodeStrokeColor", openedSupernodeStrokeColor, "#000000"},
        {"closedSupernodeStrokeColor", closedSupernodeStrokeColor, "#000000"},
        {"edgeFillColor", edgeFillColor, "#D7EBF7"},
        {"edgeStrokeColor", edgeStrokeColor, "#000000"},
        {"historyMovedTextColor", historyMovedTextColor, "#000000"},
        {"historyMovedBackgroundColor", historyMovedBackgroundColor, "#8498BF"},
        {"historyOpenedTextColor", historyOpenedTextColor, "#000000"},
        {"historyOpenedBackgroundColor", historyOpenedBackgroundColor, "#C2D7F2"},
        {"historyClosedTextColor", historyClosedTextColor, "#000000"},
        {"historyClosedBackgroundColor", historyClosedBackgroundColor, "#BACBD9"},
        {"historySelectedTextColor", historySelectedTextColor, "#FFFFFF"},
        {"historySelectedBackgroundColor", historySelectedBackgroundColor, "#1D3240"},
        {"historyTagTextColor", historyTagTextColor, "#000000"},
        {"historyTagBackgroundColor", historyTagBackgroundColor, "#F2E0D0"},
        {"historyFrameworkTextColor", historyFrameworkTextColor, "#FFFFFF"},
        {"historyFrameworkBackgroundColor", historyFrameworkBackgroundColor, "#1D3240"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hexString(c.color()), c.hex);
        // The expected text has six digits for red, green and blue, so opacity is checked on its
        // own.
        EXPECT_EQ(c.color().alpha, 1.0);
    }
    // The same colour as "#D7EBF7" above, in components: 0xD7 is 215, 0xEB is 235 and 0xF7 is 247,
    // each divided by 255.
    EXPECT_EQ(edgeFillColor(), (RgbColor{215 / 255.0, 235 / 255.0, 247 / 255.0, 1.0}));
    // Two constants of one value, not one shared object.
    EXPECT_NE(&historySelectedBackgroundColor(), &historyFrameworkBackgroundColor());
}

TEST(PaletteTest, HistoryEntriesByLabelKey) {
    struct Case {
        const char* labelKey;
        const char* text;
        const char* background;
    };
    // The order counts, since row i is compared with entry i. The selected and framework rows have
    // the same two colours, so only the label key tells them apart.
    const Case cases[] = {
        {"history_tab_cell_moved_type", "#000000", "#8498BF"},
        {"history_tab_cell_opened_type", "#000000", "#C2D7F2"},
        {"history_tab_cell_closed_type", "#000000", "#BACBD9"},
        {"history_tab_cell_selected_type", "#FFFFFF", "#1D3240"},
        {"history_tab_cell_tag_type", "#000000", "#F2E0D0"},
        {"history_tab_cell_framework_type", "#FFFFFF", "#1D3240"},
    };
    const auto& entries = historyEntryColors();
    // The loop indexes both lists with one counter, so different lengths must stop the test first.
    ASSERT_EQ(entries.size(), std::size(cases));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(cases[i].labelKey);
        EXPECT_STREQ(entries[i].labelKey, cases[i].labelKey);
        EXPECT_EQ(hexString(entries[i].textColor()), cases[i].text);
        EXPECT_EQ(hexString(entries[i].backgroundColor()), cases[i].background);
    }
}

TEST(PaletteTest, SizesAndRangeAreTheGraphModels) {
    EXPECT_EQ(defaultNodeWidth, 100.0);
    EXPECT_EQ(defaultNodeHeight, 100.0);
    EXPECT_EQ(initialRootPositionRange.lowerBound, 400.0);
    EXPECT_EQ(initialRootPositionRange.upperBound, 600.0);
}

TEST(PaletteTest, FirstUseFromManyThreadsMakesOneColour) {
    // Sized before any thread starts: each thread writes only its own slot and the vector never
    // reallocates, so no lock is needed.
    std::vector<const RgbColor*> seen(8);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing it while the threads run.
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &historyTagBackgroundColor(); });
    // Joining makes the writes visible to the loop below; destroying a thread that is still
    // joinable would end the program.
    for (auto& thread : threads)
        thread.join();
    // Equal addresses, not just equal values, show that the racing first calls produced a single
    // object.
    for (const RgbColor* color : seen)
        EXPECT_EQ(color, seen.front());
}

} // namespace
} // namespace pelidor
