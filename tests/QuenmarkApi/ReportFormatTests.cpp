/*
 * Pins down the JSON form of the metrics report: member names and order, layout, and what a reader
 * accepts or refuses. One filled sample report is the starting point, and most tests encode it,
 * parse the text back into ordered JSON and then inspect or edit that. Encoding and decoding
 * return results, so the tests also cover the failures, such as values that JSON cannot hold.
 */
#include <quenmarkapi/CodableHelper.h>
#include <quenmarkapi/MetricsData.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace quenmarkapi {
namespace {

// The durations are sums of powers of two, so they are exact as doubles and survive the way
// through text unchanged. The depth frequencies from 3 upwards are not assigned, which lets a test
// see how untouched counts are written.
MetricsData sampleReport() {
    MetricsData report;
    report.version = "42 (1.3.0)";
    report.buildType = MetricsData::BuildType(MetricsData::BuildType::Case::release);
    report.userMetric = {"00:1c:42:ab:0f:01", "Standard PC", "6.1.0-18-amd64", 16};
    report.sourceAnalysisMetric = {0.25, 98};
    report.visualizationPhaseMetric.duration = 0.5;
    report.visualizationPhaseMetric.numberModules = 1;
    report.visualizationPhaseMetric.numberGroups = 9;
    report.visualizationPhaseMetric.numberSourceFiles = 98;
    report.visualizationPhaseMetric.numberEntities = 442;
    report.visualizationPhaseMetric.maxHierarchyDepth = 11;
    report.visualizationPhaseMetric.frequencyHierarchyDepth0 = 1;
    report.visualizationPhaseMetric.frequencyHierarchyDepth1 = 3;
    report.visualizationPhaseMetric.frequencyHierarchyDepth2 = 12;
    report.positioningPhaseMetric = {0.125, 7, 21};
    report.frameworksPhaseMetric = {0.0625, 60, 300, 2, 14};
    report.metricsPhaseMetric = {1.5, 60, 300};
    return report;
}

// Relies on ordered_json keeping members in the order in which they were read; the plain json type
// would sort them by name and hide a wrong order.
std::vector<std::string> keysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items())
        keys.push_back(item.key());
    return keys;
}

// Uses EXPECT and not ASSERT because ASSERT returns without a value, which a function with a
// result does not allow.
nlohmann::ordered_json parsed(const MetricsData& report) {
    auto data = CodableHelper::encode(report);
    EXPECT_TRUE(data.ok());
    auto json = CodableHelper::parseJson(data.value());
    EXPECT_TRUE(json.ok());
    return json.value();
}

// The order of keys is part of the format, so the lists are compared as sequences. In the
// visualization record the six named members come first, followed by the frequencies for depths 0
// to 9, making 16 keys.
TEST(ReportFormat, MembersAreWrittenInTableOrder) {
    const auto json = parsed(sampleReport());
    EXPECT_EQ(keysOf(json), (std::vector<std::string>{
                                "version", "buildType", "userMetric", "sourceAnalysisMetric",
                                "visualizationPhaseMetric", "positioningPhaseMetric",
                                "frameworksPhaseMetric", "metricsPhaseMetric"}));
    EXPECT_EQ(keysOf(json["userMetric"]),
              (std::vector<std::string>{"macAddress", "hwModel", "macOSVersion", "memSizeGB"}));
    std::vector<std::string> visualization{"duration",       "numberModules",
                                           "numberGroups",   "numberSourceFiles",
                                           "numberEntities", "maxHierarchyDepth"};
    for (int depth = 0; depth <= 9; ++depth)
        visualization.push_back("frequencyHierarchyDepth" + std::to_string(depth));
    EXPECT_EQ(keysOf(json["visualizationPhaseMetric"]), visualization);
    EXPECT_EQ(
        keysOf(json["positioningPhaseMetric"]),
        (std::vector<std::string>{"duration", "numberMainGroupNodes", "numberMainGroupEdges"}));
    EXPECT_EQ(keysOf(json["frameworksPhaseMetric"]),
              (std::vector<std::string>{"duration", "numberNodes", "numberEdges",
                                        "numberFrameworks", "numberFrameworkEntities"}));
    EXPECT_EQ(keysOf(json["metricsPhaseMetric"]),
              (std::vector<std::string>{"duration", "numberNodes", "numberEdges"}));
    EXPECT_EQ(json["buildType"], "release");
    // Not assigned in the sample, yet written as 0: unused depths are not left out.
    EXPECT_EQ(json["visualizationPhaseMetric"]["frequencyHierarchyDepth9"], 0);
    // The memory size must appear as 16 and not 16.0, as a reader may tell the two apart.
    EXPECT_TRUE(json["userMetric"]["memSizeGB"].is_number_integer());
}

