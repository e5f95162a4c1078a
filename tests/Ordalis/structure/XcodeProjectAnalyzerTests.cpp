/*
 * Checks what is read from a single Xcode project: its targets, the module tree of a target and
 * its dependencies, the folder behind a group name, and the files a target compiles. The tests
 * compare the tree as indented text, where each line holds a name and an identifier in
 * parentheses. Projects come from fixtures, while package lookup sees an in-memory file system
 * without packages, so the expected modules are those of the project alone. Unknown names and
 * unreadable projects are kept apart: the first give empty results, the second errors.
 */
#include <ordalis/structure/XcodeProjectAnalyzer.h>

#include "Ordalis/structure/HierarchyText.h"
#include "Ordalis/structure/InMemoryFileManager.h"

#include <gtest/gtest.h>

#include <string>

using ordalis::StructureAnalyzerError;
using ordalis::XcodeProjectAnalyzer;
using ordalis::testing::hierarchyText;
using ordalis::testing::InMemoryFileManager;

namespace {

const std::string fixtures = PELIDOR_FIXTURES_DIR "/xcode";
const std::string classic = fixtures + "/Classic/App.xcodeproj";

// The nodes of the App and Shared groups, as each target that compiles their files gets them.
const std::string appGroup = "\tApp (6F0000000000000000000002)\n"
                             "\t\tSources (6F0000000000000000000003)\n"
                             "\t\t\tAppDelegate.swift (FF0000000000000000000001)\n"
                             "\t\t\tView.swift (FF0000000000000000000002)\n"
                             "\t\t\tLocalizable.strings (6A0000000000000000000001)\n"
                             "\t\t\t\ten (FF000000000000000000000B)\n"
                             "\t\t\t\tde (FF000000000000000000000D)\n"
                             "\t\tResources (6F0000000000000000000004)\n"
                             "\t\t\tInfo.plist (FF0000000000000000000003)\n";
// Kept apart from appGroup because Kit gets both groups, this one first.
const std::string sharedGroup = "\tShared (6F0000000000000000000007)\n"
                                "\t\tShared.swift (FF0000000000000000000006)\n"
                                "\t\tUtil.swift (FF0000000000000000000007)\n";

// A file system with an empty DerivedData folder: no packages, nothing printed.
class XcodeProjectAnalyzerTest : public ::testing::Test {
protected:
    XcodeProjectAnalyzerTest() {
        files.addDirectory("/home/user/Library/Developer/Xcode/DerivedData");
    }

