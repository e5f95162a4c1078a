/*
 * Drives MetricsTrackingImpl from a stream of phase records to a sent report, with World standing
 * in for the machine, settings, main queue, sender and log. Some tests call makeMetricRequest
 * directly and compare the returned data. The others subscribe the reporter to a
 * TrackableEventSubject, send records, complete the subject, drain the queue and then look at what
 * World collected. The drain has to come before the look, because sending is expected on the
 * queue's main thread and not inside complete().
 */
#include "usage/FrameworksPhaseData.h"
#include "usage/MetricsPhaseData.h"
#include "usage/MetricsTrackingImpl.h"
#include "usage/OtherStepsPhaseData.h"
#include "usage/PositioningPhaseData.h"
#include "usage/SourceAnalysisPhaseData.h"
#include "usage/VisualizationPhaseData.h"

#include "support/ManualQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace pelidor {
namespace {

using quenmarkapi::MetricsData;

// A machine whose values the test sets, counting every read.
class FakeMachine final : public MachineDescription {
public:
    std::optional<QString> machineIdentifier() override {
        ++reads;
        return address;
    }
    ordalis::Result<QString, MachineValueError> hardwareModel() override {
        ++reads;
        return QStringLiteral("Test Machine");
    }
    ordalis::Result<QString, MachineValueError> kernelRelease() override {
        ++reads;
        return QStringLiteral("6.1.0-test");
    }
    ordalis::Result<std::int64_t, MachineValueError> memorySize() override {
        ++reads;
        return memory;
    }

    std::optional<QString> address = QStringLiteral("00:1c:42:ab:0f:01");
    // Dividing by 1024000000 gives 16.78 for this default, so a report made from it carries 16.
    std::int64_t memory = 17179869184;
    // Atomic so that the count stays right whichever thread reads the machine, since one test
    // completes streams on two workers.
    std::atomic<int> reads = 0;
};

// Takes the record by value, so a caller keeps its own local and can wrap it again, and returns it
// as a shared pointer to the const base type that the subjects and makeMetricRequest accept.
template <typename Record> std::shared_ptr<const TrackableEvent> record(Record value) {
    return std::make_shared<Record>(std::move(value));
}

// Builds one record of each kind a report needs. The order is relied on elsewhere: index 1 is the
// visualization record and back() is the metrics record. Only the metrics duration can be varied,
// which lets a test tell two sets of records apart.
std::vector<std::shared_ptr<const TrackableEvent>> fiveRecords(double metricsDuration = 0.5) {
    SourceAnalysisPhaseData source;
    source.duration = 0.25;
    source.numberOfSourceFiles = 98;
    VisualizationPhaseData visualization;
    visualization.duration = 0.125;
    visualization.numberOfModules = 1;
    visualization.numberOfGroups = 9;
    visualization.numberOfSourceFiles = 98;
    visualization.numberOfEntities = 442;
    // Pairs of depth and count. Depth 11 lies beyond the frequency fields checked below, which run
    // from 0 to 9, so it can show up only in the maximum.
    visualization.hierarchyDepths = {{0, 1}, {1, 3}, {2, 12}, {11, 2}};
    PositioningPhaseData positioning;
    positioning.numberOfMainGroupNodes = 7;
    positioning.numberOfMainGroupEdges = 21;
    FrameworksPhaseData frameworks;
    frameworks.numberOfNodes = 60;
    frameworks.numberOfEdges = 300;
    frameworks.numberOfFrameworks = 2;
    frameworks.numberOfFrameworkEntities = 14;
    MetricsPhaseData metrics;
    metrics.duration = metricsDuration;
    metrics.numberOfNodes = 61;
    metrics.numberOfEdges = 301;
    return {record(source), record(visualization), record(positioning), record(frameworks),
            record(metrics)};
}

// The dependencies hold pointers to this object's members and lambdas that capture this. A World
// must therefore stay where it was built and outlive its reporter, which is why each test declares
// it first.
struct World {
    World() {
        dependencies.machine = &machine;
        // Answers with the settings as they stand at the time of the call, so a test may still
        // assign world.settings after construction.
        dependencies.settings = [this] { return settings; };
        dependencies.mainQueue = &queue;
        // The thread check sits in the sender itself, so each test that gets a report sent also
        // verifies where it was sent from.
        dependencies.send = [this](const MetricsData& data) {
            EXPECT_TRUE(queue.isMainThread());
            sent.push_back(data);
        };
        dependencies.log = [this](const QString& message) { messages.push_back(message); };
        dependencies.buildNumber = QStringLiteral("42");
        dependencies.shortVersion = QStringLiteral("1.3.0");
        // Without a host no report is sent, so a usable one is the default and the test for the
        // missing host overrides it.
        settings.host = QStringLiteral("metrics.example.org");
    }

