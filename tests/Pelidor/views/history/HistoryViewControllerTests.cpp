/*
 * Covers which of two history panels on one document holds the delegate slot, and how a card shows
 * the texts, colours and layout its view model asks for.
 */
#include "views/history/HistoryViewController.h"

#include "views/history/ActionTableViewCell.h"
#include "views/widgets/ElidedLabel.h"

#include "Pelidor/workflow/interaction/InteractionTestDocument.h"

#include <QLayout>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace pelidor {
namespace {

using testing::InteractionDocument;

struct HistoryPanel : ::testing::Test {
    InteractionDocument document;
    QWidget window;
};

TEST_F(HistoryPanel, AnotherWindowsPanelKeepsTheSlotWhenTheFirstCloses) {
    auto first = std::make_unique<HistoryViewController>(document.history.get(), &window);
    EXPECT_EQ(document.history->delegate(), first.get());
    HistoryViewController second(document.history.get(), &window);
    EXPECT_EQ(document.history->delegate(), &second);
    // The newer panel has taken the slot by now, so the older one must leave it alone when it
    // goes. If it cleared the slot, the tag added next would give the second panel no card.
    first.reset();
    EXPECT_EQ(document.history->delegate(), &second);
    document.service->addTag("T");
    document.settle();
    EXPECT_EQ(second.cardCount(), 1);
}

TEST(ActionCard, ShowsItsTextsAndEndsUnderTheDateWithoutADescription) {
    struct Case {
        const char* description;
        bool struck;
        double alpha;
    };
    for (const Case c : {Case{"", false, 1.0}, Case{"two elements", true, 0.6}}) {
        SCOPED_TRACE(c.description);
        ActionViewModel model;
        model.alphaValue = c.alpha;
        model.typeString = "Move";
        model.typeTextColor = RgbColor{0, 0, 0};
        model.typeBackgroundColor = RgbColor{0x84 / 255.0, 0x98 / 255.0, 0xbf / 255.0};
        model.title = {"<b>Moved</b> & more", c.struck};
        model.description = {c.description, c.struck};
        model.dateString = {"today", c.struck};
        QWidget window;
        // The window owns the card and deletes it at the end of each round.
        auto* card = new ActionTableViewCell(&window);
        card->configure(model);
        card->resize(240, card->sizeHint().height());
        // The window is never shown, so the layout is activated by hand; the geometries read below
        // depend on it.
        card->layout()->activate();

        EXPECT_EQ(card->titleLabel().text(), "<b>Moved</b> & more");
        EXPECT_EQ(card->titleLabel().isStruckThrough(), c.struck);
        EXPECT_FALSE(card->typeLabel().isStruckThrough());
        EXPECT_EQ(card->typeBackgroundColor().name(), "#8498bf");
        EXPECT_DOUBLE_EQ(card->alphaValue(), c.alpha);
        const bool described = *c.description != '\0';
        // In a window that is not shown isVisible would be false for each label, while isHidden
        // still tells whether this one was hidden itself.
        EXPECT_EQ(card->descriptionLabel().isHidden(), !described);
        const int dateBottom = card->dateLabel().geometry().bottom();
        if (described) {
            EXPECT_GT(card->descriptionLabel().geometry().top(), dateBottom);
        } else {
            // QRect::bottom is the last row inside the label, so a difference of 10 means nine
            // free rows below the date.
            EXPECT_LE(card->height() - dateBottom, 10);
        }
    }
}

} // namespace
} // namespace pelidor
