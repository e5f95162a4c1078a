/*
 * Runs the whole analysis on Xcode projects on disk. One service reads the structure of a target,
 * `analyze` hands that structure to a second service, and the test compares the files announced
 * and the entities found with what the project should give. The structure has to come first,
 * because its modules and groups decide which folders are read. Besides the table of project
 * layouts there is a run with HOME pointed at a temporary folder and a project whose sources are
 * absent.
 */
#include "Pelidor/workflow/analysis/AnalysisServiceTestSupport.h"
#include "common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

using namespace pelidor;
using namespace pelidor::testing;

namespace {

// Joins the names in the order of the result and does not sort them, so an expected string such as
// "Engine,Wrench" pins the order as well as the names. An empty result gives an empty string.
std::string entityNames(const AnalysisResult& result) {
    std::string text;
    for (const auto& entity : result.codeEntities)
        text += (text.empty() ? "" : ",") + entity->name();
    return text;
}

// Takes its argument by value, so the caller's list keeps the order in which the files were
// announced.
std::vector<std::string> sorted(std::vector<std::string> items) {
    std::sort(items.begin(), items.end());
    return items;
}

} // namespace

TEST(AnalysisServiceFixtures, ReadsAndAnalysesEveryModuleFolder) {
    const struct Case {
        const char* what;
        std::string project;
        const char* target;
        std::vector<std::string> files; ///< analysed, sorted
        // Names joined by commas, as `entityNames` gives them. Their number need not match the
        // files: Engine.swift alone yields both Engine and Wrench.
        const char* entities;
    } cases[] = {
        {"groups named unlike the target, one folder inside another",
         "Notes/Notes.xcodeproj",
         "Notes",
         {"Notes/Mac/MacApp.swift", "Notes/Shared/Helpers/Format.swift", "Notes/Shared/Note.swift",
          "Notes/Shared/swift"},
         "Bool,Clip,Format,MacApp,Note,Store,String"},
        {"synchronized folders named unlike the target",
         "NotesSynced/Notes.xcodeproj",
         "Notes",
         {"NotesSynced/Mac/MacApp.swift", "NotesSynced/Shared/Store.swift"},
         "Int,MacApp,Store"},
        {"a module without groups falls back to its name",
         "Notes/Notes.xcodeproj",
         "Tools",
         {"Notes/Tools/Tool.swift"},
         "Tool"},
        {"a workspace with its projects beside it",
         "Beside/Suite.xcworkspace",
         "Core",
         {"Beside/Core/Engine.swift"},
         "Engine,Wrench"},
        {"a Swift package project, whose groups all give its sources folder",
         "Lib/Lib.xcodeproj",
         "Lib",
         {"Lib/Sources/Lib/Lib.swift", "Lib/Sources/Lib/Model/Item.swift"},
         "Item,Lib"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InMemoryCrashLocationStore store;
        AnalysisServiceImpl service(standardReaders(), swiftAnalyzers(), store);
        const std::string project = xcodeFixtures + "/" + c.project;
        auto structure = service.projectStructure(project, c.target);
        ASSERT_TRUE(structure.ok());
        // `analyze` builds its own service and store; the ones above serve just to read the
        // structure.
        const auto run = analyze(structure.value(), project, 4);
        // Compares which files were announced, not their order. A file announced twice would still
        // fail here, since sorting keeps duplicates.
        EXPECT_EQ(sorted(run.announced), c.files);
        EXPECT_EQ(entityNames(run.result), c.entities) << resultText(run.result);
        EXPECT_TRUE(run.result.codeAnalysisErrors.empty()) << resultText(run.result);
        EXPECT_EQ(run.result.projectStructure, structure.value());
        EXPECT_EQ(run.result.analysedSourceFiles, c.files.size());
        for (const auto& slot : run.slotsAfterwards)
            EXPECT_FALSE(slot);
    }
}

// Without Xcode there is no DerivedData folder: a normal run says nothing on either stream, so a
// tool's standard output holds its result alone.
TEST(AnalysisServiceFixtures, AProjectWithoutDerivedDataIsAnalysedWithoutAWord) {
    TemporaryFolder home;
    const char* previousHome = std::getenv("HOME");
    // Copied before `setenv`, which may invalidate the pointer that `getenv` returned.
    const std::string savedHome = previousHome != nullptr ? previousHome : "";
    ::setenv("HOME", home.path().c_str(), 1);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    InMemoryCrashLocationStore store;
    AnalysisServiceImpl service(standardReaders(), swiftAnalyzers(), store);
    const std::string project = xcodeFixtures + "/Notes/Notes.xcodeproj";
    auto structure = service.projectStructure(project, "Notes");
    // A failed structure gives an empty run here instead of an assertion, because `ASSERT_TRUE`
    // returns from the test and would leave HOME changed and both streams captured. The check
    // follows once they are restored.
    const auto run = structure.ok() ? analyze(structure.value(), project, 4) : AnalysisRun{};
    const std::string error = ::testing::internal::GetCapturedStderr();
    const std::string output = ::testing::internal::GetCapturedStdout();
    // A HOME that was not set is removed again, as an empty value would not be the same as none.
    if (previousHome != nullptr)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
    ASSERT_TRUE(structure.ok());
    EXPECT_EQ(entityNames(run.result), "Bool,Clip,Format,MacApp,Note,Store,String");
    EXPECT_EQ(output, "");
    EXPECT_EQ(error, "");
}

// A project whose files are not where it says lists them but analyses none, which the run
// reports instead of an empty graph.
TEST(AnalysisServiceFixtures, FilesMissingFromDiskAreListedButNotAnalysed) {
    TemporaryFolder folder;
    // Just the project file is copied, so its groups still name the four Notes sources while none
    // of them exists beside the copy.
    std::ifstream original(xcodeFixtures + "/Notes/Notes.xcodeproj/project.pbxproj");
    std::stringstream text;
    text << original.rdbuf();
    folder.addFile("Notes.xcodeproj/project.pbxproj", text.str());
    const std::string project = folder.path().string() + "/Notes.xcodeproj";
    InMemoryCrashLocationStore store;
    AnalysisServiceImpl service(standardReaders(), swiftAnalyzers(), store);
    auto structure = service.projectStructure(project, "Notes");
    ASSERT_TRUE(structure.ok());
    const auto run = analyze(structure.value(), project, 2);
    EXPECT_EQ(run.result.listedSourceFiles, 4u);
    EXPECT_EQ(run.result.analysedSourceFiles, 0u);
    EXPECT_TRUE(run.result.codeEntities.empty());
}
