/*
 * Runs SwiftSyntaxAnalyzer on fixture files, on text held in memory and on a file read as an
 * external framework, and compares what comes back with expected text. An analysis has three
 * outputs here: the returned entities and errors, the locations published through
 * currentLocation() during the walk, and the errors and visitor that stay in the analyzer until
 * the next analysis. A recorder therefore has to subscribe before the call it observes. The last
 * two tests leave the analyzer out and drive SwiftParser and DependencyVisitor directly, because
 * they set the tree's walk budget themselves.
 */
#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>

#include "analysis/TextTrimming.h"
#include "Ordalis/analysis/TemporaryDirectoryOverride.h"
#include "Ordalis/analysis/VisitorTestSupport.h"
#include "syntax/SyntaxTree.h"
#include "syntax/WorkBudget.h"
#include "syntax/parser/SwiftParser.h"

#include <ordalis/model/CodeEntityListOperations.h>
#include <ordalis/support/RecordingDiagnosticSink.h>
#include <ordalis/support/ScopedDiagnosticSink.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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

// The folder comes from a macro set by the build. Car.swift, Nameless.swift and Garage.swift have
// to be in it, with line numbers that match the expectations below, and Missing.swift must stay
// absent.
const fs::path fixtures = fs::path(PELIDOR_FIXTURES_DIR) / "swift" / "analysis";

std::vector<std::string> locationTexts(const std::vector<Location>& locations) {
    std::vector<std::string> texts;
    for (const auto& location : locations)
        texts.push_back(locationText(location));
    return texts;
}

// Collects the locations a subject sends, in the order they arrive. The callback captures this, so
// a recorder has to stay where it was built: a copy or a moved object would leave the callback
// writing to the old address.
struct LocationRecorder {
    explicit LocationRecorder(Subject<Location>& subject)
        : subscription(subject.sink([this](const Location& l) { locations.push_back(l); })) {}
    std::vector<Location> locations;
    // Declared after locations, so it is built second and destroyed first. The callback appends to
    // that vector, which has to exist for as long as the callback can run.
    Subscription subscription;
};

} // namespace

TEST(SwiftSyntaxAnalyzer, AnalysesAFileIntoMergedEntities) {
    SwiftSyntaxAnalyzer analyzer;
    EXPECT_EQ(analyzer.supportedFileExtension(), "swift");
    LocationRecorder recorder(*analyzer.currentLocation());
    const auto result = analyzer.analyze(fixtures / "Car.swift");
    // Entities stand in name order after merging, not in the order of the walk. Types that the
    // file merely names, such as Vehicle, appear as unknown. The quoted text of the enum case
    // keeps the comma that separates it from the next element.
    EXPECT_EQ(dump(result.entities),
              "Car class Car.swift\n"
              "  -> Vehicle inheritance @Car.swift:2\n"
              "  -> Drivable inheritance @Car.swift:2\n"
              "Car.Gear enum Car.swift\n"
              "  -> Speed use(methodParameter, \"drive(Speed),\") @Car.swift:4\n"
              "Drivable unknown Car.swift\n"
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
    // The second call reaches the same file by a path relative to the working directory. The dump
    // shows file names without folders, so both texts have to agree.
    const auto second = analyzer.analyze(fs::relative(fixtures / "Car.swift"));
    EXPECT_EQ(dump(first.entities), dump(second.entities));
    EXPECT_EQ(first.errors.size(), second.errors.size());
}

TEST(SwiftSyntaxAnalyzer, ErrorsOfOneFileDoNotReachTheNext) {
    SwiftSyntaxAnalyzer analyzer;
    const fs::path nameless = fixtures / "Nameless.swift";
    const auto first = analyzer.analyze(nameless);
    // Must be an ASSERT: the loop below indexes two errors and would read past the end of a
    // shorter list.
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
        // The source text is trimmed before the comparison, so white space around the quoted
        // snippet is left open by this test.
        EXPECT_EQ(trimmed(error.sourceCode), expected[i].source);
    }
    // The errors can still be read from the analyzer after analyze() has returned. The next
    // analysis replaces them, which the last line of this test checks with a file that has none.
    EXPECT_EQ(analyzer.errorsOfCurrentAnalysis().size(), 2u);

    const auto second = analyzer.analyze(fixtures / "Car.swift");
    EXPECT_TRUE(second.errors.empty());
    EXPECT_FALSE(second.entities.empty());
    EXPECT_TRUE(analyzer.errorsOfCurrentAnalysis().empty());
}

