#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>

#include "analysis/TextTrimming.h"
#include "Ordalis/analysis/TemporaryDirectoryOverride.h"
#include "Ordalis/analysis/VisitorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

using namespace ordalis;
using namespace ordalis::testing;
namespace fs = std::filesystem;

namespace {

const fs::path fixtures = fs::path(PELIDOR_FIXTURES_DIR) / "swift" / "analysis";

std::vector<std::string> locationTexts(const std::vector<Location>& locations) {
    std::vector<std::string> texts;
    for (const auto& location : locations)
        texts.push_back(locationText(location));
    return texts;
}

struct LocationRecorder {
    explicit LocationRecorder(Subject<Location>& subject)
        : subscription(subject.sink([this](const Location& l) { locations.push_back(l); })) {}
    std::vector<Location> locations;
    Subscription subscription;
};

} // namespace

TEST(SwiftSyntaxAnalyzer, AnalysesAFileIntoMergedEntities) {
    SwiftSyntaxAnalyzer analyzer;
    EXPECT_EQ(analyzer.supportedFileExtension(), "swift");
    LocationRecorder recorder(*analyzer.currentLocation());
    const auto result = analyzer.analyze(fixtures / "Car.swift");
    EXPECT_EQ(dump(result.entities),
              "Car class Car.swift\n"
              "  -> Vehicle inheritance @Car.swift:2\n"
              "  -> Drivable inheritance @Car.swift:2\n"
              "Drivable unknown Car.swift\n"
              "Gear enum Car.swift\n"
              "  -> Speed use(methodParameter, \"drive(Speed),\") @Car.swift:4\n"
              "Speed unknown Car.swift\n"
              "Vehicle unknown Car.swift\n");
    EXPECT_TRUE(result.errors.empty());
    // class, its inheritance clause, the enum, its two case elements
    EXPECT_EQ(locationTexts(recorder.locations),
              (std::vector<std::string>{"@Car.swift:2", "@Car.swift:2", "@Car.swift:3",
                                        "@Car.swift:4", "@Car.swift:4"}));
}

TEST(SwiftSyntaxAnalyzer, SameFileTwiceGivesEqualResults) {
    SwiftSyntaxAnalyzer analyzer;
    const auto first = analyzer.analyze(fixtures / "Car.swift");
    const auto second = analyzer.analyze(fs::relative(fixtures / "Car.swift"));
    EXPECT_EQ(dump(first.entities), dump(second.entities));
    EXPECT_EQ(first.errors.size(), second.errors.size());
}

TEST(SwiftSyntaxAnalyzer, ErrorsOfOneFileDoNotReachTheNext) {
    SwiftSyntaxAnalyzer analyzer;
    const fs::path nameless = fixtures / "Nameless.swift";
    const auto first = analyzer.analyze(nameless);
    ASSERT_EQ(first.errors.size(), 2u);
    const struct {
        std::int64_t line;
        const char* source;
    } expected[] = {{2, ": Base"}, {3, "a(Foo)"}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const DependencyAnalyzerError& error = first.errors[i];
        EXPECT_EQ(error.kind, DependencyAnalyzerError::Case::missingBaseEntity);
        EXPECT_EQ(error.location, Location("Nameless.swift", expected[i].line));
        EXPECT_EQ(error.fileURL, nameless);
        EXPECT_EQ(trimmed(error.sourceCode), expected[i].source);
    }
    EXPECT_EQ(analyzer.errorsOfCurrentAnalysis().size(), 2u);

    const auto second = analyzer.analyze(fixtures / "Car.swift");
    EXPECT_TRUE(second.errors.empty());
    EXPECT_FALSE(second.entities.empty());
    EXPECT_TRUE(analyzer.errorsOfCurrentAnalysis().empty());
}

TEST(SwiftSyntaxAnalyzer, UnreadableFileGivesEmptyListsAndOneLine) {
    SwiftSyntaxAnalyzer analyzer;
    LocationRecorder recorder(*analyzer.currentLocation());
    ::testing::internal::CaptureStdout();
    const auto result = analyzer.analyze(fixtures / "Missing.swift");
    const auto external = analyzer.analyzeExternalFramework(fixtures / "Missing.swift");
    const std::string output = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(result.entities.empty());
    EXPECT_TRUE(result.errors.empty());
    EXPECT_TRUE(external.empty());
    EXPECT_TRUE(recorder.locations.empty());
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 2) << output;
    EXPECT_NE(output.find("Missing.swift"), std::string::npos) << output;
}

