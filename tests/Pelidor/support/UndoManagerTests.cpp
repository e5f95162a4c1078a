/*
 * Checks how registered undo handlers are grouped into steps and replayed. The first registration
 * opens a step and queues a task that closes it, so whatever is registered before the queue drains
 * is undone together. Handlers that register during undo fill a redo step, and during redo an undo
 * step. ManualQueue makes the end of a pass an explicit drain call; the last test gets the same
 * grouping from the Qt event loop.
 */
#include "support/UndoManager.h"

#include "support/MainQueueImpl.h"
#include "support/ManualQueue.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelidor {
namespace {

/// Handlers that log their name and register the opposite handler, as undo work does.
struct Recorder {
    // Declared before the manager, which is given the queue and so must be destroyed first.
    ManualQueue queue;
    UndoManager manager{queue};
    std::string log;

    void registerAction(const std::string& name) {
        manager.registerUndo([this, name] { undone(name); });
    }
    // Runs during an undo, so its registration lands in the redo step. It and redone hand over to
    // each other, which lets one action be undone and redone repeatedly.
    void undone(const std::string& name) {
        log += "-" + name;
        manager.registerUndo([this, name] { redone(name); });
    }
    void redone(const std::string& name) {
        log += "+" + name;
        manager.registerUndo([this, name] { undone(name); });
    }
};

TEST(UndoManagerTests, OnePassOfTheEventLoopIsOneStep) {
    Recorder r;
    r.registerAction("a");
    r.registerAction("b");
    EXPECT_TRUE(r.manager.canUndo());
    EXPECT_EQ(r.manager.undoStepCount(), 0u) << "the step is open until the pass ends";
    r.queue.drain();
    EXPECT_EQ(r.manager.undoStepCount(), 1u);
    r.registerAction("c");
    r.queue.drain();
    EXPECT_EQ(r.manager.undoStepCount(), 2u);

    r.manager.undo();
    EXPECT_EQ(r.log, "-c");
    r.manager.undo();
    EXPECT_EQ(r.log, "-c-b-a") << "a step's handlers run newest first";
    EXPECT_FALSE(r.manager.canUndo());
    EXPECT_EQ(r.manager.redoStepCount(), 2u);

    // Undo ran b and then a, so the redo handlers were registered as b, a; running newest first
    // gives a, b again.
    r.manager.redo();
    EXPECT_EQ(r.log, "-c-b-a+a+b") << "the redo step replays in the original order";
    r.manager.redo();
    EXPECT_EQ(r.log, "-c-b-a+a+b+c");
    EXPECT_FALSE(r.manager.canRedo());
    EXPECT_EQ(r.manager.undoStepCount(), 2u);
}

TEST(UndoManagerTests, UndoClosesTheOpenStepFirst) {
    Recorder r;
    r.registerAction("a");
    r.manager.undo();
    EXPECT_EQ(r.log, "-a");
    EXPECT_TRUE(r.manager.canRedo());
    r.queue.drain(); // the closing task of the undone step finds nothing to close
    r.registerAction("b");
    r.registerAction("c");
    r.queue.drain();
    r.manager.undo();
    EXPECT_EQ(r.log, "-a-c-b") << "b and c were one step, not split by the stale task";
}

TEST(UndoManagerTests, ANewRegistrationClearsTheRedoSteps) {
    Recorder r;
    r.registerAction("a");
    r.queue.drain();
    r.manager.undo();
    ASSERT_TRUE(r.manager.canRedo());
    r.registerAction("b");
    EXPECT_FALSE(r.manager.canRedo());
    r.queue.drain();
    r.manager.undo();
    // The second undo finds no step left: a was moved to the redo side by the first undo and
    // cleared there when b was registered.
    r.manager.undo();
    EXPECT_EQ(r.log, "-a-b") << "a went with its redo step";
}

TEST(UndoManagerTests, TheStepBeingCollectedCountsWhileItsHandlersRun) {
    ManualQueue queue;
    UndoManager manager{queue};
    std::vector<bool> seen;
    // The first entry is false because undo has collected nothing yet. The inner registration then
    // makes canRedo true at once, before the step is finished; the redo does the same for canUndo.
    manager.registerUndo([&] {
        seen.push_back(manager.canRedo());
        manager.registerUndo([&] {
            manager.registerUndo([] {});
            seen.push_back(manager.canUndo());
        });
        seen.push_back(manager.canRedo());
    });
    queue.drain();
    manager.undo();
    manager.redo();
    EXPECT_EQ(seen, (std::vector<bool>{false, true, true}));
}

TEST(UndoManagerTests, NothingToUndoOrRedoDoesNothing) {
    Recorder r;
    r.manager.undo();
    r.manager.redo();
    EXPECT_EQ(r.log, "");
    EXPECT_FALSE(r.manager.canUndo());
    EXPECT_FALSE(r.manager.canRedo());
}

TEST(UndoManagerTests, RemoveAllDropsEveryStepTheOpenOneIncluded) {
    Recorder r;
    r.registerAction("a");
    r.queue.drain();
    r.registerAction("b");
    r.manager.removeAll();
    EXPECT_FALSE(r.manager.canUndo());
    // The close task queued for b still runs, and must neither fail nor bring b back.
    r.queue.drain();
    r.registerAction("c");
    r.queue.drain();
    r.manager.undo();
    r.manager.undo();
    EXPECT_EQ(r.log, "-c");
}

TEST(UndoManagerTests, ReentryFromAHandlerIsSafe) {
    ManualQueue queue;
    UndoManager manager{queue};
    int runs = 0;
    manager.registerUndo([&] {
        ++runs;
        EXPECT_TRUE(manager.isUndoing());
        manager.undo(); // ignored while undoing
        manager.redo();
    });
    manager.registerUndo([&] { ++runs; });
    queue.drain();
    manager.undo();
    // Both handlers of the step run once: the newer first, then the one whose nested undo and redo
    // are ignored.
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(manager.isUndoing());
    EXPECT_FALSE(manager.canRedo()) << "the handlers registered nothing";

    // removeAll from a handler drops what the run collects.
    manager.registerUndo([&] {
        manager.registerUndo([] {});
        manager.removeAll();
        // Also dropped, although registered after removeAll: the checks below find neither an undo
        // nor a redo step.
        manager.registerUndo([] {});
    });
    queue.drain();
    manager.undo();
    EXPECT_FALSE(manager.canUndo());
    EXPECT_FALSE(manager.canRedo());
}

TEST(UndoManagerTests, AQueuedCloseForAGoneManagerDoesNothing) {
    ManualQueue queue;
    {
        UndoManager manager{queue};
        manager.registerUndo([] {});
    }
    // The one task is the close queued by registerUndo; it outlives the manager and so must not
    // touch it.
    EXPECT_EQ(queue.drain(), 1u);
}

TEST(UndoManagerTests, DepthIsUnlimited) {
    Recorder r;
    for (int i = 0; i < 500; ++i) {
        r.registerAction("x");
        // Draining in each turn closes the step; otherwise the 500 actions would form one.
        r.queue.drain();
    }
    EXPECT_EQ(r.manager.undoStepCount(), 500u);
}

TEST(UndoManagerTests, OverTheQtEventLoopOnePassIsOneStep) {
    int argc = 1;
    char name[] = "tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    MainQueueImpl queue;
    UndoManager manager{queue};
    std::string log;
    manager.registerUndo([&] { log += "a"; });
    manager.registerUndo([&] { log += "b"; });
    // Runs the posted close task, so a and b end up in one step and c in the next.
    QCoreApplication::processEvents();
    manager.registerUndo([&] { log += "c"; });
    QCoreApplication::processEvents();
    EXPECT_EQ(manager.undoStepCount(), 2u);
    manager.undo();
    EXPECT_EQ(log, "c");
    manager.undo();
    EXPECT_EQ(log, "cba");
}

} // namespace
} // namespace pelidor