    InMemoryFileManager files;
    XcodeProjectAnalyzer analyzer{files};
};

// Docs is left out of the list because it is not a native target, although analyze still reports
// it as a dependency of App.
TEST_F(XcodeProjectAnalyzerTest, ListsTheNativeTargets) {
    EXPECT_EQ(analyzer.supportedFileExtension(), "xcodeproj");
    auto targets = analyzer.targets(classic);
    ASSERT_TRUE(targets.ok());
    EXPECT_EQ(targets.value(), (std::vector<std::string>{"App", "Lib", "Kit"}));
}

// The analyzed module comes first and its dependencies follow. App's main.swift is among its
// compiled sources below, yet it has no node here: the module holds the App group and nothing
// beside it.
TEST_F(XcodeProjectAnalyzerTest, AnalyzesATargetWithItsDependencies) {
    auto modules = analyzer.analyze(classic, "App");
    ASSERT_TRUE(modules.ok());
    // Lib and Kit are native targets; Docs is an aggregate, so its uuid is empty; the dependency
    // into another project has no target and is skipped. Kit shares the App group.
    EXPECT_EQ(hierarchyText(modules.value()),
              "analyzed App (AA0000000000000000000001)\n" + appGroup +
                  "dependent Lib (AA0000000000000000000002)\n"
                  "\tLib (6F0000000000000000000005)\n"
                  "\t\tLib.swift (FF0000000000000000000004)\n"
                  "\t\tInternal (6F0000000000000000000006)\n"
                  "\t\t\tHelper.swift (FF0000000000000000000005)\n"
                  "\t\tModel.xcdatamodeld (7C0000000000000000000001)\n"
                  "\t\t\tModel.xcdatamodel (FF000000000000000000000E)\n"
                  "dependent Kit (AA0000000000000000000003)\n" +
                  sharedGroup + appGroup + "dependent Docs ()\n");
    // Each target gets a node of its own, with parent links set.
    EXPECT_NE(modules.value()[0]->children()[0], modules.value()[2]->children()[1]);
    // The path starts with the module, so the first App is the target and the second is the group
    // inside it.
    EXPECT_EQ(modules.value()[0]->children()[0]->children()[0]->hierarchyPath(), "App/App/Sources");
}

// An unknown name is not an error: the module carries the requested name with no identifier and no
// children. Docs exists but is an aggregate, and looks the same. Kit shows the normal case; it
// gets the whole App group although it compiles only View.swift from it.
TEST_F(XcodeProjectAnalyzerTest, UnknownTargetGivesAnEmptyAnalyzedModule) {
    struct Case {
        const char* target;
        std::string expected;
    } cases[] = {
        {"Nothing", "analyzed Nothing ()\n"},
        {"Docs", "analyzed Docs ()\n"},
        {"Kit", "analyzed Kit (AA0000000000000000000003)\n" + sharedGroup + appGroup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        auto modules = analyzer.analyze(classic, c.target);
        ASSERT_TRUE(modules.ok());
        EXPECT_EQ(hierarchyText(modules.value()), c.expected);
    }
}

// A group answers to its name or its path, so Lib and Library lead to the same folder.
// Localizable.strings adds no folder of its own and gives the one that holds it. Shared adds none
// either and gives the project's folder, with a trailing slash that is part of the expected value.
// An unknown name succeeds with an empty optional.
TEST_F(XcodeProjectAnalyzerTest, FindsTheFolderOfAGroup) {
    const std::string folder = fixtures + "/Classic";
    struct Case {
        const char* name;
        std::optional<std::string> expected;
    } cases[] = {
        {"Sources", folder + "/App/Sources"},
        {"App", folder + "/App"},
        {"Lib", folder + "/Library"},
        {"Library", folder + "/Library"},
        {"Internal", folder + "/Library/Internal"},
        {"Localizable.strings", folder + "/App/Sources"},
        {"Shared", folder + "/"},
        {"Nothing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto path = analyzer.pathToGroup(c.name, classic);
        ASSERT_TRUE(path.ok());
        EXPECT_EQ(path.value(), c.expected);
    }
}

// A target's files are those it compiles, wherever they lie: Kit compiles one file of the App
// group, and none of the App group's others.
TEST_F(XcodeProjectAnalyzerTest, CompiledSourcesAreTheTargetsOwnFiles) {
    const std::string classicFolder = fixtures + "/Classic/";
    const std::string synced = fixtures + "/Synced/App.xcodeproj";
    struct Case {
        std::string project;
        const char* target;
        // An empty list and no list differ: Docs is a target that compiles nothing, while Nothing
        // is no target at all. Order counts and is not that of the groups: Lib has Helper.swift
        // before Lib.swift, the reverse of its module tree.
        std::optional<std::vector<std::string>> expected;
    } cases[] = {
        {classic, "App",
         std::vector<std::string>{"main.swift", "App/Sources/AppDelegate.swift",
                                  "App/Sources/View.swift"}},
        {classic, "Lib",
         std::vector<std::string>{"Library/Internal/Helper.swift", "Library/Lib.swift"}},
        {classic, "Kit",
         std::vector<std::string>{"Shared.swift", "App/Sources/View.swift",
                                  "Utilities/Util+Extra.swift"}},
        {classic, "Docs", std::vector<std::string>{}},
        {classic, "Nothing", std::nullopt},
        {synced, "App",
         std::vector<std::string>{"App/AppMain.swift", "App/ContentView.swift",
                                  "App/Models/Item.swift"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        auto paths = analyzer.compiledSources(c.target, c.project);
        ASSERT_TRUE(paths.ok());
        // Stops here on a mismatch, since the lists are dereferenced below.
        ASSERT_EQ(paths.value().has_value(), c.expected.has_value());
        if (!c.expected)
            continue;
        // The expected paths are written relative to the folder that holds the project bundle, so
        // that folder is put in front of each.
        const std::string folder = std::filesystem::path(c.project).parent_path().string() + "/";
        std::vector<std::string> expected;
        for (const std::string& path : *c.expected)
            expected.push_back(folder + path);
        EXPECT_EQ(*paths.value(), expected);
    }
}

// In a package project the requested name plays no part: even a name that no group has gives the
// Sources folder.
TEST_F(XcodeProjectAnalyzerTest, SwiftPackageProjectsUseTheirSourcesGroup) {
    const std::string package = fixtures + "/Package/Pkg.xcodeproj";
    for (const char* name : {"Pkg", "Anything"}) {
        SCOPED_TRACE(name);
        auto path = analyzer.pathToGroup(name, package);
        ASSERT_TRUE(path.ok());
        EXPECT_EQ(path.value(), fixtures + "/Package/Sources");
    }
}

// Only the synchronized folder itself has an identifier. The items below it are found on disk, not
// listed as project objects, so their parentheses are empty.
TEST_F(XcodeProjectAnalyzerTest, SynchronizedFoldersGiveTheirFilesOnDisk) {
    const std::string synced = fixtures + "/Synced/App.xcodeproj";
    auto modules = analyzer.analyze(synced, "App");
    ASSERT_TRUE(modules.ok());
    // Info.plist and Models/Legacy.swift are exceptions of the App target; hidden items are
    // skipped and the asset catalogue is a file.
    EXPECT_EQ(hierarchyText(modules.value()), "analyzed App (AA0000000000000000000001)\n"
                                              "\tApp (5F0000000000000000000001)\n"
                                              "\t\tAppMain.swift ()\n"
                                              "\t\tAssets.xcassets ()\n"
                                              "\t\tContentView.swift ()\n"
                                              "\t\tModels ()\n"
                                              "\t\t\tItem.swift ()\n");
    // Models is such a folder on disk without an identifier, and it can still be found by name.
    auto path = analyzer.pathToGroup("Models", synced);
    ASSERT_TRUE(path.ok());
    EXPECT_EQ(path.value(), fixtures + "/Synced/App/Models");
}

// The three calls have to report the same error for each path, with the caller's spelling
// unchanged, down to the empty string. The paths cover a missing bundle, a plain folder, the file
// inside a bundle, and bundles with bad contents.
TEST_F(XcodeProjectAnalyzerTest, UnreadableProjectsFailWithThePathAsPassed) {
    const std::string hostile = fixtures + "/Hostile/";
    const std::string paths[] = {
        fixtures + "/Nowhere.xcodeproj",
        fixtures + "/Classic",
        fixtures + "/Classic/App.xcodeproj/project.pbxproj",
        hostile + "Truncated.xcodeproj",
        hostile + "Cycle.xcodeproj",
        hostile + "Binary.xcodeproj",
        hostile + "Empty.xcodeproj",
        "",
    };
    // Generic because the three results hold different value types. The error is read only after
    // ok() has turned out false.
    const auto isNotReadable = [](const auto& result, const std::string& path) {
        return !result.ok() && std::get<StructureAnalyzerError>(result.error()) ==
                                   StructureAnalyzerError::projectFileNotReadable(path);
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(isNotReadable(analyzer.targets(path), path));
        EXPECT_TRUE(isNotReadable(analyzer.analyze(path, "App"), path));
        EXPECT_TRUE(isNotReadable(analyzer.pathToGroup("A", path), path));
    }
}

} // namespace
