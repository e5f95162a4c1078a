/*
 * Drives the tags panel through its real widgets and checks both ends: the tags stored in the
 * `InteractionDocument` and the cells in the outline. A test fills the document through the
 * service, builds the panel, and then clicks, types or searches. The panel is the service's
 * delegate, so a change travels from a cell to the service and comes back as new rows, which
 * replace the cells. Cells therefore have to be fetched again after a change. Focus changes are
 * delayed on the document's queue and happen only when a test advances it.
 */
#include "views/tags/TagsViewController.h"

#include "views/tags/NewTaggedElementCell.h"
#include "views/tags/TagCell.h"
#include "views/tags/TaggedElementCell.h"
#include "views/widgets/AddRowField.h"
#include "views/widgets/CellOutlineView.h"
#include "views/widgets/EditableNSTextField.h"
#include "views/widgets/NewNameBar.h"
#include "views/widgets/RowTitleField.h"

#include "Pelidor/views/widgets/CellTesting.h"
#include "Pelidor/workflow/interaction/InteractionTestDocument.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pelidor {
namespace {

using testing::endEditing;
using testing::flushDeletes;
using testing::hasWindowFocus;
using testing::InteractionDocument;

struct TagsPanel : ::testing::Test {
    // On a repeated call the new panel is built before the old one is destroyed. Tests that loop
    // rely on the new panel still receiving updates afterwards, so closing the old one must not
    // remove the newer registration.
    void makePanel() {
        panel =
            std::make_unique<TagsViewController>(document.service.get(), document.queue, &window);
    }
    // With an empty list the tag is created without any call to add elements, which gives the
    // tests a tag whose only child row is the add row.
    void tag(const std::string& name, const std::vector<std::string>& elements) {
        document.service->addTag(name);
        if (!elements.empty())
            document.service->addTaggedElements(elements, name, true);
    }
    // Returns null once the tag has been deleted, which the deletion test uses. The pointer
    // belongs to the document and must not be kept across a change that removes the tag.
    const Tag* stored(const std::string& name) const {
        for (const auto& tag : document.content->tags) {
            if (tag->title == name)
                return tag.get();
        }
        return nullptr;
    }
    // The position in the view model is also the tag's top-level row in the outline. An unknown
    // name gives -1.
    int row(const std::string& name) const {
        const auto& rows = panel->tagsViewModel();
        for (std::size_t index = 0; index < rows.size(); ++index) {
            if (rows[index].name == name)
                return static_cast<int>(index);
        }
        return -1;
    }
    // The cell is cast and dereferenced unchecked, so the tag must be shown at the time of the
    // call. Fetch the cell anew after each update instead of holding the reference.
    TagCell& tagCell(const std::string& name) {
        return *static_cast<TagCell*>(panel->outlineView().cell(row(name)));
    }

