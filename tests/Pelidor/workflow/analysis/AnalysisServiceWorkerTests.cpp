/*
 * Checks what must hold however many workers share an analysis: the same result and announcements,
 * one announcement at a time, and crash slots that name the file being worked on and are empty
 * afterwards. Two wrappers around the real Swift analyzer look into the store from inside a
 * worker, `ProbingAnalyzer` before a file is analysed and the local `LineProbe` after it. For this
 * the service and the wrappers must be given the same store, which the tests create first and
 * inspect again when the run is over.
 */
#include "Pelidor/workflow/analysis/AnalysisServiceTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>

using namespace pelidor;
using namespace pelidor::testing;

namespace {

const std::string manyProject = xcodeFixtures + "/Many/Many.xcodeproj";

// Reads the structure with a service and store of its own, so nothing is left in the store under
// test. `ASSERT_TRUE` cannot be used in a function that returns a value, so a failure is recorded
// and an empty list returned.
ordalis::NodeList manyStructure() {
    InMemoryCrashLocationStore store;
    AnalysisServiceImpl service(standardReaders(), swiftAnalyzers(), store);
    auto structure = service.projectStructure(manyProject, "Many");
    EXPECT_TRUE(structure.ok());
    return structure.ok() ? structure.value() : ordalis::NodeList();
}

// A Swift analyzer that checks, for every file, that some crash slot names that file and no
// line when it starts, and that it works on one file at a time.
class ProbingAnalyzer final : public ordalis::DependencyAnalyzer {
public:
    // The factory makes one of these whenever the service asks for an analyzer, and all of them
    // refer to the same store, fault list and mutex, which have to outlive the service.
    ProbingAnalyzer(const CrashLocationStore& store, std::vector<std::string>& faults,
                    std::mutex& faultsMutex)
        : m_store(store)
        , m_faults(faults)
        , m_faultsMutex(faultsMutex) {}

    std::string supportedFileExtension() const override {
        return m_analyzer.supportedFileExtension();
    }
    std::shared_ptr<ordalis::Subject<ordalis::Location>> currentLocation() const override {
        return m_analyzer.currentLocation();
    }
    // Passed on to the inner analyzer, because that is the one that walks the file and publishes
    // its location.
    void setCurrentLocation(std::shared_ptr<ordalis::Subject<ordalis::Location>> subject) override {
        m_analyzer.setCurrentLocation(std::move(subject));
    }
    void setModuleName(std::optional<std::string> moduleName) override {
        m_analyzer.setModuleName(std::move(moduleName));
    }
    ordalis::SwiftSyntaxAnalyzerResult analyze(const std::filesystem::path& path) override {
        // Must come before the walk, which fills in a line; afterwards the slot would no longer
        // equal the location `check` expects.
        check(path);
        return m_analyzer.analyze(path);
    }
    ordalis::SwiftSyntaxAnalyzerResult analyzeContent(std::string_view content) override {
        return m_analyzer.analyzeContent(content);
    }
    ordalis::CodeEntityList analyzeExternalFramework(const std::filesystem::path& path) override {
        check(path);
        return m_analyzer.analyzeExternalFramework(path);
    }

private:
    void check(const std::filesystem::path& path) {
        // A slot holds the bare file name, not the path. The comparison is exact, so a slot that
        // already carries a line, or is empty, does not match.
        const ordalis::Location expected(path.filename().string(), std::nullopt);
        const auto slots = m_store.locations();
        if (std::find(slots.begin(), slots.end(), expected) == slots.end()) {
            // Workers may find faults at the same time, and the list they append to is shared.
            const std::lock_guard lock(m_faultsMutex);
            m_faults.push_back("no slot names " + path.string());
        }
    }

    ordalis::SwiftSyntaxAnalyzer m_analyzer;
    const CrashLocationStore& m_store;
    std::vector<std::string>& m_faults;
    std::mutex& m_faultsMutex;
};

} // namespace

TEST(AnalysisServiceWorkers, EveryWorkerCountGivesTheSameResult) {
    const ordalis::NodeList structure = manyStructure();
    const AnalysisRun one = analyze(structure, manyProject, 1);
    // Fifty paths, and fifty distinct ones in the next check, so no file is announced twice.
    ASSERT_EQ(one.announced.size(), 50u);
    EXPECT_EQ(std::set<std::string>(one.announced.begin(), one.announced.end()).size(), 50u);
    const std::string expected = resultText(one.result);
    // Makes sure the reference text holds both entities and an error. Otherwise the comparisons
    // below could succeed on runs that lost one of them.
    EXPECT_NE(expected.find("Name: Shared, Type: struct"), std::string::npos);
    EXPECT_NE(expected.find("analysis error: in File49.swift, on line 1: broken(Type49)"),
              std::string::npos)
        << expected;
    // 64 is more than the 50 files, which covers workers that find nothing to do.
    for (const std::size_t workers : {2u, 8u, 64u}) {
        SCOPED_TRACE(workers);
        const AnalysisRun run = analyze(structure, manyProject, workers);
        // Compared without sorting: the order of announcements must not depend on the number of
        // workers either.
        EXPECT_EQ(run.announced, one.announced);
        EXPECT_EQ(resultText(run.result), expected);
    }
}

