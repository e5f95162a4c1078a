/*
 * Checks the project and workspace analyzers by comparing their answers with each other, with the
 * project file opened directly and with the folders on disk. The hierarchy from analyze is
 * flattened into counts per uuid, and the folders from pathToGroup are listed with the real file
 * manager. The analyzers themselves are given an in-memory file manager, so what they ask of it
 * does not depend on the home folder of the machine. Sizes are mostly lower bounds, whereas target
 * names, project paths and group folders are compared exactly.
 */
#include <ordalis/model/SourceFile.h>
#include <ordalis/structure/XcodeProjectAnalyzer.h>
#include <ordalis/structure/XcodeWorkspaceAnalyzer.h>
#include <ordalis/support/FileManager.h>

#include "Ordalis/structure/InMemoryFileManager.h"
#include "xcode/ProjectFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

// Reads the real Kingfisher project and workspace; skipped when the corpus is not there.

namespace {

const std::string corpus = PELIDOR_SHARED_CORPUS_DIR "/onevcat+Kingfisher";

// Only a childless node that is a source file counts, so an empty group adds nothing: a group with
// two files and an empty subgroup gives 2.
std::size_t leafCount(const ordalis::Node& node) {
    if (node.children().empty())
        return node.valueAs<ordalis::SourceFile>() != nullptr ? 1 : 0;
    std::size_t count = 0;
    for (const auto& child : node.children())
        count += leafCount(*child);
    return count;
}

// How often each source-file uuid occurs below `node`.
void countLeaves(const ordalis::Node& node, std::map<std::string, int>& counts) {
    // The uuid is the key, so a file that hangs in two places reaches 2, which a plain total could
    // not show.
    if (node.valueAs<ordalis::SourceFile>() != nullptr)
        ++counts[node.value().uuid()];
    for (const auto& child : node.children())
        countLeaves(*child, counts);
}

class KingfisherSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(corpus))
            GTEST_SKIP() << "no corpus at " << corpus;
        // An empty DerivedData folder below the in-memory home: a lookup there through this file
        // manager succeeds but finds no build results.
        files.addDirectory("/home/user/Library/Developer/Xcode/DerivedData");
    }

    // A member of the fixture, so it outlives the analyzers that the test bodies build on it.
    ordalis::testing::InMemoryFileManager files;
};

