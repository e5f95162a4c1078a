/*
 * Checks how TagServiceImpl adds, renames, finds, hides and deletes tags and their elements. The
 * tests act through the service and compare two views of the result: the content, which keeps tags
 * and elements in the order they were stored, and the rows, which are sorted. Operations that add
 * or delete return the rows themselves, so no delegate or queue takes part. The service also
 * remembers the name of the tag under edit, and whether a call without effect moves that focus
 * depends on the operation.
 */
#include "annotations/tags/TagServiceImpl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

namespace pelidor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

struct TagFixture {
    std::shared_ptr<AnalysisContent> content = std::make_shared<AnalysisContent>(false);
    TagServiceImpl service{content};

    // Adds a tag through the service and returns it for further changes. The title must be new: a
    // refused title appends nothing, and back() would then be an older tag whose elements get
    // overwritten. The reference stays valid when more tags are added, since the list holds
    // pointers, but not after the tag is deleted.
    Tag& add(const std::string& title, std::vector<std::string> elements = {},
             bool companion = false) {
        service.addTag(title, companion ? TagOptions::frameworkCompanion() : TagOptions::user());
        Tag& tag = *content->tags.back();
        // Set directly, so repeated elements such as {"A", "B", "A", "C"} are kept as given.
        tag.taggedElements = std::move(elements);
        return tag;
    }
};

std::vector<std::string> names(const std::vector<TagCellViewModel>& rows) {
    std::vector<std::string> result;
    for (const TagCellViewModel& row : rows)
        result.push_back(row.name);
    return result;
}

std::vector<std::string> titles(const AnalysisContent& content) {
    std::vector<std::string> result;
    for (const TagPtr& tag : content.tags)
        result.push_back(tag->title);
    return result;
}

TEST(TagServiceTests, AnExistingTitleIsRefusedAndKeepsTheFocus) {
    TagFixture f;
    f.add("Kit", {}, /*companion=*/true);
    f.add("Mine");
    ASSERT_EQ(f.service.currentlyEditingTagName(), "Mine");

    // A title is taken whether a companion tag or a user's own tag holds it. Asking for "Kit" does
    // not move the focus there; it stays on "Mine".
    for (const std::string title : {"Kit", "Mine"}) {
        SCOPED_TRACE(title);
        const TagAddition addition = f.service.addTag(title, TagOptions::user());
        EXPECT_FALSE(addition.appended);
        EXPECT_EQ(f.content->tags.size(), 2u);
        EXPECT_EQ(f.service.currentlyEditingTagName(), "Mine");
        // A refused call still returns the full rows.
        EXPECT_THAT(names(addition.rows), ElementsAre("Kit", "Mine"));
    }
}

TEST(TagServiceTests, ANewTagIsAppendedShownSortedAndFocused) {
    TagFixture f;
    f.add("b");
    const TagAddition addition = f.service.addTag("a", TagOptions::user());
    EXPECT_TRUE(addition.appended);
    // The content appends "a" after "b", while the rows below put it first.
    EXPECT_THAT(titles(*f.content), ElementsAre("b", "a"));
    ASSERT_THAT(names(addition.rows), ElementsAre("a", "b"));
    const TagCellViewModel& row = addition.rows[0];
    EXPECT_TRUE(row.enabled);
    EXPECT_FALSE(row.open);
    ASSERT_TRUE(row.newElementViewModel);
    EXPECT_TRUE(row.newElementViewModel->shouldFocus);
    EXPECT_EQ(row.newElementViewModel->placeholder, "tags_tab_add_element_placeholder(a)");
    // Just one row may ask for the focus, and the new tag has taken it from "b".
    EXPECT_FALSE(addition.rows[1].newElementViewModel->shouldFocus);
}

