/*
 * Puts the history panel and the tags panel on one document and checks that they work together
 * through it alone. A tag added in one panel becomes a card in the other, where it can be undone,
 * redone and cleared.
 */
#include "views/history/ActionTableViewCell.h"
#include "views/history/HistoryViewController.h"
#include "views/tags/TagsViewController.h"
#include "views/widgets/EditableNSTextField.h"
#include "views/widgets/ElidedLabel.h"
#include "views/widgets/NewNameBar.h"

#include "Pelidor/workflow/interaction/InteractionTestDocument.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace pelidor {
namespace {

using testing::InteractionDocument;

// The panels are locals of the test with window as their parent, so they are destroyed before the
// window and it does not delete them a second time.
struct HistoryAndTagsPanels : ::testing::Test {
    InteractionDocument document;
    QWidget window;
};

TEST_F(HistoryAndTagsPanels, ButtonsFollowTheHistoryAndAnEditFromTheTagsPanelIsUndoneHere) {
    HistoryViewController history(document.history.get(), &window);
    TagsViewController tags(document.service.get(), document.queue, &window);
    struct State {
        bool clear, undo, redo;
        int cards;
    };
    // Compares the three buttons and the card count together, so each step also checks what should
    // have stayed the same.
    auto expect = [&](State state) {
        EXPECT_EQ(history.clearButton().isEnabled(), state.clear);
        EXPECT_EQ(history.undoButton().isEnabled(), state.undo);
        EXPECT_EQ(history.redoButton().isEnabled(), state.redo);
        EXPECT_EQ(history.cardCount(), state.cards);
    };
    expect({false, false, false, 0});

    tags.newTagBar().textField().setText("T");
    tags.newTagBar().addButton().click();
    document.settle();
    expect({true, true, false, 1});
    EXPECT_DOUBLE_EQ(history.card(0)->alphaValue(), 1.0);
    EXPECT_FALSE(history.card(0)->titleLabel().isStruckThrough());

    history.undoButton().click();
    document.settle();
    EXPECT_TRUE(document.content->tags.empty());
    // Undo keeps the card and dims it: the count stays 1, clear stays enabled, and undo and redo
    // swap.
    expect({true, false, true, 1});
    EXPECT_DOUBLE_EQ(history.card(0)->alphaValue(), 0.6);
    EXPECT_TRUE(history.card(0)->titleLabel().isStruckThrough());
    EXPECT_TRUE(history.card(0)->dateLabel().isStruckThrough());

    history.redoButton().click();
    document.settle();
    EXPECT_EQ(document.content->tags.size(), 1u);
    expect({true, true, false, 1});

    history.clearButton().click();
    expect({false, false, false, 0});
}

} // namespace
} // namespace pelidor
