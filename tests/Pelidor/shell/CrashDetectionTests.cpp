/*
 * Plays through launches, normal exits and crashes by starting detection several times over one
 * temporary data folder. A successful start takes a marker file and opens a location store;
 * destroying the detection removes the marker, so a marker left by a process that has ended means
 * a crash. The crash itself is played in a forked child that leaves without running destructors,
 * and the next start in the parent must then report the location the child last stored.
 */
#include "shell/CrashDetection.h"
#include "shell/CrashMarker.h"

#include "workflow/analysis/CrashLocationStore.h"

#include "common/TemporaryFolder.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace pelidor {
namespace {

using ordalis::Location;

// The subfolder is not made here, so starting detection has to create it. Launches that should see
// each other's traces must be given the same folder.
QString folderOf(const testing::TemporaryFolder& folder) {
    return QString::fromStdString((folder.path() / "data").string());
}

// Runs `run` in a child process that ends, holding what it gave, without any clean-up, as a
// crash would.
void inCrashingProcess(const std::function<std::unique_ptr<CrashDetection>()>& run) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const auto held = run();
        ::_exit(held ? 0 : 1);
    }
    int status = 0;
    // Besides waiting for the child to end, waitpid reaps it. Until then its process ID would
    // still exist, and the next start could take its marker for that of a running instance.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
}

TEST(CrashDetection, AFirstLaunchFindsNoCrashAndANormalExitRemovesTheMarker) {
    testing::TemporaryFolder folder;
    std::ostringstream messages;
    QString markerPath;
    {
        // The inner scope is one launch: leaving it destroys the detection, which is the normal
        // exit that removes the marker.
        auto detection = CrashDetection::start(folderOf(folder), messages);
        EXPECT_TRUE(detection->isActive());
        EXPECT_FALSE(detection->previousRunCrashed());
        EXPECT_EQ(detection->previousEntryText(), "null");
        markerPath = folderOf(folder) + "/running-0.lock";
        EXPECT_TRUE(QFileInfo::exists(markerPath));
    }
    EXPECT_FALSE(QFileInfo::exists(markerPath));
    auto next = CrashDetection::start(folderOf(folder), messages);
    EXPECT_FALSE(next->previousRunCrashed());
    EXPECT_EQ(messages.str(), "");
}

TEST(CrashDetection, TwoInstancesAtOnceTakeTwoMarkersAndStores) {
    testing::TemporaryFolder folder;
    std::ostringstream messages;
    auto first = CrashDetection::start(folderOf(folder), messages);
    auto second = CrashDetection::start(folderOf(folder), messages);
    EXPECT_FALSE(first->previousRunCrashed());
    EXPECT_FALSE(second->previousRunCrashed()) << "a marker of a running instance is no crash";
    const std::size_t slot = second->store().reserveSlots(1);
    second->store().setLocation(slot, Location("Second.swift", 2));
    EXPECT_EQ(second->currentLocation(), Location("Second.swift", 2));
    EXPECT_FALSE(first->currentLocation()) << "each instance has a store of its own";
}