TEST(SwiftSyntaxAnalyzer, UnreadableFileGivesEmptyListsAndOneLine) {
    SwiftSyntaxAnalyzer analyzer;
    LocationRecorder recorder(*analyzer.currentLocation());
    ordalis::RecordingDiagnosticSink sink;
    // Declared after sink, so it is destroyed before the sink it refers to.
    const ordalis::ScopedDiagnosticSink scope(sink);
    const auto result = analyzer.analyze(fixtures / "Missing.swift");
    const auto external = analyzer.analyzeExternalFramework(fixtures / "Missing.swift");
    EXPECT_TRUE(result.entities.empty());
    EXPECT_TRUE(result.errors.empty());
    EXPECT_TRUE(external.empty());
    // A file that cannot be read is not walked, so subscribers hear nothing either.
    EXPECT_TRUE(recorder.locations.empty());
    const std::vector<std::string> lines = sink.lines();
    // One line for each of the two calls above.
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_NE(line.find("Missing.swift"), std::string::npos) << line;
}

TEST(SwiftSyntaxAnalyzer, FolderNamedLikeASwiftFileSaysSo) {
    const TemporaryDirectoryOverride directory;
    const fs::path folder = directory.path() / "x.swift";
    // The path exists and has the right extension, so checking for those two alone would let it
    // through. The message has to name the folder as the reason.
    fs::create_directory(folder);
    SwiftSyntaxAnalyzer analyzer;
    ordalis::RecordingDiagnosticSink sink;
    const ordalis::ScopedDiagnosticSink scope(sink);
    const auto result = analyzer.analyze(folder);
    EXPECT_TRUE(result.entities.empty());
    EXPECT_EQ(sink.lines(),
              std::vector<std::string>{"cannot read " + folder.string() + ": is a folder"});
}

TEST(SwiftSyntaxAnalyzer, ContentHasLinesButNoFileNameAndLeavesNoFile) {
    // Moves TMPDIR to a fresh folder, so that a temporary file left by the analyzer would be the
    // one thing in it and easy to detect.
    TemporaryDirectoryOverride directory;
    SwiftSyntaxAnalyzer analyzer;
    LocationRecorder recorder(*analyzer.currentLocation());
    // The file is gone before the walk starts, so a crash in it cannot leave the file behind.
    std::vector<bool> emptyDuringWalk;
    // A second subscriber next to the recorder. It looks into the folder at each location, that
    // is, in the middle of the walk, and so adds one entry for the class and one for its
    // inheritance clause.
    const Subscription watcher = analyzer.currentLocation()->sink(
        [&](const Location&) { emptyDuringWalk.push_back(fs::is_empty(directory.path())); });
    const auto result = analyzer.analyzeContent("\nclass A: B {}\n");
    EXPECT_EQ(dump(result.entities), "A class -\n  -> B inheritance @:2\nB unknown -\n");
    EXPECT_EQ(locationTexts(recorder.locations), (std::vector<std::string>{"@:2", "@:2"}));
    EXPECT_EQ(emptyDuringWalk, (std::vector<bool>{true, true}));
    EXPECT_TRUE(fs::is_empty(directory.path()));
}

TEST(SwiftSyntaxAnalyzer, ContentWithoutTemporaryFileGivesEmptyResult) {
    SwiftSyntaxAnalyzer analyzer;
    // Two different ways to fail: the first folder does not exist, the second exists but takes no
    // new files. Both must end in an empty result and not in an exception.
    for (const char* folder : {"/nonexistent-pelidor-test-dir", "/proc/self"}) {
        SCOPED_TRACE(folder);
        // Built inside the loop, so its destructor restores TMPDIR before the next round saves the
        // previous value and sets its own.
        TemporaryDirectoryOverride unusable{fs::path(folder)};
        const auto result = analyzer.analyzeContent("class A: B {}");
        EXPECT_TRUE(result.entities.empty());
        EXPECT_TRUE(result.errors.empty());
    }
}

