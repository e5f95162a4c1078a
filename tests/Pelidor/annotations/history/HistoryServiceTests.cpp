/*
 * Checks how HistoryServiceImpl records actions, undoes and redoes them, and keeps both the
 * content and a delegate informed. Entries sit in the content's history with the newest first, and
 * undoing marks an entry instead of removing it. Actions added within one pass of the event loop
 * form one undo step, so the tests call pass() wherever a step has to end. The same queue also
 * carries updates that come from a worker thread.
 */
#include "annotations/history/HistoryServiceImpl.h"

#include "support/ManualQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace pelidor {
namespace {

struct RecordingDelegate final : HistoryServiceDelegate {
    void update(const HistoryViewModel& viewModel) override {
        ++calls;
        last = viewModel;
    }
    int calls = 0;
    HistoryViewModel last;
};

/// A history over the queue double: `pass()` ends one pass of the event loop.
struct HistoryFixture {
    ManualQueue queue;
    std::shared_ptr<AnalysisContent> content = std::make_shared<AnalysisContent>(false);
    HistoryServiceImpl service{content, queue};
    RecordingDelegate delegate;
    // Filled by the closures of recorded actions: "+a" when "a" is executed and "-a" when it is
    // reverted. The text thus shows which closures ran and in what order.
    std::string log;

    // This first call is not reset, so tests that count calls either expect it or compare with a
    // value taken beforehand.
    HistoryFixture() { service.setDelegate(&delegate); }

    /// A tag action named `name`, recorded at `date` as the interaction service does it.
    ActionModelPtr record(const std::string& name, double date) {
        // The first closure is the execute step and the second its inverse. Both capture the
        // fixture, which must therefore outlive the action.
        auto action = std::make_shared<ActionModel>(
            ActionType(ActionType::TagAdded{name}), Date{date}, false,
            [this, name] { log += "+" + name; }, [this, name] { log += "-" + name; });
        service.add(action);
        return action;
    }
    void pass() { queue.drain(); }