TEST(CrashDetection, ACrashIsFoundOnceWithTheLocationItLeft) {
    struct Case {
        const char* name;
        std::optional<Location> left; // what the crashed run's analysis had in its slot
        std::string entry;
    };
    const Case cases[] = {
        {"inside a file", Location("Crash.swift", 7), R"({"filename":"Crash.swift","line":7})"},
        {"after every file was done", std::nullopt, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TemporaryFolder folder;
        const QString data = folderOf(folder);
        inCrashingProcess([&] {
            std::ostringstream ignored;
            auto crashed = CrashDetection::start(data, ignored);
            const std::size_t slot = crashed->store().reserveSlots(2);
            crashed->store().setLocation(slot + 1, Location("Done.swift", 1));
            crashed->store().setLocation(slot + 1, std::nullopt);
            if (c.left)
                crashed->store().setLocation(slot, c.left);
            return crashed;
        });
        std::ostringstream messages;
        {
            // This launch sees the crash and then ends normally at the brace, which removes its
            // marker. Without that the launch after it would report a crash again.
            auto next = CrashDetection::start(data, messages);
            EXPECT_TRUE(next->previousRunCrashed());
            EXPECT_EQ(next->previousEntryText(), c.entry);
        }
        auto afterNormalExit = CrashDetection::start(data, messages);
        EXPECT_FALSE(afterNormalExit->previousRunCrashed());
        EXPECT_EQ(messages.str(), "");
    }
}

TEST(CrashDetection, ASecondCrashWithoutAnalysisNamesTheSameLocation) {
    testing::TemporaryFolder folder;
    const QString data = folderOf(folder);
    std::ostringstream ignored;
    inCrashingProcess([&] {
        auto crashed = CrashDetection::start(data, ignored);
        crashed->store().setLocation(crashed->store().reserveSlots(1), Location("A.swift", 12));
        return crashed;
    });
    // Launches, analyses nothing, crashes.
    inCrashingProcess([&] { return CrashDetection::start(data, ignored); });
    auto next = CrashDetection::start(data, ignored);
    EXPECT_TRUE(next->previousRunCrashed());
    EXPECT_EQ(next->previousEntryText(), R"({"filename":"A.swift","line":12})");
}

TEST(CrashDetection, AFolderThatCannotHoldTheMarkerLeavesDetectionOffAndSaysSoOnce) {
    testing::TemporaryFolder folder;
    // The parent of the wanted folder is a plain file, so the folder cannot be created and start
    // has to fall back to an inactive detection.
    const auto file = folder.addFile("plain-file");
    std::ostringstream messages;
    auto detection =
        CrashDetection::start(QString::fromStdString((file / "data").string()), messages);
    EXPECT_FALSE(detection->isActive());
    EXPECT_FALSE(detection->previousRunCrashed());
    EXPECT_EQ(detection->previousEntryText(), "null");
    const std::string text = messages.str();
    EXPECT_EQ(text.find("pelidor: crash detection is off: "), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    // The analysis still has a store to write into.
    const std::size_t slot = detection->store().reserveSlots(1);
    detection->store().setLocation(slot, Location("A.swift", 1));
    EXPECT_EQ(detection->store().locations().size(), slot + 1);
}

TEST(CrashMarker, AMarkerThatNamesNoProcessIsALeftoverOnlyOnceItIsOld) {
    testing::TemporaryFolder folder;
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end.
    const auto marker = folder.addFile("data/running-0.lock", std::string("\0\xff", 2));
    {
        auto fresh = CrashMarker::take(folderOf(folder));
        ASSERT_TRUE(fresh.ok());
        EXPECT_EQ(fresh.value()->instance(), 1u) << "perhaps an instance writing it just now";
    }
    // Setting the write time a minute back makes the same marker old enough to be taken over, so
    // this take gets index 0 where the first had to move on to 1.
    std::filesystem::last_write_time(marker, std::filesystem::file_time_type::clock::now() -
                                                 std::chrono::minutes(1));
    auto old = CrashMarker::take(folderOf(folder));
    ASSERT_TRUE(old.ok());
    EXPECT_EQ(old.value()->instance(), 0u);
    EXPECT_TRUE(old.value()->previousRunCrashed());
}

TEST(CrashMarker, EveryMarkerHeldIsAnError) {
    testing::TemporaryFolder folder;
    // The second argument caps the number of markers to try; with 1, the marker held by `first`
    // leaves nothing to take.
    auto first = CrashMarker::take(folderOf(folder), 1);
    ASSERT_TRUE(first.ok());
    auto second = CrashMarker::take(folderOf(folder), 1);
    ASSERT_FALSE(second.ok());
    EXPECT_TRUE(second.error().contains(QStringLiteral("held by a running instance")));
}

} // namespace
} // namespace pelidor