    FakeMachine machine;
    ManualQueue queue;
    UsageSettings settings;
    std::vector<MetricsData> sent;
    std::vector<QString> messages;
    MetricsTrackingImpl::Dependencies dependencies;
};

TEST(MetricsTracking, FiveRecordsGiveOneReportByTheMappingTable) {
    World world;
    MetricsTrackingImpl reporter(world.dependencies);
    auto report = reporter.makeMetricRequest(fiveRecords());
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    const MetricsData& data = report.value();
    // Build number first, then the short version in brackets: "42" and "1.3.0" give "42 (1.3.0)".
    EXPECT_EQ(data.version, "42 (1.3.0)");
    EXPECT_EQ(data.buildType.toRawValue(), "release");
    EXPECT_EQ(data.userMetric.macAddress, "00:1c:42:ab:0f:01");
    EXPECT_EQ(data.userMetric.hwModel, "Test Machine");
    EXPECT_EQ(data.userMetric.macOSVersion, "6.1.0-test");
    EXPECT_EQ(data.sourceAnalysisMetric.numberSourceFiles, 98);
    const auto& visualization = data.visualizationPhaseMetric;
    // The maximum is the largest depth in the map, not the depth with the largest count, which
    // would be 2 with its 12.
    EXPECT_EQ(visualization.maxHierarchyDepth, 11);
    EXPECT_EQ(visualization.frequencyHierarchyDepth0, 1);
    EXPECT_EQ(visualization.frequencyHierarchyDepth1, 3);
    EXPECT_EQ(visualization.frequencyHierarchyDepth2, 12);
    // Depths 3 to 9 have no entry in the map and are reported as 0. The count of 2 at depth 11
    // must not be folded into the last of them.
    for (std::int64_t value :
         {visualization.frequencyHierarchyDepth3, visualization.frequencyHierarchyDepth4,
          visualization.frequencyHierarchyDepth5, visualization.frequencyHierarchyDepth6,
          visualization.frequencyHierarchyDepth7, visualization.frequencyHierarchyDepth8,
          visualization.frequencyHierarchyDepth9})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(visualization.numberEntities, 442);
    EXPECT_EQ(data.positioningPhaseMetric.numberMainGroupEdges, 21);
    EXPECT_EQ(data.frameworksPhaseMetric.numberFrameworkEntities, 14);
    EXPECT_EQ(data.metricsPhaseMetric.numberEdges, 301);
}

// An extra kind of record may travel in the same stream without disturbing the five that are
// mapped, and it does not stand in for one of them.
TEST(MetricsTracking, TheRecordOfTheRestOfARunIsLeftOutOfTheReport) {
    World world;
    MetricsTrackingImpl reporter(world.dependencies);
    auto records = fiveRecords();
    OtherStepsPhaseData otherSteps;
    otherSteps.duration = 2.5;
    // Placed between the visualization and positioning records, so that a mapping by position
    // instead of by kind would put the later values in the wrong fields.
    records.insert(records.begin() + 2, record(otherSteps));
    auto report = reporter.makeMetricRequest(records);
    ASSERT_TRUE(report.ok()) << report.error().toStdString();
    EXPECT_EQ(report.value().positioningPhaseMetric.numberMainGroupEdges, 21);
    EXPECT_EQ(report.value().metricsPhaseMetric.numberEdges, 301);
    EXPECT_FALSE(reporter.makeMetricRequest({record(otherSteps)}).ok()) << "not one of the five";
}

// The division drops the remainder. 34359738368 / 1024000000 is 33.55 and gives 33, where a unit
// of 1073741824 would give 32, so this case pins the unit down. One byte less than a full unit
// gives 0.
TEST(MetricsTracking, MemoryIsCountedInUnitsOf1024000000Bytes) {
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {17179869184, 16}, {34359738368, 33}, {8589934592, 8}, {1023999999, 0}};
    for (const auto& [bytes, reported] : cases) {
        World world;
        world.machine.memory = bytes;
        MetricsTrackingImpl reporter(world.dependencies);
        EXPECT_EQ(reporter.makeMetricRequest(fiveRecords()).value().userMetric.memSizeGB, reported)
            << bytes;
    }
}

TEST(MetricsTracking, ALaterRecordOfAKindReplacesTheEarlierOne) {
    World world;
    MetricsTrackingImpl reporter(world.dependencies);
    auto events = fiveRecords(0.5);
    auto later = fiveRecords(2.0);
    // The list now holds six records, two of them metrics records with durations 0.5 and 2.0, and
    // the one nearer the end must win.
    events.push_back(later.back());
    EXPECT_EQ(reporter.makeMetricRequest(events).value().metricsPhaseMetric.duration, 2.0);
}

