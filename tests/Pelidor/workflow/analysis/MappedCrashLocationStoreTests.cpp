/*
 * Checks the crash location store that keeps its slots in a file, so that a location outlives the
 * process that wrote it. Workers fill and clear slots, `currentLocation` picks the most recently
 * started file among the filled ones, and `previousLocation` gives what an earlier process left
 * behind. Each test opens a store on a fresh temporary folder; the crash test writes from a forked
 * child and reads the same path in the parent.
 */
#include "workflow/analysis/MappedCrashLocationStore.h"

#include "common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace pelidor {
namespace {

using ordalis::Location;

// Gives the path without creating the file, so a first `open` starts with nothing there.
std::string entryPath(const testing::TemporaryFolder& folder) {
    return (folder.path() / "crash-location").string();
}

TEST(MappedCrashLocationStore, TheEntryIsTheNewestFileStillInAnalysis) {
    testing::TemporaryFolder folder;
    auto store = MappedCrashLocationStore::open(entryPath(folder));
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->previousLocation());
    EXPECT_EQ(MappedCrashLocationStore::entryText(store->currentLocation()), "null");

    store->setLocation(0, Location("A.swift", 12));
    EXPECT_EQ(MappedCrashLocationStore::entryText(store->currentLocation()),
              R"({"filename":"A.swift","line":12})");
    // B was started after A and becomes the entry, although A's slot is still filled.
    store->setLocation(1, Location("B.swift", std::nullopt));
    EXPECT_EQ(store->currentLocation(), Location("B.swift", std::nullopt));
    store->setLocation(1, std::nullopt); // B is done: A is still in analysis
    EXPECT_EQ(store->currentLocation(), Location("A.swift", 12));
    store->setLocation(0, Location("A.swift", 40)); // the walk entered another declaration
    EXPECT_EQ(store->currentLocation(), Location("A.swift", 40));
    // Slot 1 was cleared and is not counted, so the list ends at the last filled slot.
    EXPECT_EQ(store->locations().size(), 1u);
    store->setLocation(0, std::nullopt);
    EXPECT_FALSE(store->currentLocation());
    // Slots are numbered from 0, so `slotCount` is the first index past the end.
    store->setLocation(MappedCrashLocationStore::slotCount, Location("X.swift", 1));
    EXPECT_FALSE(store->currentLocation()) << "slots beyond the last are not kept";
}

TEST(MappedCrashLocationStore, WhatACrashedProcessStoredIsThereAtTheNextOpenAndStaysUntilWritten) {
    testing::TemporaryFolder folder;
    const std::string path = entryPath(folder);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opened in the child, so the parent shares no mapping with it and has to get the location
        // from the file.
        auto store = MappedCrashLocationStore::open(path);
        store->setLocation(3, Location("Crash.swift", 7));
        ::_exit(0); // no clean-up, as in a crash
    }
    int status = 0;
    // The parent waits until the child has ended, so the write is complete before the file is
    // opened.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    {
        // Closed at the end of this block without a write, which must leave the stored location in
        // place for the next open.
        auto next = MappedCrashLocationStore::open(path);
        EXPECT_EQ(next->previousLocation(), Location("Crash.swift", 7));
    }
    // A second launch that analyses nothing still finds the same location.
    auto again = MappedCrashLocationStore::open(path);
    EXPECT_EQ(again->previousLocation(), Location("Crash.swift", 7));
    // The old location is in slot 3 and this write goes to slot 0, so the new entry shows that the
    // leftover no longer takes part.
    again->setLocation(0, Location("New.swift", 1));
    EXPECT_EQ(again->currentLocation(), Location("New.swift", 1))
        << "the first update starts afresh";
}

