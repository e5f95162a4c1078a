/*
 * Checks when project files are read again and what is reported when reading fails. The tests work
 * on a private copy of the fixtures, which they edit, extend or delete from between two requests
 * to the same cache or analyzer. The first test uses the cache directly; the others see its effect
 * through the project and workspace analyzers. Messages are caught by a recording sink that is in
 * place before the failing call.
 */
#include "structure/ProjectFileCache.h"

#include <ordalis/structure/XcodeProjectAnalyzer.h>
#include <ordalis/structure/XcodeWorkspaceAnalyzer.h>
#include <ordalis/support/RecordingDiagnosticSink.h>
#include <ordalis/support/ScopedDiagnosticSink.h>

#include "Ordalis/structure/HierarchyText.h"
#include "Ordalis/structure/InMemoryFileManager.h"
#include "common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ordalis {
namespace {

namespace fs = std::filesystem;

const fs::path fixtures = PELIDOR_FIXTURES_DIR "/xcode";

// Binary mode keeps line ends as they are, so that the text can be written back with only the
// intended change. A file that cannot be opened gives an empty string.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeText(const fs::path& path, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the new text is on disk
    // before the caller goes on. Existing contents are replaced.
    std::ofstream(path, std::ios::binary) << text;
}

// A writable copy of the fixture projects, removed afterwards.
class ProjectFileCacheTest : public ::testing::Test {
protected:
    // The target folder already exists by now, so the contents of the fixtures folder land
    // directly in it.
    void SetUp() override { fs::copy(fixtures, m_folder, fs::copy_options::recursive); }

    // Must be declared before m_folder, whose initializer reads its path; members are built in the
    // order of declaration.
    pelidor::testing::TemporaryFolder m_temporary;
    const fs::path m_folder = m_temporary.path();
};

TEST_F(ProjectFileCacheTest, ReadsAProjectOnceAndAgainWhenItChanges) {
    const fs::path bundle = m_folder / "Classic/App.xcodeproj";
    ProjectFileCache cache;
    auto first = cache.open(bundle);
    ASSERT_TRUE(first.ok());
    auto again = cache.open(bundle);
    ASSERT_TRUE(again.ok());
    // Compares the two handles, not the projects' contents: equal means that the same object was
    // handed out.
    EXPECT_EQ(again.value(), first.value()) << "read a second time though unchanged";

    const fs::path file = bundle / "project.pbxproj";
    std::string text = readText(file);
    const std::string old = "name = Lib;";
    // If the fixture no longer held this text, nothing would be replaced and the checks below
    // would fail for a misleading reason.
    ASSERT_NE(text.find(old), std::string::npos);
    // The search goes on from the start of the replacement, which is enough: "name = Library;"
    // does not contain "name = Lib;", so no place is found twice. A replacement adds four
    // characters, so the file also changes in length.
    for (auto at = text.find(old); at != std::string::npos; at = text.find(old, at))
        text.replace(at, old.size(), "name = Library;");
    writeText(file, text);
    auto changed = cache.open(bundle);
    ASSERT_TRUE(changed.ok());
    EXPECT_NE(changed.value()->nativeTarget("Library"), nullptr);
    EXPECT_EQ(changed.value()->nativeTarget("Lib"), nullptr);

    // The project was read well a moment ago, so this shows that a deleted file is not answered
    // from the cache.
    fs::remove(file);
    ordalis::RecordingDiagnosticSink sink;
    const ordalis::ScopedDiagnosticSink scope(sink);
    EXPECT_FALSE(cache.open(bundle).ok());
    EXPECT_EQ(sink.lines(), std::vector<std::string>{"cannot read " + bundle.string() +
                                                     ": no file at " + file.string()});
}

TEST_F(ProjectFileCacheTest, ASynchronizedFolderThatChangesIsReadAgain) {
    testing::InMemoryFileManager files;
    files.addDirectory("/home/user/Library/Developer/Xcode/DerivedData");
    XcodeProjectAnalyzer analyzer(files);
    const std::string bundle = (m_folder / "Synced/App.xcodeproj").string();
    // The calls share one analyzer, so whatever it remembers from the first is still there in the
    // second.
    const auto fileNames = [&] {
        return testing::hierarchyText(analyzer.analyze(bundle, "App").value());
    };
    const std::string before = fileNames();
    // Only the folder changes and the project file stays as it was, so the new file cannot be
    // noticed by looking at the project file alone.
    writeText(m_folder / "Synced/App/Models/Added.swift", "struct Added {}\n");
    const std::string after = fileNames();
    EXPECT_EQ(before.find("Added.swift"), std::string::npos);
    // The tabs pin the depth: hierarchyText puts one before a line of a child's description, and
    // the description supplies the other two, for a file in Models below App.
    EXPECT_NE(after.find("\t\t\tAdded.swift ()\n"), std::string::npos) << after;
}

TEST_F(ProjectFileCacheTest, AnUnreadableProjectPrintsItsReason) {
    const std::string bundle = (m_folder / "Hostile/Truncated.xcodeproj").string();
    XcodeProjectAnalyzer analyzer;
    ordalis::RecordingDiagnosticSink sink;
    const ordalis::ScopedDiagnosticSink scope(sink);
    EXPECT_FALSE(analyzer.targets(bundle).ok());
    const std::vector<std::string> lines = sink.lines();
    // Fatal, because lines[0] is read below.
    ASSERT_EQ(lines.size(), 1u);
    // Only the start is fixed, up to the word before the line number; the reason after it may be
    // worded freely but has to stay on one line.
    const std::string start = "cannot read " + bundle + ": line ";
    EXPECT_EQ(lines[0].substr(0, start.size()), start);
    EXPECT_EQ(lines[0].find('\n'), std::string::npos) << lines[0];
}

TEST_F(ProjectFileCacheTest, AWorkspaceReadsAProjectItListsManyTimesOnce) {
    const fs::path workspace = m_folder / "Workspace/Many.xcworkspace";
    fs::create_directory(workspace);
    std::string contents =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Workspace version = \"1.0\">\n";
    // The same project is listed 100000 times, so reading it anew for each entry would make the
    // test very slow. No time is measured; the checks are on the results.
    for (int i = 0; i < 100000; ++i)
        contents += "<FileRef location = \"group:Main/Main.xcodeproj\"></FileRef>\n";
    writeText(workspace / "contents.xcworkspacedata", contents + "</Workspace>\n");
    const XcodeWorkspaceAnalyzer analyzer;
    auto paths = analyzer.projectPaths(workspace.string());
    ASSERT_TRUE(paths.ok());
    // The repeated entries must shrink to a single path.
    EXPECT_EQ(paths.value(),
              std::vector<std::string>{(m_folder / "Workspace/Main/Main.xcodeproj").string()});
    auto targets = analyzer.targets(workspace.string());
    ASSERT_TRUE(targets.ok());
    auto single =
        XcodeProjectAnalyzer().targets((m_folder / "Workspace/Main/Main.xcodeproj").string());
    ASSERT_TRUE(single.ok());
    // Equality with the project's own target list shows that no target is repeated for the
    // repeated entries.
    EXPECT_EQ(targets.value(), single.value());
}

} // namespace
} // namespace ordalis