    /// The tag names of the history, newest first, undone ones marked with "~".
    std::vector<std::string> entries() const {
        std::vector<std::string> result;
        for (const ActionModelPtr& entry : content->history) {
            // std::get throws for another kind of action, so entries() suits histories made of
            // added tags.
            const auto& added = std::get<ActionType::TagAdded>(entry->type.value);
            result.push_back((entry->isUndone ? "~" : "") + added.tagName);
        }
        return result;
    }
};

using ::testing::ElementsAre;

TEST(HistoryServiceTests, RecordedActionsAreListedNewestFirst) {
    HistoryFixture f;
    EXPECT_EQ(f.delegate.calls, 1) << "setting the delegate fills the panel";
    EXPECT_FALSE(f.delegate.last.canClear);
    for (double date : {1.0, 2.0, 3.0}) {
        f.record("t" + std::to_string(static_cast<int>(date)), date);
        f.pass();
    }
    EXPECT_THAT(f.entries(), ElementsAre("t3", "t2", "t1"));
    EXPECT_EQ(f.delegate.last.history.size(), 3u);
    EXPECT_TRUE(f.delegate.last.canUndo);
    EXPECT_FALSE(f.delegate.last.canRedo);
    EXPECT_TRUE(f.delegate.last.canClear);
    EXPECT_EQ(f.log, "") << "the caller runs execute";
}

TEST(HistoryServiceTests, UndoMarksTheEntryInPlaceAndRedoUnmarksIt) {
    HistoryFixture f;
    f.record("a", 1);
    f.pass();
    // The pointer is kept to show later that undo puts a new object in the history and leaves the
    // recorded one unmarked.
    const ActionModelPtr b = f.record("b", 2);
    f.pass();

    f.service.undo();
    EXPECT_THAT(f.entries(), ElementsAre("~b", "a"));
    EXPECT_NE(f.content->history[0], b) << "the entry is replaced, not changed";
    EXPECT_FALSE(b->isUndone);
    EXPECT_EQ(f.log, "-b");
    EXPECT_TRUE(f.service.canRedo());
    EXPECT_TRUE(f.delegate.last.canRedo);
    EXPECT_EQ(f.delegate.last.history[0].alphaValue, 0.6);

    f.service.redo();
    EXPECT_THAT(f.entries(), ElementsAre("b", "a"));
    EXPECT_EQ(f.log, "-b+b");
    EXPECT_FALSE(f.service.canRedo());
    EXPECT_TRUE(f.service.canUndo());
}

TEST(HistoryServiceTests, ANewActionDropsTheUndoneHead) {
    HistoryFixture f;
    for (double date : {1.0, 2.0, 3.0}) {
        f.record("t" + std::to_string(static_cast<int>(date)), date);
        f.pass();
    }
    f.service.undo();
    f.service.undo();
    EXPECT_THAT(f.entries(), ElementsAre("~t3", "~t2", "t1"));
    f.record("t4", 4);
    // Both undone entries go as soon as the new action is added, before its pass has ended. "t1"
    // is not undone and stays.
    EXPECT_THAT(f.entries(), ElementsAre("t4", "t1"));
    EXPECT_FALSE(f.service.canRedo());
}

TEST(HistoryServiceTests, AStoredUndoneEntryBelowALiveOneSurvives) {
    HistoryFixture f;
    auto stored = [](const std::string& name, double date, bool undone) {
        auto entry = std::make_shared<ActionModel>(ActionType(ActionType::TagAdded{name}),
                                                   Date{date}, undone);
        entry->wasPersisted = true;
        return entry;
    };
    // These entries go straight into the content, as if loaded from storage, so the service has no
    // undo step for them.
    f.content->history = {stored("live", 2, false), stored("undone", 1, true)};
    EXPECT_FALSE(f.service.canUndo()) << "stored entries cannot be undone";
    f.service.undo();
    EXPECT_THAT(f.entries(), ElementsAre("live", "~undone"));

    f.record("new", 3);
    // Just the run of undone entries at the head is dropped by a new action. "live" ends that run
    // at once, which protects "undone" below it.
    EXPECT_THAT(f.entries(), ElementsAre("new", "live", "~undone"));
    f.pass();
    f.service.undo();
    // The first undo takes back "new"; the second finds no further step and must leave the stored
    // entries alone.
    f.service.undo();
    EXPECT_THAT(f.entries(), ElementsAre("~new", "live", "~undone"));
    EXPECT_EQ(f.log, "-new");
}

TEST(HistoryServiceTests, ActionsOfOnePassUndoAndRedoTogether) {
    HistoryFixture f;
    f.record("a", 1);
    f.record("b", 2);
    f.pass();
    f.service.undo();
    // One undo reverts the whole step, newest first, because "b" may build on "a". Redo then runs
    // forward, "a" before "b".
    EXPECT_EQ(f.log, "-b-a");
    EXPECT_THAT(f.entries(), ElementsAre("~b", "~a"));
    f.service.redo();
    EXPECT_EQ(f.log, "-b-a+a+b");
    EXPECT_THAT(f.entries(), ElementsAre("b", "a"));
    EXPECT_FALSE(f.service.canRedo());
}

TEST(HistoryServiceTests, UndoBeforeThePassEndsTakesTheOpenStep) {
    HistoryFixture f;
    f.record("a", 1);
    // The step is still open, as its pass has not ended. Undo takes it anyway, and the pass ending
    // later must not cost the redo.
    f.service.undo();
    EXPECT_EQ(f.log, "-a");
    f.pass();
    EXPECT_TRUE(f.service.canRedo());
}

TEST(HistoryServiceTests, ClearDisablesEverything) {
    HistoryFixture f;
    f.record("a", 1);
    f.pass();
    f.record("b", 2);
    f.pass();
    // Now "a" can be undone and "b" redone, so clear() has a step of both kinds to drop. The log
    // staying at "-b" proves that neither runs afterwards.
    f.service.undo();
    const int before = f.delegate.calls;
    f.service.clear();
    EXPECT_EQ(f.delegate.calls, before + 1) << "at once, on the calling thread";
    EXPECT_TRUE(f.content->history.empty());
    EXPECT_FALSE(f.delegate.last.canClear);
    EXPECT_FALSE(f.delegate.last.canUndo);
    EXPECT_FALSE(f.delegate.last.canRedo);
    f.service.undo();
    f.service.redo();
    EXPECT_EQ(f.log, "-b");
}

TEST(HistoryServiceTests, EveryChangeOfTheHistoryIsToldToTheContent) {
    HistoryFixture f;
    int changes = 0;
    auto subscription = f.content->changeSubject().sink([&](ContentChange change) {
        EXPECT_EQ(change, ContentChange::history);
        ++changes;
    });
    f.record("a", 1);
    EXPECT_EQ(changes, 1) << "recorded";
    f.pass();
    f.service.undo();
    EXPECT_EQ(changes, 2) << "undone";
    f.service.redo();
    EXPECT_EQ(changes, 3) << "redone";
    f.service.undo();
    // Empties the history behind the service's back while a redo step is waiting. The count is
    // read after this, so just the redo is measured.
    f.content->history.clear();
    const int beforeMissingEntry = changes;
    f.service.redo();
    EXPECT_EQ(changes, beforeMissingEntry) << "a handler whose entry is gone changes nothing";
    f.service.clear();
    EXPECT_EQ(changes, beforeMissingEntry + 1) << "cleared";
}

TEST(HistoryServiceTests, AHandlerWhoseEntryIsGoneDoesNothing) {
    HistoryFixture f;
    f.record("a", 1);
    f.pass();
    f.content->history.clear();
    const int before = f.delegate.calls;
    f.service.undo();
    // The inverse itself is skipped too, not just the marking, and no redo step is left behind.
    EXPECT_EQ(f.log, "");
    EXPECT_EQ(f.delegate.calls, before);
    EXPECT_FALSE(f.service.canRedo());
}

TEST(HistoryServiceTests, AnInverseThatClearsTheHistoryLeavesNothingToRedo) {
    HistoryFixture f;
    // The inverse calls clear() while undo() is still running. If undo() registered its redo step
    // regardless, that step would refer to an entry that no longer exists.
    f.service.add(std::make_shared<ActionModel>(ActionType(ActionType::TagAdded{"a"}), Date{1},
                                                false, nullptr, [&f] { f.service.clear(); }));
    f.pass();
    f.service.undo();
    EXPECT_TRUE(f.content->history.empty());
    EXPECT_FALSE(f.service.canUndo());
    EXPECT_FALSE(f.service.canRedo());
    EXPECT_FALSE(f.delegate.last.canRedo);
}

TEST(HistoryServiceTests, AnEntryWithoutClosuresIsStillMarked) {
    HistoryFixture f;
    // Missing closures alone do not prevent an undo: the entry is marked and unmarked with nothing
    // to run.
    f.service.add(std::make_shared<ActionModel>(ActionType(ActionType::TagAdded{"a"}), Date{1}));
    f.pass();
    f.service.undo();
    EXPECT_THAT(f.entries(), ElementsAre("~a"));
    f.service.redo();
    EXPECT_THAT(f.entries(), ElementsAre("a"));
}

TEST(HistoryServiceTests, AnUpdateFromAWorkerReachesTheDelegateOnTheMainQueue) {
    HistoryFixture f;
    f.record("a", 1);
    f.pass();
    const int before = f.delegate.calls;
    // The worker has ended before the check, so an unchanged count means that the update is
    // waiting in the queue.
    std::thread(&HistoryServiceImpl::updateViewModel, &f.service).join();
    EXPECT_EQ(f.delegate.calls, before);
    f.pass();
    EXPECT_EQ(f.delegate.calls, before + 1);
    EXPECT_EQ(f.delegate.last.history.size(), 1u);
}

TEST(HistoryServiceTests, WithoutTheContentNothingHappens) {
    ManualQueue queue;
    auto content = std::make_shared<AnalysisContent>(false);
    HistoryServiceImpl service(content, queue);
    // Gives up the test's ownership of the content. The expectations below hold just because the
    // service does not keep it alive, and each call must cope with its absence.
    content.reset();
    service.add(std::make_shared<ActionModel>(ActionType(ActionType::TagAdded{"a"}), Date{1}));
    queue.drain();
    EXPECT_FALSE(service.canUndo());
    EXPECT_TRUE(service.makeViewModel().history.empty());
}

} // namespace
} // namespace pelidor