TEST(ReportFormat, TextIsPrettyPrinted) {
    auto data = CodableHelper::encode(sampleReport());
    ASSERT_TRUE(data.ok());
    // Shows both the indent of two spaces and that the version comes first.
    EXPECT_TRUE(data.value().startsWith("{\n  \"version\""));
}

TEST(ReportFormat, RoundTripGivesEqualValues) {
    const MetricsData report = sampleReport();
    auto data = CodableHelper::encode(report);
    ASSERT_TRUE(data.ok());
    auto read = CodableHelper::decode<MetricsData>(data.value());
    ASSERT_TRUE(read.ok()) << read.error().description();
    // Compares the two reports through their JSON form, which covers each written member at once.
    // The checks below also look at two fields directly in the decoded report.
    EXPECT_EQ(parsed(read.value()), parsed(report));
    EXPECT_EQ(read.value().visualizationPhaseMetric.maxHierarchyDepth, 11);
    EXPECT_EQ(read.value().userMetric.macAddress, "00:1c:42:ab:0f:01");
}

// Each row makes one kind of change to a valid report. Build types must match in exact lower case,
// a count must be a whole number (2.5 is not cut to 2, and the text "16" is not converted), and
// neither a null nor a missing member falls back to a default. Unknown keys are ignored at the top
// level and inside a record, and a duration may be written without a fraction.
TEST(ReportFormat, ReadingIsStrict) {
    using Edit = std::function<void(nlohmann::ordered_json&)>;
    struct Case {
        const char* name;
        Edit edit;
        bool accepted;
    };
    const Case cases[] = {
        {"capitalised build type", [](auto& j) { j["buildType"] = "Release"; }, false},
        {"upper-case build type", [](auto& j) { j["buildType"] = "RELEASE"; }, false},
        {"debug build type", [](auto& j) { j["buildType"] = "debug"; }, true},
        {"fractional count", [](auto& j) { j["metricsPhaseMetric"]["numberNodes"] = 2.5; }, false},
        {"null member", [](auto& j) { j["userMetric"]["hwModel"] = nullptr; }, false},
        {"missing member",
         [](auto& j) { j["positioningPhaseMetric"].erase("numberMainGroupEdges"); }, false},
        {"missing record", [](auto& j) { j.erase("frameworksPhaseMetric"); }, false},
        {"text for a count", [](auto& j) { j["userMetric"]["memSizeGB"] = "16"; }, false},
        {"record not an object", [](auto& j) { j["userMetric"] = 1; }, false},
        {"whole-number duration", [](auto& j) { j["metricsPhaseMetric"]["duration"] = 2; }, true},
        {"extra keys",
         [](auto& j) {
             j["runIdentifier"] = "x";
             j["userMetric"]["extra"] = 1;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so that an earlier edit cannot be the reason for a later
        // refusal.
        auto json = parsed(sampleReport());
        c.edit(json);
        auto read = decodeReport<MetricsData>(json);
        // The error is asked for only when reading failed, since a successful result has none to
        // describe.
        EXPECT_EQ(read.ok(), c.accepted) << (read.ok() ? "" : read.error().description());
    }
}

TEST(ReportFormat, WholeNumberDurationReadsAsDouble) {
    auto json = parsed(sampleReport());
    // Stored as a JSON integer. The strictness table shows only that such a duration is accepted;
    // here its value must also arrive as 2.0.
    json["metricsPhaseMetric"]["duration"] = 2;
    auto read = decodeReport<MetricsData>(json);
    ASSERT_TRUE(read.ok());
    EXPECT_DOUBLE_EQ(read.value().metricsPhaseMetric.duration, 2.0);
}

// JSON has no notation for NaN or infinity, and the JSON library would write null for them, which
// the reader refuses. Encoding must therefore fail and name the member by its dotted path from the
// top of the report.
TEST(ReportFormat, NonFiniteDurationCannotBeEncoded) {
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        MetricsData report = sampleReport();
        report.frameworksPhaseMetric.duration = bad;
        auto data = CodableHelper::encode(report);
        ASSERT_FALSE(data.ok());
        EXPECT_EQ(data.error().codingPath, "frameworksPhaseMetric.duration");
    }
}

TEST(ReportFormat, BuildTypeRawValues) {
    using BuildType = MetricsData::BuildType;
    EXPECT_EQ(BuildType::fromRawValue("debug"), BuildType(BuildType::Case::debug));
    EXPECT_EQ(BuildType::fromRawValue("release"), BuildType(BuildType::Case::release));
    // Raw values are case-sensitive, so a capital letter gives no value instead of the debug case.
    EXPECT_FALSE(BuildType::fromRawValue("Debug"));
    EXPECT_EQ(BuildType::allCases().size(), 2u);
    // The hash is that of the raw text, so it agrees with hashing the string "debug" itself.
    EXPECT_EQ(std::hash<BuildType>()(BuildType(BuildType::Case::debug)),
              std::hash<std::string>()("debug"));
}

} // namespace
} // namespace quenmarkapi