TEST(AnalysisServiceWorkers, AnnouncesOneFileAtATimeAndKeepsOneSlotPerWorker) {
    const ordalis::NodeList structure = manyStructure();
    InMemoryCrashLocationStore store;
    std::vector<std::string> faults;
    std::mutex faultsMutex;
    // The factory hands the wrappers the same `store` that the service writes to; with another
    // store each file would be reported as a fault.
    AnalysisServiceImpl service(
        standardReaders(),
        [&] { return std::make_unique<ProbingAnalyzer>(store, faults, faultsMutex); }, store, {8});
    std::atomic<int> announcing = 0;
    std::size_t announced = 0;
    bool overlapped = false;
    // Each call raises `announcing` on entry and lowers it on exit, so a call that starts inside
    // another sees 2 and sets `overlapped`.
    auto subscription = service.currentFilepath().sink([&](const std::string&) {
        overlapped = overlapped || ++announcing > 1;
        ++announced;
        --announcing;
    });
    const auto result = service.analyzeDependencies(structure, manyProject);
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(announced, 50u);
    // `faults.front()` is evaluated just when the check fails, and then the list has an element.
    EXPECT_TRUE(faults.empty()) << faults.front();
    const auto slots = store.locations();
    // A range, because the number of workers that get a file depends on scheduling: at least one,
    // and no more than the eight allowed.
    EXPECT_GE(slots.size(), 1u);
    EXPECT_LE(slots.size(), 8u);
    for (const auto& slot : slots)
        EXPECT_FALSE(slot) << slot->description();
    EXPECT_FALSE(result.codeEntities.empty());
}

TEST(AnalysisServiceWorkers, AnEmptyRunUsesOneWorkerAndLeavesNoSlot) {
    // With no modules there is nothing to announce, and although eight workers are allowed the
    // store lists no slot.
    const AnalysisRun run = analyze({}, manyProject, 8);
    EXPECT_TRUE(run.announced.empty());
    EXPECT_TRUE(resultText(run.result).empty());
    EXPECT_TRUE(run.slotsAfterwards.empty());
}

// Two analyses share the process's store: each keeps to slots of its own, a finished file leaves
// its slot empty, and the slot follows the line the walk is on.
TEST(AnalysisServiceWorkers, SlotsAreEachRunsOwnAndFollowTheWalk) {
    InMemoryCrashLocationStore store;
    // Stands for the other analysis: it reserves two slots and fills the first, leaving `other +
    // 1` empty.
    const std::size_t other = store.reserveSlots(2);
    store.setLocation(other, ordalis::Location("Other.swift", 3));
    std::vector<std::optional<ordalis::Location>> seen;
    class LineProbe final : public ordalis::DependencyAnalyzer {
    public:
        LineProbe(CrashLocationStore& store, std::vector<std::optional<ordalis::Location>>& seen)
            : m_store(store)
            , m_seen(seen) {}
        std::string supportedFileExtension() const override {
            return m_analyzer.supportedFileExtension();
        }
        std::shared_ptr<ordalis::Subject<ordalis::Location>> currentLocation() const override {
            return m_analyzer.currentLocation();
        }
        void setCurrentLocation(std::shared_ptr<ordalis::Subject<ordalis::Location>> s) override {
            m_analyzer.setCurrentLocation(std::move(s));
        }
        void setModuleName(std::optional<std::string> name) override {
            m_analyzer.setModuleName(std::move(name));
        }
        ordalis::SwiftSyntaxAnalyzerResult analyze(const std::filesystem::path& path) override {
            // The walk runs first and the slots are read before returning, while this file is
            // still the current one. The other run's slot has a different name and is passed over.
            auto result = m_analyzer.analyze(path);
            // After the walk the slot still names the file, now with a line of it.
            for (const auto& slot : m_store.locations())
                if (slot && slot->filename == path.filename().string())
                    m_seen.push_back(slot);
            return result;
        }
        ordalis::SwiftSyntaxAnalyzerResult analyzeContent(std::string_view content) override {
            return m_analyzer.analyzeContent(content);
        }
        ordalis::CodeEntityList analyzeExternalFramework(const std::filesystem::path& p) override {
            return m_analyzer.analyzeExternalFramework(p);
        }

    private:
        ordalis::SwiftSyntaxAnalyzer m_analyzer;
        CrashLocationStore& m_store;
        std::vector<std::optional<ordalis::Location>>& m_seen;
    };
    // One worker, because `seen` is filled without a lock.
    AnalysisServiceImpl service(
        standardReaders(), [&] { return std::make_unique<LineProbe>(store, seen); }, store, {1});
    service.analyzeDependencies(manyStructure(), manyProject);
    // One entry for each of the 50 files: a slot emptied too early would give fewer, a file named
    // by two slots more.
    ASSERT_EQ(seen.size(), 50u);
    for (const auto& location : seen)
        EXPECT_TRUE(location->line.has_value()) << location->description();
    const auto slots = store.locations();
    // Guards the index on the next line.
    ASSERT_GT(slots.size(), other);
    EXPECT_EQ(slots[other], ordalis::Location("Other.swift", 3)) << "the other run's slot stays";
    // The slots of this run must all be empty again, and so must the second one reserved for the
    // other run.
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slot == other)
            continue;
        EXPECT_FALSE(slots[slot]);
    }
}