TEST_F(KingfisherSmokeTest, ReadsTheProjectAndFindsTheSwiftSources) {
    const ordalis::XcodeProjectAnalyzer analyzer(files);
    const std::string project = corpus + "/Kingfisher.xcodeproj";
    auto targets = analyzer.targets(project);
    ASSERT_TRUE(targets.ok());
    EXPECT_EQ(targets.value(), (std::vector<std::string>{"Kingfisher", "KingfisherTests"}));

    auto modules = analyzer.analyze(project, "Kingfisher");
    ASSERT_TRUE(modules.ok());
    // Fatal, since the next line takes the first element.
    ASSERT_EQ(modules->size(), 1u);
    const ordalis::Node& module = *modules.value()[0];
    EXPECT_EQ(module.value().name(), "Kingfisher");
    EXPECT_FALSE(module.value().uuid().empty());
    EXPECT_GT(leafCount(module), 50u);

    auto folder = analyzer.pathToGroup("Kingfisher", project);
    ASSERT_TRUE(folder.ok());
    ASSERT_TRUE(folder.value().has_value());
    // Uses the real file manager because the in-memory one holds none of the corpus files.
    const auto listed = ordalis::FileManager::defaultManager().listFiles(*folder.value());
    const auto swiftFiles = std::count_if(listed.begin(), listed.end(), [](const auto& path) {
        return path.extension() == ".swift";
    });
    EXPECT_GT(swiftFiles, 50);

    // Every Swift file the target compiles hangs in the hierarchy exactly once, and lies on disk
    // below the module's folder, where the application looks for it.
    auto projectFile = ordalis::xcode::ProjectFile::open(project);
    ASSERT_TRUE(projectFile.ok());
    auto compiled = projectFile->sourceFiles(*projectFile->nativeTarget("Kingfisher"));
    ASSERT_TRUE(compiled.ok());
    std::map<std::string, int> counts;
    // Filled from the hierarchy before the loop below, which looks up the ids that come from the
    // project file.
    countLeaves(module, counts);
    std::set<std::string> listedNames;
    for (const auto& path : listed)
        listedNames.insert(path.filename().string());
    std::size_t swiftSources = 0;
    for (const auto* file : compiled.value()) {
        const std::string& name = file->displayName();
        if (!name.ends_with(".swift"))
            continue;
        ++swiftSources;
        // operator[] gives 0 for an id that is not in the map, so a file missing from the
        // hierarchy fails just as one that occurs twice does.
        EXPECT_EQ(counts[file->id], 1) << name;
        // Only the last path component is compared, so this shows that a file of that name exists
        // below the folder, not that it sits in the right subfolder.
        EXPECT_TRUE(listedNames.contains(std::filesystem::path(name).filename().string())) << name;
    }
    // Keeps the loop above from passing because it found no Swift file to check.
    EXPECT_GT(swiftSources, 50u);
    // The direct children of the module must resolve by name as well, and to folders that exist on
    // disk.
    for (const auto& group : module.children()) {
        auto groupFolder = analyzer.pathToGroup(group->value().name(), project);
        ASSERT_TRUE(groupFolder.ok());
        ASSERT_TRUE(groupFolder.value().has_value()) << group->value().name();
        EXPECT_TRUE(std::filesystem::is_directory(*groupFolder.value())) << *groupFolder.value();
    }
}

TEST_F(KingfisherSmokeTest, ReadsTheWorkspaceWithTheDemoProject) {
    const ordalis::XcodeWorkspaceAnalyzer analyzer(files);
    const std::string workspace = corpus + "/Kingfisher.xcworkspace";
    auto projects = analyzer.projectPaths(workspace);
    ASSERT_TRUE(projects.ok());
    // The order counts too: the library's project comes before the demo's, and both paths are
    // expected in full.
    EXPECT_EQ(projects.value(),
              (std::vector<std::string>{corpus + "/Kingfisher.xcodeproj",
                                        corpus + "/Demo/Kingfisher-Demo.xcodeproj"}));
    auto targets = analyzer.targets(workspace);
    ASSERT_TRUE(targets.ok());
    // The library's project has two targets, as the test above checks, so a third must come from
    // another project of the workspace.
    EXPECT_GT(targets->size(), 2u);
    EXPECT_EQ(targets.value()[0], "Kingfisher");

    auto modules = analyzer.analyze(workspace, "Kingfisher");
    ASSERT_TRUE(modules.ok());
    ASSERT_EQ(modules->size(), 1u);
    EXPECT_GT(leafCount(*modules.value()[0]), 50u);
    // Targets from all the listed projects must be found through the workspace, not just those of
    // the first one.
    for (const std::string& target : targets.value()) {
        SCOPED_TRACE(target);
        EXPECT_TRUE(analyzer.analyze(workspace, target).ok());
    }
    // The Swift package's project beside it answers every name; the demo's own project wins.
    auto demo = analyzer.pathToGroup("Kingfisher-Demo", workspace);
    ASSERT_TRUE(demo.ok());
    // An empty optional compares unequal to a string, so a missing folder fails here without being
    // dereferenced.
    EXPECT_EQ(demo.value(), corpus + "/Demo/Demo/Kingfisher-Demo");
    auto library = analyzer.pathToGroup("Kingfisher", workspace);
    ASSERT_TRUE(library.ok());
    // The group's folder is "Sources", so the path cannot be had by appending the group's name.
    EXPECT_EQ(library.value(), corpus + "/Sources");
}

} // namespace
