/*
 * Drives the edge filter selector through slot clicks and checks the order of its four options,
 * the choice it publishes, the target offsets of its animation, its label colours and its mask.
 * Slot 3 is the front slot: a click on it only unfolds or folds the others. A click on one of the
 * slots 0 to 2 while unfolded publishes that option, moves it to slot 3 and folds again. The
 * fixture subscribes to the selected option and collects what the clicks publish.
 */
#include "views/canvas/EdgeDrawModeSelectionViewController.h"

#include "views/style/NamedColors.h"

#include <QLabel>
#include <QVariantAnimation>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace pelidor {
namespace {

using Options = std::array<EdgeDrawModeOptions, 4>;
constexpr auto all = EdgeDrawModeOptions::all;
constexpr auto connecting = EdgeDrawModeOptions::connecting;
constexpr auto incoming = EdgeDrawModeOptions::incoming;
constexpr auto outgoing = EdgeDrawModeOptions::outgoing;

class EdgeDrawModeSelectionTest : public ::testing::Test {
protected:
    EdgeDrawModeSelectionTest() {
        subscription = selector.selectedEdgeDrawOption().sink(
            [this](const EdgeDrawModeOptions& option) { published.push_back(option); });
        // Drops anything delivered while subscribing, so a test sees only what its own clicks
        // publish.
        published.clear();
    }

    EdgeDrawModeSelectionViewController selector;
    std::vector<EdgeDrawModeOptions> published;
    // Declared last and so destroyed first, while the vector its callback writes to still exists.
    ordalis::Subscription subscription;
};

TEST_F(EdgeDrawModeSelectionTest, StartsWithAllInFrontAndTitlesEverySlot) {
    EXPECT_EQ(selector.selectedEdgeDrawOption().value(), all);
    EXPECT_EQ(selector.options(), (Options{connecting, incoming, outgoing, all}));
    // Without installed translations a key reads as itself.
    const char* titles[] = {"edge_options_connecting_title", "edge_options_incoming_title",
                            "edge_options_outgoing_title", "edge_options_all_title"};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(selector.optionLabel(slot).text().toStdString(), titles[slot]);
    }
    EXPECT_EQ(selector.optionButton(3).toolTip().toStdString(), "edge_options_all_tooltip");
    EXPECT_FALSE(selector.optionsExpanded());
    // The front slot is on top of the others.
    const auto stack = selector.children();
    // Qt stacks sibling widgets in the order of children(), so a higher index is nearer the top.
    for (int slot = 0; slot < 3; ++slot)
        EXPECT_LT(stack.indexOf(&selector.optionButton(slot)),
                  stack.indexOf(&selector.optionButton(3)));
}

TEST_F(EdgeDrawModeSelectionTest, FrontSlotUnfoldsAndFoldsWithoutChoosing) {
    selector.slotClicked(3);
    EXPECT_TRUE(selector.optionsExpanded());
    // Unfolded, neighbouring slots lie 38 apart (120, 82, 44); folded, all three share the offset
    // 8. These are the animation's targets, so the test need not wait for it to run.
    EXPECT_EQ(selector.targetOffsets(), (std::array<double, 3>{120.0, 82.0, 44.0}));
    EXPECT_EQ(selector.animation().duration(), 100);
    selector.slotClicked(3);
    EXPECT_FALSE(selector.optionsExpanded());
    EXPECT_EQ(selector.targetOffsets(), (std::array<double, 3>{8.0, 8.0, 8.0}));
    EXPECT_EQ(selector.animation().duration(), 250);
    EXPECT_TRUE(published.empty());
}

TEST_F(EdgeDrawModeSelectionTest, ChoosingASlotPublishesItAndPutsItInFront) {
    struct Case {
        int slot;
        EdgeDrawModeOptions chosen;
        Options after;
    };
    // One sequence: each step starts where the one before left the slots.
    const Case cases[] = {
        {1, incoming, {all, connecting, outgoing, incoming}},
        {2, outgoing, {all, connecting, incoming, outgoing}},
        {0, all, {connecting, incoming, outgoing, all}},
    };
    // The chosen option does not swap places with the front one: the other three keep the order
    // all, connecting, incoming, outgoing. Choosing incoming first therefore leaves all,
    // connecting, outgoing behind it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        published.clear();
        selector.slotClicked(3);
        selector.slotClicked(c.slot);
        // Published values were cleared before the unfolding click, so equality also proves that
        // unfolding published nothing.
        EXPECT_EQ(published, std::vector<EdgeDrawModeOptions>{c.chosen});
        EXPECT_EQ(selector.options(), c.after);
        EXPECT_FALSE(selector.optionsExpanded());
        EXPECT_EQ(selector.optionLabel(3).text().toStdString(), titleKey(c.chosen));
    }
}

TEST_F(EdgeDrawModeSelectionTest, SlotsAreColouredAndOnlyTheyTakeTheMouse) {
    EXPECT_TRUE(namedColor("minLayerColorDark"));
    EXPECT_EQ(selector.optionLabel(3).palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(selector.optionLabel(0).palette().color(QPalette::WindowText), QColor(Qt::black));
    // A widget's mask also limits where it receives the mouse; the point near the top middle lies
    // outside the folded slots.
    EXPECT_TRUE(selector.mask().contains(selector.optionButton(3).geometry().center()));
    EXPECT_FALSE(selector.mask().contains(QPoint(selector.width() / 2, 2)));
}

} // namespace
} // namespace pelidor