TEST(TagServiceTests, RowsAreInCodePointOrderOfTheComposedTitles) {
    struct Case {
        std::vector<std::string> titles;
        std::vector<std::string> expected;
    };
    // Capitals come before small letters, so "B" precedes "a", and a title precedes a longer one
    // that starts with it, as "Map" does "MapKit".
    const Case cases[] = {
        {{"b", "B", "a", "A"}, {"A", "B", "a", "b"}},
        // UTF-16 order would put U+1F600 (a surrogate pair) before U+E000.
        {{"\xF0\x9F\x98\x80", "\xEE\x80\x80"}, {"\xEE\x80\x80", "\xF0\x9F\x98\x80"}},
        {{"Map", "MapKit", "Zeta", "alpha"}, {"Map", "MapKit", "Zeta", "alpha"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.titles.front());
        TagFixture f;
        for (const std::string& title : c.titles)
            f.add(title);
        EXPECT_EQ(names(f.service.tagCellViewModels(f.content->tags)), c.expected);
    }
}

TEST(TagServiceTests, ElementsAreSortedInTheRowAndKeepTheirStoredOrder) {
    TagFixture f;
    f.add("T", {"b", "B", "a"});
    const TagCellViewModel row = f.service.makeTagCellViewModel(*f.content->tags[0]);
    std::vector<std::string> shown;
    for (const TaggedElementCellViewModel& element : row.elements) {
        shown.push_back(element.name);
        EXPECT_EQ(element.tagName, "T");
        EXPECT_TRUE(element.isEditable);
        EXPECT_TRUE(element.isDeletable);
    }
    EXPECT_THAT(shown, ElementsAre("B", "a", "b"));
    // Sorting works on the row alone; the tag itself must not be reordered by showing it.
    EXPECT_THAT(f.content->tags[0]->taggedElements, ElementsAre("b", "B", "a"));
}

TEST(TagServiceTests, SearchIsCaseSensitiveByCanonicalEquivalence) {
    TagFixture f;
    f.add("Network", {"Cafe\xCC\x81Store"}); // "CaféStore" with a combining accent
    f.add("Views", {"ListView"});
    struct Case {
        std::optional<std::string> text;
        std::vector<std::string> expected;
    };
    // An absent text lists all tags but an empty one finds none. "View" matches both the title and
    // the element of "Views", which still gives one row. The composed and the decomposed accent
    // must compare equal, so a plain comparison of bytes would miss "Café", and an accented letter
    // does not count as its base letter.
    const Case cases[] = {
        {std::nullopt, {"Network", "Views"}},
        {"", {}},
        {"network", {}},
        {"Net", {"Network"}},
        {"View", {"Views"}},
        {"caf\xC3\xA9", {}},
        {"Caf\xC3\xA9", {"Network"}}, // composed é finds the decomposed one
        {"CafeS", {}},                // the accented e is no plain e
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("<absent>"));
        EXPECT_EQ(names(f.service.tagCellViewModels(c.text)), c.expected);
    }
}

TEST(TagServiceTests, DuplicateTitlesAfterARename) {
    TagFixture f;
    f.add("A");
    f.add("B");
    f.add("C");
    // Unlike adding, renaming accepts a title that is already taken, which is how two tags named
    // "A" come about.
    f.service.renameTag("B", "A");
    EXPECT_EQ(f.service.currentlyEditingTagName(), "A");
    EXPECT_THAT(titles(*f.content), ElementsAre("A", "A", "C"));

    // With two tags of that name, hiding affects the first one alone, whereas deleting below
    // removes both.
    f.service.setTagVisible(false, "A");
    EXPECT_FALSE(f.content->tags[0]->isVisible);
    EXPECT_TRUE(f.content->tags[1]->isVisible);

    const std::vector<TagCellViewModel> rows = f.service.deleteTag("A", TagDeletionScope::allTags);
    EXPECT_THAT(names(rows), ElementsAre("C"));
    EXPECT_THAT(titles(*f.content), ElementsAre("C"));
}

TEST(TagServiceTests, DeleteCanBeLimitedToCompanionTags) {
    TagFixture f;
    f.add("Kit");
    // Pushed directly into the content, because addTag would refuse a second "Kit".
    f.content->tags.push_back(std::make_shared<Tag>("Kit", TagOptions::frameworkCompanion()));
    f.add("Other");
    f.service.deleteTag("Kit", TagDeletionScope::createdByFramework);
    ASSERT_EQ(f.content->tags.size(), 2u);
    // The tag that stayed is the editable one made by the user; just the companion of the same
    // name is gone.
    EXPECT_TRUE(f.content->tags[0]->isEditable);
    EXPECT_EQ(f.content->tags[1]->title, "Other");
}

