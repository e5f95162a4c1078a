/*
 * Checks how FrameworkServiceImpl edits, searches and presents the frameworks of an
 * AnalysisContent, and when it tells its delegate. The tests act on the service, then compare
 * three things: the shared content, the rows last received by a recording delegate, and the
 * framework name under edit. Calls made on the test thread reach the delegate at once, while a
 * notification raised on a worker thread waits in the ManualQueue until the test drains it.
 */
#include "annotations/frameworks/FrameworkServiceImpl.h"

#include "support/ManualQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pelidor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the calls besides keeping the rows, so that a test can tell a missing notification from
// one that delivers the same rows again.
struct RecordingDelegate final : FrameworkServiceDelegate {
    void reloadFrameworks(const std::vector<FrameworkCellViewModel>& rows) override {
        ++calls;
        last = rows;
    }
    int calls = 0;
    std::vector<FrameworkCellViewModel> last;
};

struct FrameworkFixture {
    // The queue and the content must stay declared above the service, because members are built in
    // declaration order and the service's initializer uses both.
    ManualQueue queue;
    std::shared_ptr<AnalysisContent> content = std::make_shared<AnalysisContent>(false);
    FrameworkServiceImpl service{content, queue};
    RecordingDelegate delegate;

    using Spec = std::vector<std::pair<std::string, std::vector<std::string>>>;
    // Writes the frameworks straight into the content, past the service and its checks. The list
    // therefore keeps the given order and may hold duplicates, such as the two "A" frameworks of
    // the removal test.
    explicit FrameworkFixture(Spec frameworks) {
        for (auto& [name, entities] : frameworks) {
            auto framework = std::make_shared<Framework>(name);
            framework->entityNames = entities;
            content->frameworks.push_back(framework);
        }
        service.setFrameworkServiceDelegate(&delegate);
        // Attaching the delegate has already delivered the rows once. Resetting the count lets a
        // test expect just the calls that its own steps cause.
        delegate.calls = 0;
    }
};

std::vector<std::string> names(const std::vector<FrameworkPtr>& frameworks) {
    std::vector<std::string> result;
    for (const FrameworkPtr& framework : frameworks)
        result.push_back(framework->name);
    return result;
}

std::vector<std::string> names(const std::vector<FrameworkCellViewModel>& rows) {
    std::vector<std::string> result;
    for (const FrameworkCellViewModel& row : rows)
        result.push_back(row.name);
    return result;
}

TEST(FrameworkServiceTests, SettingTheDelegateDeliversTheRowsAtOnce) {
    ManualQueue queue;
    auto content = std::make_shared<AnalysisContent>(false);
    content->frameworks.push_back(std::make_shared<Framework>("UIKit"));
    FrameworkServiceImpl service(content, queue);
    RecordingDelegate delegate;
    service.setFrameworkServiceDelegate(&delegate);
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_THAT(names(delegate.last), ElementsAre("UIKit"));
}

TEST(FrameworkServiceTests, RowsAreFilledFromTheFrameworks) {
    FrameworkFixture f({{"Kit", {"B", "A"}}});
    f.content->frameworks[0]->isOpen = true;
    const std::vector<FrameworkCellViewModel> rows =
        f.service.frameworkCellViewModels(f.content->frameworks);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Kit");
    EXPECT_TRUE(rows[0].open);
    // The entities keep their stored order, "B" before "A"; making a row does not sort them.
    EXPECT_THAT(rows[0].entities,
                ElementsAre(FrameworkEntityCellViewModel{"B", "Kit", true, true},
                            FrameworkEntityCellViewModel{"A", "Kit", true, true}));
    ASSERT_TRUE(rows[0].newElementViewModel);
    // The expected placeholder is a text key with its argument in brackets, not a translated
    // sentence.
    EXPECT_EQ(*rows[0].newElementViewModel,
              (NewFrameworkEntityCellViewModel{"frameworks_tab_add_element_placeholder(Kit)", "Kit",
                                               true, false}));
    EXPECT_TRUE(rows[0].deleteOptionEnabled);
    EXPECT_TRUE(rows[0].isRenameable);
}

TEST(FrameworkServiceTests, AnEntityListedElsewhereIsRefusedWithoutNotification) {
    FrameworkFixture f({{"A", {"X"}}, {"B", {}}});
    // "X" already belongs to "A", so "B" may not take it as well. The next call fails for another
    // reason: its framework does not exist.
    EXPECT_FALSE(f.service.addEntity("X", "B"));
    EXPECT_FALSE(f.service.addEntity("Y", "Missing"));
    EXPECT_EQ(f.delegate.calls, 0);
    EXPECT_THAT(f.content->frameworks[0]->entityNames, ElementsAre("X"));
    EXPECT_THAT(f.content->frameworks[1]->entityNames, IsEmpty());
}

