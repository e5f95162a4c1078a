/*
 * Checks the tag section of the information panel at three levels. Free tests feed chip widths to
 * `tagCloudRows` and measure a single `TagCloudItemView`. The fixture tests run the whole section
 * against an `InteractionDocument`: tags and presented nodes go into the service first, then the
 * controller is built and its chips, rows and stored tags are read back. The order matters,
 * because the initial cloud is expected to show what the service holds at construction. The
 * document's manual queue stands in for time in the resize test.
 */
#include "views/tags/InformationPanelTagViewController.h"
#include "views/tags/TagCloudItemView.h"
#include "views/tags/TagCloudRows.h"
#include "views/tags/TagCloudView.h"
#include "views/widgets/EditableNSTextField.h"

#include "Pelidor/workflow/interaction/InteractionTestDocument.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace pelidor {
namespace {

using testing::InteractionDocument;
using Rows = std::vector<std::vector<std::size_t>>;

TEST(TagCloudRows, AChipJoinsTheRowWhileItStaysStrictlyUnderTheCloudWidth) {
    struct Case {
        const char* name;
        std::vector<TagCloudChipWidth> chips;
        double cloud;
        // Each inner list is one row and holds indices into `chips`.
        Rows rows;
    };
    // A chip joins while the sum stays below the cloud width. With 50, 70 and 40 in 120, 50 + 70 =
    // 120 is not under, so chip 1 starts a row, and 70 + 40 = 110 lets chip 2 join it. Row one
    // exists before any chip is placed, so a first chip of 120 leaves it empty. Where the first
    // number of each pair is 0, three chips of natural width 50 share a row although 150 exceeds
    // 120.
    const Case cases[] = {
        {"no chips: one empty row", {}, 120, {{}}},
        {"two of 50 in 120", {{50, 50}, {50, 50}}, 120, {{0, 1}}},
        {"a first chip as wide as the cloud starts row two", {{120, 120}}, 120, {{}, {0}}},
        {"a later chip that does not fit starts a row",
         {{50, 50}, {70, 70}, {40, 40}},
         120,
         {{0}, {1, 2}}},
        {"exactly full is not under", {{60, 60}, {60, 60}}, 120, {{0}, {1}}},
        {"before any layout only natural widths count",
         {{0, 50}, {0, 50}, {0, 50}},
         120,
         {{0, 1, 2}}},
        {"a chip wider than the cloud gets a row of its own",
         {{30, 30}, {200, 200}, {30, 30}},
         120,
         {{0}, {1}, {2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tagCloudRows(c.chips, c.cloud), c.rows);
    }
}

TEST(TagCloudItem, IsItsTitlesWidthAtThirteenPointsPlusFortyAndThirtySixHigh) {
    for (const char* title : {"UIKit", "a much longer tag title", ""}) {
        SCOPED_TRACE(title);
        TagCloudItemView chip({title}, nullptr);
        QFont font = QApplication::font();
        // The expected width is measured with the application font, so the test follows whatever
        // font the platform supplies.
        font.setPointSizeF(13);
        const double width = QFontMetricsF(font).horizontalAdvance(QString(title)) + 40;
        EXPECT_DOUBLE_EQ(chip.naturalWidth(), width);
        // The hint is in whole pixels and rounds up, so a fractional title width is not cut. Until
        // a layout runs, the chip's actual width is 0, unlike its natural width.
        EXPECT_EQ(chip.sizeHint(), QSize(static_cast<int>(std::ceil(width)), 36));
        EXPECT_EQ(chip.width(), 0);
        EXPECT_EQ(chip.removeButton().text(), "x");
    }
}

struct TagSection : ::testing::Test {
    void present(const std::vector<std::string>& paths) {
        // The presented nodes are kept with the information panel's metrics.
        document.content->informationViewModel = InformationViewModel{};
        std::vector<NodeIdentifier> ids;
        for (const auto& path : paths)
            ids.push_back(NodeIdentifier{path});
        document.service->presentNodes(ids);
    }
    // Call it after the tags and presented nodes are set up. A second call replaces the section of
    // the previous case.
    void makeSection() {
        section = std::make_unique<InformationPanelTagViewController>(document.service.get(),
                                                                      document.queue, &window);
    }
    // The document keeps ownership of the returned tag, so the pointer is good only until that tag
    // is removed. Null means that no tag has this exact title.
    const Tag* stored(const std::string& name) const {
        for (const auto& tag : document.content->tags) {
            if (tag->title == name)
                return tag.get();
        }
        return nullptr;
    }
    std::vector<std::string> chipTitles() {
        std::vector<std::string> titles;
        for (const TagCloudItemView* chip : section->tagCloudView().itemViews())
            titles.push_back(chip->viewModel().title);
        return titles;
    }

    // `section` is declared last and therefore destroyed first, while the service, the queue and
    // the window it was given still exist.
    InteractionDocument document;
    QWidget window;
    std::unique_ptr<InformationPanelTagViewController> section;
};

TEST_F(TagSection, WithNoPresentedNodesTheCloudIsOneRowHoldingOnlyASpacer) {
    document.service->addTag("T");
    makeSection();
    ASSERT_EQ(section->tagCloudView().rows().size(), 1u);
    EXPECT_EQ(section->tagCloudView().rows()[0]->layout()->count(), 1);
    EXPECT_TRUE(section->tagCloudView().itemViews().empty());
}

// No service means no rows at all, as opposed to the single spacer row of an empty cloud. The
// click has no expectation after it: the test only needs it to return.
TEST_F(TagSection, WithoutAServiceTheCloudHasNoRows) {
    InformationPanelTagViewController alone(nullptr, document.queue, &window);
    EXPECT_TRUE(alone.tagCloudView().rows().empty());
    alone.newTagAddButton().click();
}

TEST_F(TagSection, ShowsTheSortedTagsHoldingEveryPresentedNode) {
    // "A" is in all four tags but "D" only in "b" and "B". Since both nodes are presented, "a" and
    // "Only" must drop out.
    for (const char* name : {"b", "B", "a", "Only"}) {
        document.service->addTag(name);
        document.service->addTaggedElements({"A"}, name, true);
    }
    document.service->addTaggedElements({"D"}, "b", true);
    document.service->addTaggedElements({"D"}, "B", true);
    present({"M/x.swift/A", "M/y.swift/D"});
    makeSection();
    EXPECT_EQ(chipTitles(), (std::vector<std::string>{"B", "b"}));
    // Filled before any layout: every chip narrower than the cloud is in the first row.
    section->tagCloudView().resize(400, 100);
    // Two chips plus the spacer that an empty row also has.
    EXPECT_EQ(section->tagCloudView().rows()[0]->layout()->count(), 3);
}

TEST_F(TagSection, AddingPassesTheTypedTextUnchanged) {
    struct Case {
        const char* typed;
        bool created;
    };
    for (const Case c : {Case{" New ", true}, Case{"  ", false}, Case{"<b>x</b>", true}}) {
        SCOPED_TRACE(c.typed);
        // Tags of the previous case would otherwise still be found by `stored` or shown in the new
        // section.
        document.content->tags.clear();
        present({"M/x.swift/A"});
        makeSection();
        section->newTagTextField().setText(c.typed);
        section->newTagAddButton().click();
        const Tag* tag = stored(c.typed);
        ASSERT_EQ(tag != nullptr, c.created);
        if (tag) {
            EXPECT_EQ(tag->taggedElements, std::vector<std::string>{"A"});
        }
        // The field keeps its text whether or not a tag was created.
        EXPECT_EQ(section->newTagTextField().text(), c.typed);
    }
}

TEST_F(TagSection, AChipsRemoveButtonTakesEveryPresentedNodeOutOfItsTag) {
    document.service->addTag("T");
    document.service->addTaggedElements({"A", "D", "CImplementation"}, "T", true);
    present({"M/x.swift/A", "M/y.swift/D"});
    makeSection();
    ASSERT_EQ(section->tagCloudView().itemViews().size(), 1u);
    section->tagCloudView().itemViews()[0]->removeButton().click();
    // "CImplementation" is not presented, so it stays in the tag while "A" and "D" leave together.
    EXPECT_EQ(stored("T")->taggedElements, std::vector<std::string>{"CImplementation"});
}

TEST_F(TagSection, RowsAreRebuiltWhileResizingAtMostEveryFifthOfASecondAndOnceAtTheEnd) {
    for (const char* name : {"Alpha", "Beta", "Gamma"}) {
        document.service->addTag(name);
        document.service->addTaggedElements({"A"}, name, true);
    }
    present({"M/x.swift/A"});
    makeSection();
    window.show();
    TagCloudView& cloud = section->tagCloudView();
    cloud.resize(1000, 100);
    ASSERT_EQ(cloud.rows().size(), 1u);
    // Narrow enough for one chip a row, but inside the 0.2 s: not rebuilt yet.
    const int narrow = static_cast<int>(cloud.itemViews()[2]->naturalWidth()) + 10;
    cloud.resize(narrow, 100);
    EXPECT_EQ(cloud.rows().size(), 1u);
    document.queue.advance(0.19);
    EXPECT_EQ(cloud.rows().size(), 1u);
    // 0.19 + 0.01 completes the 0.2 s, and the postponed rebuild then uses the last width.
    document.queue.advance(0.01);
    EXPECT_EQ(cloud.rows().size(), 3u);
    document.queue.advance(1.0);
    EXPECT_EQ(cloud.rows().size(), 3u);
}

} // namespace
} // namespace pelidor