TEST(TagServiceTests, AddingElementsReportsWhatWasAppended) {
    struct Case {
        const char* name;
        std::vector<std::string> held;
        std::vector<std::string> added;
        std::vector<std::string> appended;
        std::vector<std::string> stored;
    };
    // Elements are compared with what the tag held before the call, not with each other. That is
    // why "A" given twice to an empty tag is stored twice, while a held "B" is skipped.
    const Case cases[] = {
        {"held ones are skipped", {"B"}, {"A", "B"}, {"A"}, {"B", "A"}},
        {"a new repeat goes in twice", {}, {"A", "A"}, {"A", "A"}, {"A", "A"}},
        {"nothing new", {"A"}, {"A"}, {}, {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TagFixture f;
        f.add("T", c.held);
        // Adding this tag moves the focus away from "T". The check below then shows that adding
        // elements brings it back, even when nothing new was appended.
        f.add("Other");
        const TaggedElementsChange change = f.service.addTaggedElements(c.added, "T");
        EXPECT_EQ(change.elements, c.appended);
        EXPECT_EQ(f.content->tags[0]->taggedElements, c.stored);
        EXPECT_EQ(f.service.currentlyEditingTagName(), "T");
        EXPECT_EQ(change.rows.size(), 2u);
    }
}

TEST(TagServiceTests, DeletingElementsReportsWhatWasRemoved) {
    TagFixture f;
    f.add("T", {"A", "B", "A", "C"});
    const TaggedElementsChange change = f.service.deleteTaggedElements({"C", "A", "X"}, "T");
    // The report follows the stored order and not the order of the request, names both copies of
    // "A", and leaves out "X", which the tag never held.
    EXPECT_THAT(change.elements, ElementsAre("A", "A", "C"));
    EXPECT_THAT(f.content->tags[0]->taggedElements, ElementsAre("B"));
}

TEST(TagServiceTests, UnknownTagsAndElementsChangeNothingButTheFocusAsTabled) {
    TagFixture f;
    f.add("T", {"A", "B"});
    ASSERT_EQ(f.service.currentlyEditingTagName(), "T");
    struct Case {
        const char* name;
        std::function<void(TagServiceImpl&)> operation;
        std::optional<std::string> focus;
    };
    // Each operation names a tag or an element that does not exist. The first five leave the focus
    // on "T". The last three move it to the name they were given, known or not, and renaming moves
    // it to the new name.
    const Case cases[] = {
        {"addTaggedElements", [](TagServiceImpl& s) { s.addTaggedElements({"X"}, "Nope"); }, "T"},
        {"renameTaggedElement of an absent element",
         [](TagServiceImpl& s) { s.renameTaggedElement("X", "Y", "T"); }, "T"},
        {"renameTaggedElement in an absent tag",
         [](TagServiceImpl& s) { s.renameTaggedElement("A", "Y", "Nope"); }, "T"},
        {"setTagVisible", [](TagServiceImpl& s) { s.setTagVisible(false, "Nope"); }, "T"},
        {"deleteTag", [](TagServiceImpl& s) { s.deleteTag("Nope", TagDeletionScope::allTags); },
         "T"},
        {"deleteTaggedElements", [](TagServiceImpl& s) { s.deleteTaggedElements({"A"}, "Gone"); },
         "Gone"},
        {"setTagOpen", [](TagServiceImpl& s) { s.setTagOpen(true, "Closed"); }, "Closed"},
        {"renameTag", [](TagServiceImpl& s) { s.renameTag("Nope", "New"); }, "New"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each operation gets its own content, where adding "T" has just given it the focus.
        TagFixture g;
        g.add("T", {"A", "B"});
        c.operation(g.service);
        EXPECT_THAT(titles(*g.content), ElementsAre("T"));
        EXPECT_THAT(g.content->tags[0]->taggedElements, ElementsAre("A", "B"));
        EXPECT_TRUE(g.content->tags[0]->isVisible);
        EXPECT_FALSE(g.content->tags[0]->isOpen);
        EXPECT_EQ(g.service.currentlyEditingTagName(), c.focus);
    }
}

TEST(TagServiceTests, RenamingAnElementKeepsItsPlace) {
    TagFixture f;
    f.add("T", {"A", "B"});
    // Takes the focus, so that the rename has to bring it back to "T".
    f.add("U");
    f.service.renameTaggedElement("A", "C", "T");
    // "C" takes the place of "A" at the front, although sorting would put it after "B".
    EXPECT_THAT(f.content->tags[0]->taggedElements, ElementsAre("C", "B"));
    EXPECT_EQ(f.service.currentlyEditingTagName(), "T");
}

TEST(TagServiceTests, ACompanionRowIsReadOnly) {
    TagFixture f;
    f.add("Kit", {"A"}, /*companion=*/true);
    const TagCellViewModel row = f.service.makeTagCellViewModel(*f.content->tags[0]);
    // A companion row offers no field for a new element, and its existing elements can be neither
    // edited nor deleted.
    EXPECT_FALSE(row.newElementViewModel);
    EXPECT_FALSE(row.deleteOptionEnabled);
    EXPECT_FALSE(row.isRenameable);
    EXPECT_TRUE(row.createdByFramework);
    ASSERT_EQ(row.elements.size(), 1u);
    EXPECT_FALSE(row.elements[0].isEditable);
    EXPECT_FALSE(row.elements[0].isDeletable);
}

TEST(TagServiceTests, ARowFollowsItsTag) {
    TagFixture f;
    Tag& tag = f.add("T", {"A"});
    f.service.setTagOpen(true, "T");
    f.service.setTagVisible(false, "T");
    // The reference from add() shows the changes made by title, since the service works on the
    // same object.
    const TagCellViewModel row = f.service.makeTagCellViewModel(tag);
    EXPECT_TRUE(row.open);
    EXPECT_FALSE(row.enabled);
    // Hiding the tag reaches its elements and the field for a new one, each of which carries its
    // own copy of the flag.
    EXPECT_FALSE(row.elements[0].isTagVisible);
    EXPECT_FALSE(row.newElementViewModel->isTagVisible);
    EXPECT_EQ(row.newElementViewModel->tagName, "T");
}

TEST(TagServiceTests, CommonTagNamesHoldEveryElement) {
    TagFixture f;
    f.add("XY", {"X", "Y"});
    f.add("X", {"X"});
    f.add("YX", {"Y", "Z", "X"});
    // Neither the order nor further elements matter: "YX" also holds "Z" and still counts, while
    // "X" lacks "Y". The order of the names returned is left open.
    EXPECT_THAT(f.service.commonTagNames({"X", "Y"}), UnorderedElementsAre("XY", "YX"));
    // An empty request gives no names rather than all of them.
    EXPECT_THAT(f.service.commonTagNames({}), IsEmpty());
    EXPECT_THAT(f.service.commonTagNames({"X", "W"}), IsEmpty());
}

} // namespace
} // namespace pelidor