TEST(SwiftSyntaxAnalyzer, ContentHasLinesButNoFileNameAndLeavesNoFile) {
    TemporaryDirectoryOverride directory;
    SwiftSyntaxAnalyzer analyzer;
    LocationRecorder recorder(*analyzer.currentLocation());
    const auto result = analyzer.analyzeContent("\nclass A: B {}\n");
    EXPECT_EQ(dump(result.entities), "A class -\n  -> B inheritance @:2\nB unknown -\n");
    EXPECT_EQ(locationTexts(recorder.locations), (std::vector<std::string>{"@:2", "@:2"}));
    EXPECT_TRUE(fs::is_empty(directory.path()));
}

TEST(SwiftSyntaxAnalyzer, ContentWithoutTemporaryFileGivesEmptyResult) {
    SwiftSyntaxAnalyzer analyzer;
    for (const char* folder : {"/nonexistent-pelidor-test-dir", "/proc/self"}) {
        SCOPED_TRACE(folder);
        TemporaryDirectoryOverride unusable{fs::path(folder)};
        const auto result = analyzer.analyzeContent("class A: B {}");
        EXPECT_TRUE(result.entities.empty());
        EXPECT_TRUE(result.errors.empty());
    }
}

TEST(SwiftSyntaxAnalyzer, ExternalFrameworkReadsPublicDeclarationsAndLeavesStateAlone) {
    SwiftSyntaxAnalyzer analyzer;
    analyzer.analyze(fixtures / "Nameless.swift");
    const DependencyVisitor* visitor = analyzer.dependencyVisitor();
    LocationRecorder recorder(*analyzer.currentLocation());
    const auto entities = analyzer.analyzeExternalFramework(fixtures / "Garage.swift");
    EXPECT_EQ(dump(entities), "Door struct Garage.swift\nGarage class Garage.swift\n"
                              "Workshop class Garage.swift\n");
    EXPECT_TRUE(recorder.locations.empty());
    EXPECT_EQ(analyzer.dependencyVisitor(), visitor);
    EXPECT_EQ(analyzer.errorsOfCurrentAnalysis().size(), 2u);
}

TEST(SwiftSyntaxAnalyzer, ReplacedLocationSubjectTakesEffectAtOnce) {
    SwiftSyntaxAnalyzer analyzer;
    auto replacement = std::make_shared<Subject<Location>>();
    LocationRecorder before(*analyzer.currentLocation());
    LocationRecorder after(*replacement);
    // Replace the subject while it delivers the first location.
    auto replacing = analyzer.currentLocation()->sink([&](const Location&) {
        if (analyzer.currentLocation() != replacement)
            analyzer.setCurrentLocation(replacement);
    });
    analyzer.analyze(fixtures / "Car.swift");
    EXPECT_EQ(before.locations.size(), 1u);
    EXPECT_EQ(after.locations.size(), 4u);
    EXPECT_EQ(analyzer.currentLocation(), replacement);
}

TEST(SwiftSyntaxAnalyzer, AnalyzersOnTwoThreadsShareNothing) {
    const auto analyse = [](const fs::path& path, std::string& text) {
        SwiftSyntaxAnalyzer analyzer;
        for (int i = 0; i < 20; ++i)
            text = dump(analyzer.analyze(path).entities);
    };
    std::string car;
    std::string garage;
    std::thread first(analyse, fixtures / "Car.swift", std::ref(car));
    std::thread second(analyse, fixtures / "Garage.swift", std::ref(garage));
    first.join();
    second.join();
    SwiftSyntaxAnalyzer analyzer;
    EXPECT_EQ(car, dump(analyzer.analyze(fixtures / "Car.swift").entities));
    EXPECT_EQ(garage, dump(analyzer.analyze(fixtures / "Garage.swift").entities));
}