// Goes through a subscription and not through makeMetricRequest, because the point is what happens
// to the failure: its text reaches the log and the sender is not called.
TEST(MetricsTracking, AReportThatCannotBeMadeSendsNothingAndSaysWhy) {
    struct Case {
        const char* name;
        std::function<std::vector<std::shared_ptr<const TrackableEvent>>()> events;
        std::optional<QString> address;
        const char* message;
    };
    // The cases fail at different stages: four kinds of record are absent, all five are present
    // but there is no depth to take a maximum of, and the records are complete but the machine has
    // no address.
    const Case cases[] = {
        {"only a metrics record", [] { return std::vector{fiveRecords().back()}; },
         QStringLiteral("00:1c:42:ab:0f:01"), "one metric type has not been collected"},
        {"empty depths",
         [] {
             auto events = fiveRecords();
             VisualizationPhaseData flat;
             events[1] = record(flat);
             return events;
         },
         QStringLiteral("00:1c:42:ab:0f:01"), "could not retrieve max hierarchy depth"},
        {"no address", [] { return fiveRecords(); }, std::nullopt,
         "could not retrieve mac address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.machine.address = c.address;
        MetricsTrackingImpl reporter(world.dependencies);
        TrackableEventSubject subject;
        reporter.subscribe(subject);
        for (const auto& event : c.events())
            subject.send(event);
        subject.complete();
        world.queue.drain();
        EXPECT_TRUE(world.sent.empty());
        // Comparing the whole list also fails when a second message is logged for the same stream.
        EXPECT_EQ(world.messages, std::vector<QString>{QString::fromLatin1(c.message)});
    }
}

// Completion is what triggers a report. The third stream receives all five records and still
// yields nothing, because it is not completed.
TEST(MetricsTracking, EachCompletedStreamSendsOneReportAndOthersNone) {
    World world;
    MetricsTrackingImpl reporter(world.dependencies);
    TrackableEventSubject first, second, neverCompleting;
    reporter.subscribe(first);
    reporter.subscribe(second);
    reporter.subscribe(neverCompleting);
    for (const auto& event : fiveRecords()) {
        first.send(event);
        second.send(event);
        neverCompleting.send(event);
    }
    // The first completion ends this stream's part. The records and the completion that follow on
    // the same subject must leave the count at one.
    first.complete();
    for (const auto& event : fiveRecords())
        first.send(event); // a later run of the same window
    first.complete();
    world.queue.drain();
    EXPECT_EQ(world.sent.size(), 1u);
    second.complete();
    world.queue.drain();
    EXPECT_EQ(world.sent.size(), 2u);
    EXPECT_TRUE(world.messages.empty());
}

TEST(MetricsTracking, WithoutAHostOrWhenTurnedOffNothingIsReadOrSent) {
    // Each case breaks one condition alone: no host while sending is on, and a host while sending
    // is off.
    const std::pair<const char*, UsageSettings> cases[] = {
        {"no host", UsageSettings{QString(), true, QString()}},
        {"turned off", UsageSettings{QStringLiteral("metrics.example.org"), false, QString()}},
    };
    for (const auto& [name, settings] : cases) {
        SCOPED_TRACE(name);
        World world;
        world.settings = settings;
        MetricsTrackingImpl reporter(world.dependencies);
        TrackableEventSubject subject;
        reporter.subscribe(subject);
        for (const auto& event : fiveRecords())
            subject.send(event);
        subject.complete();
        world.queue.drain();
        EXPECT_TRUE(world.sent.empty());
        // The settings have to be checked before the report is built. Building it first and
        // dropping it later would already have read the machine.
        EXPECT_EQ(world.machine.reads, 0);
    }
}

// A failed read is not remembered, so a later call tries again, but the first address found is
// kept even when the machine then answers differently.
TEST(MetricsTracking, TheAddressIsReadUntilFoundThenKept) {
    World world;
    world.machine.address.reset();
    MetricsTrackingImpl reporter(world.dependencies);
    EXPECT_FALSE(reporter.macAddress());
    world.machine.address = QStringLiteral("02:00:00:00:00:01");
    EXPECT_EQ(reporter.macAddress(), QStringLiteral("02:00:00:00:00:01"));
    world.machine.address = QStringLiteral("02:00:00:00:00:02");
    EXPECT_EQ(reporter.macAddress(), QStringLiteral("02:00:00:00:00:01"));
}

TEST(MetricsTracking, RecordsFromWorkersAndACompletionOffTheMainThreadSendFromTheMainThread) {
    World world;
    MetricsTrackingImpl reporter(world.dependencies);
    TrackableEventSubject first, second;
    reporter.subscribe(first);
    reporter.subscribe(second);
    // Two windows' runs on two workers at once; each stream is used by one thread at a time.
    auto run = [](TrackableEventSubject& subject) {
        for (const auto& event : fiveRecords())
            subject.send(event);
        subject.complete();
    };
    // std::thread copies its arguments, so std::ref is needed for the worker to use the subject
    // that the reporter is subscribed to.
    std::thread a(run, std::ref(first));
    std::thread b(run, std::ref(second));
    a.join();
    b.join();
    // Both workers have completed their streams by now, yet nothing is sent until the main thread
    // drains the queue. Joining first also means no worker touches World while it is inspected.
    EXPECT_TRUE(world.sent.empty());
    world.queue.drain();
    EXPECT_EQ(world.sent.size(), 2u);
}

} // namespace
} // namespace pelidor