TEST(MappedCrashLocationStore, ReservationsKeepApartAndALineKeepsTheFilesPlace) {
    testing::TemporaryFolder folder;
    auto store = MappedCrashLocationStore::open(entryPath(folder));
    const std::size_t first = store->reserveSlots(4);
    const std::size_t second = store->reserveSlots(4);
    // The second range must begin past the first four slots, but need not follow them directly.
    EXPECT_GE(second, first + 4);
    store->setLocation(first, Location("A.swift", std::nullopt));
    store->setLocation(second, Location("B.swift", std::nullopt));
    store->setLine(first, 30); // A's walk goes on; B was started later and stays the entry
    EXPECT_EQ(store->currentLocation(), Location("B.swift", std::nullopt));
    store->releaseSlots(second, 4);
    EXPECT_EQ(store->currentLocation(), Location("A.swift", 30));
    store->setLine(second, 5); // an empty slot takes no line
    EXPECT_EQ(store->locations().size(), first + 1);
    // Four slots are still reserved from `first`, so a request for all of them cannot be met. The
    // answer is an index that `setLocation` ignores, so a caller can go on without a slot.
    EXPECT_EQ(store->reserveSlots(MappedCrashLocationStore::slotCount),
              MappedCrashLocationStore::slotCount)
        << "no room: a first slot past the last";
}

TEST(MappedCrashLocationStore, AFileThatIsNoEntryGivesNoLocation) {
    struct Case {
        const char* name;
        std::string contents;
    };
    // The truncated case passes its length of 11, eight letters and three zero bytes, because the
    // string would otherwise end at the first zero.
    const Case cases[] = {
        {"empty", ""},
        {"truncated", std::string("PELCRSH1\0\0\0", 11)},
        {"foreign bytes", std::string(300000, '\xff')},
        {"text", "{\"filename\":\"A.swift\",\"line\":12}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TemporaryFolder folder;
        // The temporary stream is closed at the end of this statement, so the contents are in the
        // file before `open` reads it.
        std::ofstream(entryPath(folder), std::ios::binary) << c.contents;
        auto store = MappedCrashLocationStore::open(entryPath(folder));
        ASSERT_NE(store, nullptr);
        EXPECT_FALSE(store->previousLocation());
        // Rejected contents must not stop the store from working: it takes a new location at once.
        store->setLocation(0, Location("A.swift", 1));
        EXPECT_EQ(store->currentLocation(), Location("A.swift", 1));
    }
}

TEST(MappedCrashLocationStore, AFolderOrAnUnwritablePlaceIsAnError) {
    testing::TemporaryFolder folder;
    std::string error;
    // The path names the folder itself, so it cannot be opened as an entry: the result is null and
    // the reason goes into `error`.
    EXPECT_EQ(MappedCrashLocationStore::open(folder.path().string(), &error), nullptr);
    EXPECT_FALSE(error.empty());
    // The parent folder does not exist, and opening the store does not create it.
    EXPECT_EQ(
        MappedCrashLocationStore::open((folder.path() / "missing" / "entry").string(), &error),
        nullptr);
}

TEST(MappedCrashLocationStore, LongNamesAreCutAtACharacterAndWorkersWriteSideBySide) {
    testing::TemporaryFolder folder;
    auto store = MappedCrashLocationStore::open(entryPath(folder));
    std::string name;
    // Adds two bytes at a time until the name is at least ten bytes over the limit.
    while (name.size() < MappedCrashLocationStore::maxFilenameBytes + 10)
        name += "\xc3\xa9"; // é
    store->setLocation(0, Location(name, 1));
    const std::string stored = *store->currentLocation()->filename;
    EXPECT_LE(stored.size(), MappedCrashLocationStore::maxFilenameBytes);
    // Each character takes two bytes, so an odd length would mean that the cut went through one.
    EXPECT_EQ(stored.size() % 2, 0u);

    std::vector<std::thread> workers;
    // Each thread writes to its own slot 10000 times and then clears it. `worker` is captured by
    // value because the loop goes on changing it.
    for (std::size_t worker = 0; worker < 8; ++worker)
        workers.emplace_back([&store, worker] {
            for (int line = 0; line < 10000; ++line)
                store->setLocation(worker, Location("W" + std::to_string(worker) + ".swift", line));
            store->setLocation(worker, std::nullopt);
        });
    for (auto& worker : workers)
        worker.join();
    // Read after all threads have joined; a clearing write lost among the others would leave a
    // location here.
    EXPECT_FALSE(store->currentLocation());
}

} // namespace
} // namespace pelidor