TEST(SwiftSyntaxAnalyzer, ExternalFrameworkReadsPublicDeclarationsAndLeavesStateAlone) {
    SwiftSyntaxAnalyzer analyzer;
    // Gives the analyzer a state that could be disturbed: a visitor and the two errors that this
    // fixture produces. The checks at the end look for exactly these.
    analyzer.analyze(fixtures / "Nameless.swift");
    const DependencyVisitor* visitor = analyzer.dependencyVisitor();
    // Subscribed after the first analysis, so the locations of Nameless.swift are not counted and
    // the list shows just what the framework call publishes.
    LocationRecorder recorder(*analyzer.currentLocation());
    const auto entities = analyzer.analyzeExternalFramework(fixtures / "Garage.swift");
    EXPECT_EQ(dump(entities), "Door struct Garage.swift\nGarage class Garage.swift\n"
                              "Workshop class Garage.swift\n");
    EXPECT_TRUE(recorder.locations.empty());
    // Compares addresses: the framework call must not swap the analyzer's visitor for a new one.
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
        // The condition limits the replacement to one call, however often this callback runs.
        if (analyzer.currentLocation() != replacement)
            analyzer.setCurrentLocation(replacement);
    });
    analyzer.analyze(fixtures / "Car.swift");
    // Car.swift publishes five locations. The first goes to the old subject, whose callback swaps
    // it, and the other four go to the replacement: 1 + 4 = 5. The analyzer therefore has to look
    // up its subject for each location and not once per analysis.
    EXPECT_EQ(before.locations.size(), 1u);
    EXPECT_EQ(after.locations.size(), 4u);
    EXPECT_EQ(analyzer.currentLocation(), replacement);
}

TEST(SwiftSyntaxAnalyzer, AnalyzersOnTwoThreadsShareNothing) {
    // Each thread builds its own analyzer and writes to its own string. Twenty rounds make it
    // likelier that the two threads overlap; the dump of the last round is the one kept.
    const auto analyse = [](const fs::path& path, std::string& text) {
        SwiftSyntaxAnalyzer analyzer;
        for (int i = 0; i < 20; ++i)
            text = dump(analyzer.analyze(path).entities);
    };
    std::string car;
    std::string garage;
    // std::thread copies its arguments, so std::ref is needed to let the lambda write to the
    // string out here.
    std::thread first(analyse, fixtures / "Car.swift", std::ref(car));
    std::thread second(analyse, fixtures / "Garage.swift", std::ref(garage));
    // Both threads must have ended before their strings are read, or the comparison would race
    // with the writing.
    first.join();
    second.join();
    SwiftSyntaxAnalyzer analyzer;
    EXPECT_EQ(car, dump(analyzer.analyze(fixtures / "Car.swift").entities));
    EXPECT_EQ(garage, dump(analyzer.analyze(fixtures / "Garage.swift").entities));
}

// The module being analysed is a module like an imported one: its name before a dot is dropped,
// and alone it names no type.
TEST(SwiftSyntaxAnalyzer, TheAnalysedModuleNameIsNoType) {
    const std::string source = "class C {\n    var cache: Kit.Cache\n    func f() { Kit.log() }\n}";
    SwiftSyntaxAnalyzer analyzer;
    EXPECT_EQ(dump(analyzer.analyzeContent(source).entities),
              "C class -\n  -> Kit.Cache aggregation(\"cache\") @:2\n  -> Kit "
              "aggregation(\"cache\") @:2\n"
              "  -> Kit use(methodCall, \"f()\") @:3\n"
              "Kit unknown -\nKit.Cache unknown -\n");
    analyzer.setModuleName("Kit");
    EXPECT_EQ(analyzer.moduleName(), "Kit");
    // The same analyzer and the same source, with the name now known: Kit.Cache becomes Cache, and
    // the dependencies on Kit alone disappear, including the one from the call.
    EXPECT_EQ(dump(analyzer.analyzeContent(source).entities),
              "C class -\n  -> Cache aggregation(\"cache\") @:2\nCache unknown -\n");
}

