/*
 * Checks how the Swift package checkouts of an Xcode project are found and turned into modules,
 * and how a project is recognised as a package itself. The lookup goes from the project's name to
 * its build folder in DerivedData, then to SourcePackages/checkouts, then to the Swift files of
 * each package. These steps run against an in-memory file system, so a test can add folders or
 * make a listing fail. The package tests read project fixtures or a project text built in place.
 */
#include <ordalis/structure/SPMFrameworksAnalyzer.h>
#include <ordalis/structure/SPMPackageAnalyzer.h>
#include <ordalis/structure/XcodeProjectAnalyzer.h>
#include <ordalis/support/RecordingDiagnosticSink.h>
#include <ordalis/support/ScopedDiagnosticSink.h>

#include "Ordalis/structure/HierarchyText.h"
#include "Ordalis/structure/InMemoryFileManager.h"
#include "xcode/ProjectFile.h"

#include <gtest/gtest.h>

#include <string>

namespace fs = std::filesystem;
using ordalis::FileSystemError;
using ordalis::SPMFrameworksAnalyzer;
using ordalis::testing::hierarchyText;
using ordalis::testing::InMemoryFileManager;

namespace {

const std::string fixtures = PELIDOR_FIXTURES_DIR "/xcode";
const fs::path derivedData = "/home/user/Library/Developer/Xcode/DerivedData";

// Only the last extension is dropped from the project's file name, so My.App.xcodeproj looks for
// My.App- and passes over My-abc. The dash is part of the match: without it App would also accept
// AppKitDemo-xyz. A path that yields no name finds nothing, even though -abc would fit an empty
// one.
TEST(SPMFrameworksAnalyzer, BuildFolderIsTheProjectNameFollowedByADash) {
    struct Case {
        const char* name;
        std::vector<const char*> folders;
        const char* project;
        std::optional<std::string> expected;
    } cases[] = {
        {"exact name first", {"App-abc", "AppKitDemo-xyz"}, "/w/App/App.xcodeproj", "App-abc"},
        {"longer name first", {"AppKitDemo-xyz", "App-abc"}, "/w/App/App.xcodeproj", "App-abc"},
        {"only a longer name", {"AppKitDemo-xyz"}, "/w/App/App.xcodeproj", std::nullopt},
        {"dotted name", {"My-abc", "My.App-def"}, "/w/My.App.xcodeproj", "My.App-def"},
        {"trailing separator", {"App-abc"}, "/w/App.xcodeproj/", "App-abc"},
        {"empty path", {"-abc"}, "", std::nullopt},
        {"dots only", {"-abc", ".-abc"}, "/w/..", std::nullopt},
        {"no folders", {}, "/w/App.xcodeproj", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryFileManager files;
        files.addDirectory(derivedData);
        for (const char* folder : c.folders)
            files.addDirectory(derivedData / folder);
        const auto found = SPMFrameworksAnalyzer(files).derivedDataFolder(c.project);
        EXPECT_EQ(found,
                  c.expected ? std::optional<fs::path>(derivedData / *c.expected) : std::nullopt);
    }
}

// Without Xcode there is no DerivedData folder, which is normal and says nothing; one that
// cannot be read is worth a line each time it is looked at.
TEST(SPMFrameworksAnalyzer, DerivedDataThatCannotBeListedGivesNoPackages) {
    struct Case {
        const char* name;
        bool exists;
        // The unreadable case expects three equal lines, one for each call below:
        // derivedDataFolder, hasPackageCheckouts and externalFrameworks each report the failed
        // listing once.
        std::vector<std::string> lines;
    } cases[] = {
        {"missing", false, {}},
        {"unreadable", true,
         std::vector<std::string>(3, derivedData.string() + ": Permission denied")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoryFileManager files;
        if (c.exists) {
            files.addDirectory(derivedData);
            files.failListing(derivedData);
        }
        SPMFrameworksAnalyzer analyzer(files);
        // Declared before the scope that installs it, so the sink is still alive when the scope
        // ends.
        ordalis::RecordingDiagnosticSink sink;
        const ordalis::ScopedDiagnosticSink scope(sink);
        EXPECT_EQ(analyzer.derivedDataFolder("/w/App.xcodeproj"), std::nullopt);
        EXPECT_FALSE(analyzer.hasPackageCheckouts("/w/App.xcodeproj"));
        // An unlistable DerivedData folder counts as having no packages, so the call succeeds with
        // an empty list; a checkouts folder that cannot be listed is an error instead.
        auto modules = analyzer.externalFrameworks("/w/App.xcodeproj");
        ASSERT_TRUE(modules.ok());
        EXPECT_TRUE(modules->empty());
        EXPECT_EQ(sink.lines(), c.lines);
    }
}

// Two packages: P with sources, a nested folder and a README; Bare with no sources folder.
class CheckoutsTest : public ::testing::Test {
protected:
    CheckoutsTest() {
        files.addDirectory(checkouts / "P");
        files.addFile(checkouts / "P/README.md");
        files.addFile(checkouts / "P/Sources/P/a.swift");
        files.addFile(checkouts / "P/Sources/P/Sub/b.swift");
        files.addFile(checkouts / "P/Sources/P/notes.txt");
        files.addFile(checkouts / "Bare/Package.swift");
    }

    // Members are initialised in this order: checkouts is built from build, and analyzer takes
    // files. The constructor body adds the files afterwards, so the analyzer has to look at the
    // file system when it is called.
    const fs::path build = derivedData / "App-abc";
    const fs::path checkouts = build / "SourcePackages/checkouts";
    InMemoryFileManager files;
    SPMFrameworksAnalyzer analyzer{files};
};

// The module tree is flat: b.swift lies in Sub but becomes a direct child of P. notes.txt is
// dropped because it is not Swift, and README.md lies outside Sources. Bare still gets a module,
// with an empty path in the brackets and no children.
TEST_F(CheckoutsTest, EachCheckoutBecomesADirectoryModuleOfItsSwiftFiles) {
    EXPECT_TRUE(analyzer.hasPackageCheckouts("/w/App.xcodeproj"));
    auto modules = analyzer.externalFrameworks("/w/App.xcodeproj");
    ASSERT_TRUE(modules.ok());
    EXPECT_EQ(hierarchyText(modules.value()), "directory[" + (checkouts / "P/Sources").string() +
                                                  "] P ()\n"
                                                  "\ta.swift ()\n"
                                                  "\tb.swift ()\n"
                                                  "directory[] Bare ()\n");
}

// P now has both folders and Source wins. Having neither is no error: sourcesFolder gives an empty
// optional for Q, and sourceFileURLs gives an empty list for Bare.
TEST_F(CheckoutsTest, SourceIsPreferredToSources) {
    files.addFile(checkouts / "P/Source/c.swift");
    auto folder = analyzer.sourcesFolder("P", checkouts);
    ASSERT_TRUE(folder.ok());
    EXPECT_EQ(folder.value(), checkouts / "P/Source");
    auto none = analyzer.sourcesFolder("Q", checkouts);
    ASSERT_TRUE(none.ok());
    EXPECT_EQ(none.value(), std::nullopt);
    auto urls = analyzer.sourceFileURLs("Bare", checkouts);
    ASSERT_TRUE(urls.ok());
    EXPECT_TRUE(urls->empty());
}

TEST_F(CheckoutsTest, ListingErrorsArePassedOnToTheProjectReader) {
    files.failListing(checkouts);
    auto modules = analyzer.externalFrameworks("/w/App.xcodeproj");
    ASSERT_FALSE(modules.ok());
    EXPECT_EQ(modules.error().path, checkouts);

    // The project analyzer hands the same error on inside its variant; std::get throws if the
    // variant holds another kind.
    ordalis::XcodeProjectAnalyzer project(files);
    auto analyzed = project.analyze(fixtures + "/Classic/App.xcodeproj", "App");
    ASSERT_FALSE(analyzed.ok());
    EXPECT_EQ(std::get<FileSystemError>(analyzed.error()).path, checkouts);
}

TEST_F(CheckoutsTest, ProjectReaderAppendsThePackagesAfterItsTargets) {
    // The fixture is named App.xcodeproj, so App-abc is its build folder.
    ordalis::XcodeProjectAnalyzer project(files);
    // Lib has no dependencies, so the packages come directly after its own module.
    auto modules = project.analyze(fixtures + "/Classic/App.xcodeproj", "Lib");
    ASSERT_TRUE(modules.ok());
    ASSERT_EQ(modules->size(), 3u);
    EXPECT_EQ(modules.value()[0]->value().name(), "Lib");
    EXPECT_EQ(modules.value()[1]->value().name(), "P");
    EXPECT_EQ(modules.value()[2]->value().name(), "Bare");
}

// Both conditions have to hold, and each false case lacks just one of them. A project that cannot
// be read is an error carrying its path, not a plain false.
TEST(SPMPackageAnalyzer, NeedsASourcesGroupAndAManifest) {
    const ordalis::SPMPackageAnalyzer analyzer;
    struct Case {
        std::string project;
        bool expected;
    } cases[] = {
        {fixtures + "/Package/Pkg.xcodeproj", true},
        // A Sources group but no Package.swift beside the bundle.
        {fixtures + "/Classic/App.xcodeproj", false},
        // Package.swift beside it, but no group is called Source or Sources.
        {fixtures + "/Package/NoSources.xcodeproj", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        auto isPackage = analyzer.isSPMPackage(c.project);
        ASSERT_TRUE(isPackage.ok());
        EXPECT_EQ(isPackage.value(), c.expected);
    }
    auto missing = analyzer.isSPMPackage(fixtures + "/Nowhere.xcodeproj");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().path, fixtures + "/Nowhere.xcodeproj");
}

// Either field is enough: name = Sources matches though the path is Code. The comparison is
// case-sensitive and takes the whole value, so sources and Sources/App do not match.
TEST(SPMPackageAnalyzer, SourcesGroupMatchesNameOrPathExactly) {
    // Builds a small project that leads to the group: rootObject names R, whose mainGroup M has G
    // as its only child. The case supplies the rest of G.
    const auto project = [](const std::string& group) {
        return "{ objects = { R = { isa = PBXProject; mainGroup = M; }; M = { isa = PBXGroup; "
               "children = (G); }; G = { isa = PBXGroup; " +
               group + " }; }; rootObject = R; }";
    };
    struct Case {
        std::string group;
        bool found;
    } cases[] = {
        {"path = Sources;", true},
        {"path = Source;", true},
        {"name = Sources; path = Code;", true},
        {"name = sources;", false},
        {"path = Sources/App;", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        auto decoded = ordalis::xcode::ProjectFile::decode(project(c.group), "/p");
        ASSERT_TRUE(decoded.ok());
        EXPECT_EQ(ordalis::SPMPackageAnalyzer().sourcesGroup(decoded.value()) != nullptr, c.found);
    }
}

} // namespace