TEST(FrameworkServiceTests, AnAddedEntityKeepsTheListSortedAndFocusesItsRow) {
    FrameworkFixture f({{"A", {}}, {"B", {}}, {"C", {}}});
    EXPECT_TRUE(f.service.addEntity("X", "B"));
    EXPECT_THAT(names(f.content->frameworks), ElementsAre("A", "B", "C"));
    EXPECT_THAT(f.content->frameworks[1]->entityNames, ElementsAre("X"));
    ASSERT_EQ(f.delegate.calls, 1);
    ASSERT_EQ(f.delegate.last.size(), 3u);
    // Each row has a field for a new entity, but the focus goes to the framework just edited: true
    // for "B", false for "A" and "C".
    for (const FrameworkCellViewModel& row : f.delegate.last) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.newElementViewModel->shouldFocus, row.name == "B");
    }
}

TEST(FrameworkServiceTests, RenameRefusalsStillSendTheRows) {
    struct Case {
        const char* from;
        const char* to;
    };
    // The three refusals are a name held by another framework, a framework's own unchanged name,
    // and a source that does not exist.
    const Case cases[] = {{"B", "A"}, {"A", "A"}, {"Missing", "C"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        // A fresh fixture per case starts the call count at zero and leaves no name under edit,
        // which the last expectation relies on.
        FrameworkFixture f({{"A", {}}, {"B", {}}});
        EXPECT_FALSE(f.service.renameFramework(c.from, c.to));
        EXPECT_THAT(names(f.content->frameworks), ElementsAre("A", "B"));
        EXPECT_EQ(f.delegate.calls, 1);
        EXPECT_EQ(f.service.currentlyEditingFrameworkName(), std::nullopt);
    }
}

TEST(FrameworkServiceTests, ARenameSortsTheList) {
    FrameworkFixture f({{"Beta", {}}, {"Zoo", {"Z"}}});
    EXPECT_TRUE(f.service.renameFramework("Zoo", "Alpha"));
    // "Zoo" was second and moves to the front as "Alpha". Its entity "Z" must move with it, and
    // the name under edit must be the new one.
    EXPECT_THAT(names(f.content->frameworks), ElementsAre("Alpha", "Beta"));
    EXPECT_THAT(f.content->frameworks[0]->entityNames, ElementsAre("Z"));
    EXPECT_EQ(f.service.currentlyEditingFrameworkName(), "Alpha");
    EXPECT_THAT(names(f.delegate.last), ElementsAre("Alpha", "Beta"));
}

TEST(FrameworkServiceTests, RemovingAnEntityTellsWhetherItWasThere) {
    // The repeated "X" shows that one call removes every occurrence, leaving just "Y".
    FrameworkFixture f({{"A", {"X", "Y", "X"}}});
    EXPECT_TRUE(f.service.removeEntity("X", "A"));
    EXPECT_THAT(f.content->frameworks[0]->entityNames, ElementsAre("Y"));
    EXPECT_EQ(f.delegate.calls, 1);
    // Nothing is left to remove, so the result is false, yet the framework exists and the delegate
    // is still told. This differs from an unknown framework, where the count stays at 2.
    EXPECT_FALSE(f.service.removeEntity("X", "A"));
    EXPECT_EQ(f.delegate.calls, 2);
    EXPECT_EQ(f.service.currentlyEditingFrameworkName(), "A");
    EXPECT_FALSE(f.service.removeEntity("Y", "Missing"));
    EXPECT_EQ(f.delegate.calls, 2) << "an unknown framework notifies nobody";
}

TEST(FrameworkServiceTests, RemovingAFrameworkRemovesEveryOneOfThatName) {
    FrameworkFixture f({{"A", {}}, {"B", {}}, {"A", {"X"}}});
    f.service.removeFramework("A");
    EXPECT_THAT(names(f.content->frameworks), ElementsAre("B"));
    f.service.removeFramework("Missing");
    // Both calls notify, even the one whose name matches no framework.
    EXPECT_EQ(f.delegate.calls, 2);
}

TEST(FrameworkServiceTests, SearchIgnoresCaseAndKeepsWholeFrameworks) {
    FrameworkFixture f({{"AppKit", {"NSView"}},
                        {"Combine", {"Publisher"}},
                        {"Mine", {"Helper", "SpriteKitHelper"}},
                        {"Two Words", {}}});
    struct Case {
        std::optional<std::string> text;
        std::vector<std::string> expected;
    };
    // "kit" finds "AppKit" by its name and "Mine" through its entity "SpriteKitHelper". A single
    // space is searched for as it stands and not trimmed away, while an empty or absent text lists
    // everything.
    const Case cases[] = {
        {"kit", {"AppKit", "Mine"}},
        {"KIT", {"AppKit", "Mine"}},
        {" ", {"Two Words"}},
        {"", {"AppKit", "Combine", "Mine", "Two Words"}},
        {std::nullopt, {"AppKit", "Combine", "Mine", "Two Words"}},
        {"nothing", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.value_or("<absent>"));
        f.service.searchFrameworks(c.text);
        EXPECT_EQ(names(f.delegate.last), c.expected);
    }
    // The last case of the loop left no rows, so the search is repeated before looking into "Mine"
    // at index 1.
    f.service.searchFrameworks("kit");
    ASSERT_EQ(f.delegate.last.size(), 2u);
    EXPECT_EQ(f.delegate.last[1].entities.size(), 2u) << "all entities, not only the match";
}

TEST(FrameworkServiceTests, FrameworkNamesListingAllEntities) {
    FrameworkFixture f({{"A", {"X", "Y"}}, {"B", {"Z"}}});
    EXPECT_THAT(f.service.frameworkNames({"X", "Y"}), ElementsAre("A"));
    // Both entities are listed, but in different frameworks. One framework has to hold all of them
    // to be named.
    EXPECT_THAT(f.service.frameworkNames({"X", "Z"}), IsEmpty());
    EXPECT_THAT(f.service.frameworkNames({"Q"}), IsEmpty());
    // An empty request names no framework, although each of them would trivially contain all of
    // nothing.
    EXPECT_THAT(f.service.frameworkNames({}), IsEmpty());
}

TEST(FrameworkServiceTests, SetFrameworkOpenFocusesWithoutNotifying) {
    FrameworkFixture f(FrameworkFixture::Spec{{"A", {}}});
    f.service.setFrameworkOpen(true, "A");
    EXPECT_TRUE(f.content->frameworks[0]->isOpen);
    f.service.setFrameworkOpen(true, "Missing");
    // The name under edit is set without checking that such a framework exists.
    EXPECT_EQ(f.service.currentlyEditingFrameworkName(), "Missing");
    EXPECT_EQ(f.delegate.calls, 0);
}

TEST(FrameworkServiceTests, ANotificationFromAWorkerWaitsForTheMainQueue) {
    FrameworkFixture f(FrameworkFixture::Spec{{"A", {}}});
    std::thread worker([&] { f.service.add(std::make_shared<Framework>("B")); });
    worker.join();
    // The worker has finished and its change is made, but the delegate must not be called on that
    // thread. The one waiting task runs in drain().
    EXPECT_EQ(f.delegate.calls, 0);
    EXPECT_EQ(f.queue.drain(), 1u);
    EXPECT_EQ(f.delegate.calls, 1);
    EXPECT_THAT(names(f.delegate.last), ElementsAre("A", "B"));

    // The queued task reads the delegate when it runs.
    std::thread(&FrameworkServiceImpl::notifyDelegate, &f.service).join();
    // The delegate is detached while a notification is still queued. Had the task captured the
    // delegate when it was queued, the count would rise to 2.
    f.service.setFrameworkServiceDelegate(nullptr);
    f.queue.drain();
    EXPECT_EQ(f.delegate.calls, 1);
}

TEST(FrameworkServiceTests, AQueuedNotificationOutlivingTheServiceDoesNothing) {
    ManualQueue queue;
    RecordingDelegate delegate;
    {
        // The inner scope destroys the service while its task is still in the queue. The queue and
        // the delegate are declared outside because both are used afterwards.
        FrameworkServiceImpl service(std::make_shared<AnalysisContent>(false), queue);
        service.setFrameworkServiceDelegate(&delegate);
        std::thread(&FrameworkServiceImpl::notifyDelegate, &service).join();
    }
    queue.drain();
    // The single call comes from attaching the delegate; the drained task adds none.
    EXPECT_EQ(delegate.calls, 1);
}

} // namespace
} // namespace pelidor