    // Destruction runs from `panel` upwards, so the panel can still unregister from a living
    // service and leave its parent window in order.
    InteractionDocument document;
    /// Without a layout of its own, so the offscreen platform is asked for no size hints.
    QWidget window;
    std::unique_ptr<TagsViewController> panel;
};

TEST_F(TagsPanel, RegisteringShowsTheCurrentTagsAndClosingUnregisters) {
    tag("A", {"D"});
    makePanel();
    EXPECT_EQ(document.service->tagServiceDelegate(), panel.get());
    ASSERT_EQ(panel->outlineView().rowCount(), 1);
    EXPECT_EQ(tagCell("A").titleLabel().text(), "A");
    // Destroying the panel has to clear the delegate, or the service would keep a pointer to a
    // deleted object.
    panel.reset();
    EXPECT_EQ(document.service->tagServiceDelegate(), nullptr);
}

TEST_F(TagsPanel, ANewTagIsAddedAsTypedUnlessBlank) {
    struct Case {
        const char* typed;
        bool press; // the add button, else Enter
        bool enabled;
        std::vector<std::string> tags;
        const char* fieldAfter;
    };
    // Blank input, including tabs and newlines, creates nothing and stays in the field. Accepted
    // input is stored with its spaces and markup characters as typed, and the field is emptied.
    const Case cases[] = {
        {"   ", false, false, {}, "   "},
        {"\t\n", true, false, {}, "\t\n"},
        {" x ", false, true, {" x "}, ""},
        {"<b>y</b> & z", true, true, {"<b>y</b> & z"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        document.content->tags.clear();
        makePanel();
        NewNameBar& bar = panel->newTagBar();
        bar.textField().setText(c.typed);
        EXPECT_EQ(bar.addButton().isEnabled(), c.enabled);
        // For the blank case that presses the button, Qt ignores `click()` on a disabled button.
        // The blank case with Enter does not pass through the button, so it needs a refusal of its
        // own.
        if (c.press)
            bar.addButton().click();
        else
            QTest::keyClick(&bar.textField(), Qt::Key_Return);
        std::vector<std::string> titles;
        for (const auto& stored : document.content->tags)
            titles.push_back(stored->title);
        EXPECT_EQ(titles, c.tags);
        EXPECT_EQ(bar.textField().text(), c.fieldAfter);
        // Off after every case, for either reason: the text is still blank, or the field was just
        // emptied.
        EXPECT_FALSE(bar.addButton().isEnabled());
        EXPECT_EQ(panel->outlineView().rowCount(), static_cast<int>(c.tags.size()));
    }
}

TEST_F(TagsPanel, ACompanionTagShowsTheFrameworkMarkAndOnlyItsVisibility) {
    // Adding the framework is enough to get a tag named "Kit", with "D" as its element. "Mine" is
    // the ordinary tag to compare with.
    document.service->addFramework("Kit");
    document.service->addFrameworkEntity("D", "Kit");
    tag("Mine", {"A"});
    makePanel();

    struct Case {
        const char* tag;
        bool companion;
    };
    for (const Case c : {Case{"Kit", true}, Case{"Mine", false}}) {
        SCOPED_TRACE(c.tag);
        TagCell& cell = tagCell(c.tag);
        EXPECT_EQ(!cell.isFrameworkIcon().isHidden(), c.companion);
        EXPECT_EQ(!cell.deleteButton().isHidden(), !c.companion);
        EXPECT_EQ(cell.titleLabel().isReadOnly(), c.companion);
        const int tagRow = row(c.tag);
        // Child cells are asked for only after expanding. Row 0 below the tag is its single
        // element, and row 1 would be the add row.
        panel->outlineView().expandRow(tagRow);
        auto* element = dynamic_cast<TaggedElementCell*>(panel->outlineView().cell(tagRow, 0));
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->titleLabel().isReadOnly(), c.companion);
        EXPECT_EQ(element->deleteButton().isHidden(), c.companion);
        // `dynamic_cast` of a null pointer is null, so a missing row and a cell of another kind
        // both count as having no add row.
        const bool hasAddRow =
            dynamic_cast<NewTaggedElementCell*>(panel->outlineView().cell(tagRow, 1)) != nullptr;
        EXPECT_EQ(hasAddRow, !c.companion);
    }

    // Visibility is the one thing that can still be changed on a companion tag, so its button must
    // reach the service.
    tagCell("Kit").enabledButton().click();
    EXPECT_FALSE(stored("Kit")->isVisible);
}

TEST_F(TagsPanel, TheVisibilityButtonSendsTheOppositeOfItsAlpha) {
    struct Case {
        bool visibleBefore;
        double alpha;
        bool visibleAfter;
    };
    for (const Case c : {Case{true, 1.0, false}, Case{false, 0.6, true}}) {
        SCOPED_TRACE(c.visibleBefore);
        document.content->tags.clear();
        tag("T", {"A"});
        // Set before the panel exists, so the first alpha checked comes from the stored state and
        // not from an earlier click.
        document.service->setTagVisible("T", {"A"}, c.visibleBefore);
        makePanel();
        EXPECT_DOUBLE_EQ(tagCell("T").enabledButtonAlpha(), c.alpha);
        tagCell("T").enabledButton().click();
        EXPECT_EQ(stored("T")->isVisible, c.visibleAfter);
        // The cell is looked up again because the click leads to an update. Opaque stands for
        // visible and 0.6 for hidden, so the alpha must have flipped along with the tag.
        EXPECT_DOUBLE_EQ(tagCell("T").enabledButtonAlpha(), c.visibleAfter ? 1.0 : 0.6);
    }
}

TEST_F(TagsPanel, EndingATitleEditRenamesOnlyForANewNonBlankTitle) {
    struct Case {
        const char* typed;
        const char* stored;
        const char* shown;
        bool recorded;
    };
    // An unchanged, empty or blank title leaves the stored one alone, puts "T" back on screen and
    // records no history. " U" counts as a new title and keeps its leading space.
    const Case cases[] = {
        {"T", "T", "T", false},
        {"", "T", "T", false},
        {"  ", "T", "T", false},
        {" U", " U", " U", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        document.content->tags.clear();
        tag("T", {});
        // Clears the history after the setup, so that any entry found at the end comes from the
        // title edit.
        document.forgetHistory();
        makePanel();
        endEditing(tagCell(document.content->tags[0]->title).titleLabel(), c.typed);
        EXPECT_EQ(document.content->tags[0]->title, c.stored);
        EXPECT_EQ(tagCell(c.stored).titleLabel().text(), c.shown);
        EXPECT_EQ(!document.content->history.empty(), c.recorded);
    }
}

TEST_F(TagsPanel, AnUnchangedElementEditAsksForARenameToTheSameName) {
    tag("T", {"A"});
    document.service->setTagOpen("T", true);
    makePanel();
    document.forgetHistory();
    // Kept to compare addresses after the edit. Dropped cells go with `deleteLater`, so the old
    // cell still occupies its memory and a new cell cannot turn up at the same address.
    QWidget* before = panel->outlineView().cell(0, 0);
    ASSERT_NE(before, nullptr);
    endEditing(static_cast<TaggedElementCell*>(before)->titleLabel(), "A");
    // The refused rename sends the rows again: the outline is rebuilt.
    EXPECT_NE(panel->outlineView().cell(0, 0), before);
    EXPECT_TRUE(document.content->history.empty());
    EXPECT_EQ(stored("T")->taggedElements, std::vector<std::string>{"A"});

    // The earlier cell has been replaced, so the field is taken from the one now shown. The blank
    // edit restores "A" in that same field, which is why it can be used again for "D".
    auto& field = static_cast<TaggedElementCell*>(panel->outlineView().cell(0, 0))->titleLabel();
    endEditing(field, " ");
    EXPECT_EQ(field.text(), "A");
    endEditing(field, "D");
    EXPECT_EQ(stored("T")->taggedElements, std::vector<std::string>{"D"});
}

TEST_F(TagsPanel, DeletingATagOrAnElementGoesToTheService) {
    tag("T", {"A", "D"});
    document.service->setTagOpen("T", true);
    makePanel();
    document.settle();
    // Child 0 is "A", the first element, so "D" is what remains.
    static_cast<TaggedElementCell*>(panel->outlineView().cell(0, 0))->deleteButton().click();
    EXPECT_EQ(stored("T")->taggedElements, std::vector<std::string>{"D"});
    document.settle();
    tagCell("T").deleteButton().click();
    EXPECT_EQ(stored("T"), nullptr);
    // One undo is expected to bring the deleted tag back, and visible.
    document.undo();
    ASSERT_NE(stored("T"), nullptr);
    EXPECT_TRUE(stored("T")->isVisible);
}

TEST_F(TagsPanel, AfterEveryUpdateExactlyTheOpenTagsAreExpanded) {
    const std::vector<std::vector<bool>> cases = {
        {false, false, false}, {true, false, false}, {false, false, true},
        {true, false, true},   {false, true, true},  {true, true, true},
    };
    for (const auto& open : cases) {
        document.content->tags.clear();
        for (const char* name : {"A", "B", "C"})
            tag(name, {"x", "y"});
        // Index 0, 1 and 2 become the names "A", "B" and "C".
        for (std::size_t index = 0; index < open.size(); ++index)
            document.service->setTagOpen(std::string(1, static_cast<char>('A' + index)),
                                         open[index]);
        makePanel();
        // The first pass checks the rows shown at construction, the second those sent again by a
        // search for the empty text.
        for (const bool again : {false, true}) {
            SCOPED_TRACE(::testing::Message() << open[0] << open[1] << open[2] << again);
            if (again)
                document.service->searchTags("");
            for (std::size_t index = 0; index < open.size(); ++index) {
                EXPECT_EQ(panel->outlineView().isRowExpanded(static_cast<int>(index)), open[index]);
                // Expanding a row also writes `isOpen`, so a rebuild that expands or collapses
                // rows could change the model. The stored flags must come through it unaltered.
                EXPECT_EQ(document.content->tags[index]->isOpen, open[index]);
            }
        }
    }
}

TEST_F(TagsPanel, ExpandingANewTagFocusesItsAddField) {
    makePanel();
    window.show();
    panel->newTagBar().textField().setText("N");
    panel->newTagBar().addButton().click();
    // A new tag starts closed, and a closed tag has no child cells.
    ASSERT_FALSE(panel->outlineView().isRowExpanded(0));
    EXPECT_EQ(panel->outlineView().cell(0, 0), nullptr);

    panel->outlineView().expandRow(0);
    EXPECT_TRUE(stored("N")->isOpen);
    // The tag has no elements, so the add row is child 0.
    auto* cell = dynamic_cast<NewTaggedElementCell*>(panel->outlineView().cell(0, 0));
    ASSERT_NE(cell, nullptr);
    // The focus step comes 0.5 s after expanding: not at 0.4, but once another 0.1 has passed.
    document.queue.advance(0.4);
    EXPECT_FALSE(hasWindowFocus(cell->newElementTextField()));
    document.queue.advance(0.1);
    EXPECT_TRUE(hasWindowFocus(cell->newElementTextField()));
}

TEST_F(TagsPanel, AnAddedElementKeepsTheTagOpenAndItsFieldTakesTheFocusAgain) {
    tag("T", {});
    document.service->setTagOpen("T", true);
    makePanel();
    window.show();
    auto* cell = dynamic_cast<NewTaggedElementCell*>(panel->outlineView().cell(0, 0));
    ASSERT_NE(cell, nullptr);
    // A blank edit adds nothing and causes no rebuild that would stop `cell` from being used for
    // the next edit.
    endEditing(cell->newElementTextField(), "  ");
    EXPECT_TRUE(stored("T")->taggedElements.empty());
    endEditing(cell->newElementTextField(), " E");
    EXPECT_EQ(stored("T")->taggedElements, std::vector<std::string>{" E"});
    EXPECT_TRUE(panel->outlineView().isRowExpanded(0));
    // The new element takes child 0 and moves the add row to child 1. It is a new cell with an
    // empty field, and the delayed focus has to go to this one, not to the field that was edited.
    auto* fresh = dynamic_cast<NewTaggedElementCell*>(panel->outlineView().cell(0, 1));
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->newElementTextField().text().isEmpty());
    document.queue.advance(0.5);
    EXPECT_TRUE(hasWindowFocus(fresh->newElementTextField()));
}

TEST_F(TagsPanel, AReloadBeforeTheFocusStepDropsIt) {
    tag("T", {});
    document.service->setTagOpen("T", true);
    makePanel();
    window.show();
    // The first search rebuilds the rows with the open tag, the second removes them all before the
    // focus delay has run out.
    document.service->searchTags("");
    document.service->searchTags("nothing matches");
    // Destroys the dropped cells now. Otherwise they could outlive the queued focus step, and the
    // test would not show whether that step copes with a field that is gone.
    flushDeletes();
    EXPECT_EQ(panel->outlineView().rowCount(), 0);
    document.queue.advance(0.5);
    EXPECT_EQ(panel->focusWidget(), nullptr);
}

TEST_F(TagsPanel, SearchingShowsTheMatchingTagsAndAnEmptyTextAllAgain) {
    tag("Alpha", {});
    tag("Beta", {});
    makePanel();
    // Setting the text is enough to filter; no Enter is sent. Clearing the field brings both tags
    // back.
    panel->searchField().setText("Alp");
    EXPECT_EQ(panel->outlineView().rowCount(), 1);
    panel->searchField().clear();
    EXPECT_EQ(panel->outlineView().rowCount(), 2);
}

} // namespace
} // namespace pelidor