// The enclosing declarations are kept as the walk goes, so depth costs nothing extra: 100,000
// closures nested in one another within a function of a class, each the trailing closure of a
// call, whose name is looked up in the scopes and recorded with the function's signature. The
// parse is not what is measured.
TEST(SwiftSyntaxAnalyzer, DeeplyNestedClosuresAreAnalysedInLinearTime) {
    constexpr int depth = 100'000;
    std::string source = "class A {\nfunc f() {\n";
    for (int i = 0; i < depth; ++i)
        source += "g { ";
    for (int i = 0; i < depth; ++i)
        source += "} ";
    source += "\n}\n}\n";
    syntax::SwiftParser parser;
    auto tree = parser.parse(source);
    ASSERT_TRUE(tree.ok());
    // The walk's own time is what is measured; on a loaded machine the parse may use up most of
    // the safety net's time the two are given together.
    tree->setWalkBudget(syntax::WorkBudget());
    const auto start = std::chrono::steady_clock::now();
    DependencyVisitor visitor(std::nullopt);
    EXPECT_TRUE(visitor.walkFile(tree->root()));
    // Finalizing and condensing fall within the measured time, so they have to stay about linear
    // as well.
    const CodeEntityList entities = condensed(finalize(visitor.result()));
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(dump(entities), "A class -\n");
    ASSERT_FALSE(visitor.result().empty());
    // The condensed dump shows no calls, so the raw result is counted instead. One call of g for
    // each of the 100,000 levels proves that the walk reached the innermost closure and did not
    // finish early.
    EXPECT_EQ(visitor.result().back()->methodCalls().size(), std::size_t(depth));
    // A walk quadratic in the depth takes minutes; the sanitizers slow a linear one down several
    // times, more on a loaded machine.
#if defined(__SANITIZE_ADDRESS__)
    constexpr double limit = 30.0;
#else
    constexpr double limit = 5.0;
#endif
    EXPECT_LT(seconds, limit);
}

// The walks of a tree have a work budget in proportion to its nodes: a walk that spends it
// stops, and the analyzer then gives nothing, as for a file the parser gave up on. The same
// budget always stops at the same node; the far-off deadline behind it stops a walk too.
TEST(SwiftSyntaxAnalyzer, AWalkPastItsWorkLimitStops) {
    // Each of the 2000 classes adds to the result, so the number of entities shows how far a walk
    // got.
    std::string big;
    for (int i = 0; i < 2000; ++i)
        big += "class C" + std::to_string(i) + " { var b: B }\n";
    syntax::SwiftParser parser;
    auto bigTree = parser.parse(big);
    ASSERT_TRUE(bigTree.ok());
    // The two failing cases are kept apart. A tenth of the nodes comes without a deadline, so the
    // work limit alone can stop that walk. The last case allows 2 to the power of 40 steps but has
    // a deadline one second in the past, so the clock alone can stop it.
    struct Case {
        const char* title;
        syntax::WorkBudget budget;
        bool completes;
        bool timesOut;
    } cases[] = {
        {"the parser's budget", bigTree->walkBudget(), true, false},
        {"unlimited", syntax::WorkBudget(), true, false},
        {"a tenth of the nodes", syntax::WorkBudget(bigTree->nodeCount() / 10, std::nullopt), false,
         false},
        {"past the deadline",
         syntax::WorkBudget(std::uint64_t(1) << 40,
                            syntax::WorkBudget::Clock::now() - std::chrono::seconds(1)),
         false, true},
    };
    DependencyVisitor whole(std::nullopt);
    // The table above has already copied the parser's budget out of the tree. Moving this line
    // before the table would make its first case a second unlimited one.
    bigTree->setWalkBudget(syntax::WorkBudget());
    ASSERT_TRUE(whole.walkFile(bigTree->root()));
    const std::size_t full = whole.result().size();
    std::size_t stoppedAt = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        for (int run = 0; run < 2; ++run) {
            // Set again for each run, because the previous walk has drawn on the budget held by
            // the tree.
            bigTree->setWalkBudget(c.budget);
            DependencyVisitor visitor(std::nullopt);
            EXPECT_EQ(visitor.walkFile(bigTree->root()), c.completes);
            EXPECT_EQ(visitor.result().size() == full, c.completes) << visitor.result().size();
            // A timed-out walk is left out, since where the clock stops it need not be repeatable.
            if (!c.completes && !c.timesOut) {
                // The first run has nothing to compare with and just stores its count; the second
                // must stop at the same count.
                EXPECT_TRUE(run == 0 || visitor.result().size() == stoppedAt) << "deterministic";
                stoppedAt = visitor.result().size();
            }
            // Read from the tree, whose budget the walk used, and not from the table's copy. It
            // tells the two reasons for stopping apart: a spent work limit must not be reported as
            // a timeout.
            EXPECT_EQ(bigTree->walkBudget().timedOut(), c.timesOut);
        }
    }
}
