/*
 * Exercises the real file manager on temporary folders and two path helpers on tables of strings.
 * The file manager tests build a small tree, call one listing or creation method and compare the
 * outcome by names relative to the folder. Where a message is part of the behaviour, a recording
 * sink is put in place first and its lines are compared too. The path helpers work on text alone,
 * so their tables use paths that need not exist.
 */
#include <ordalis/structure/CocoapodsProjectAnalyzer.h>
#include <ordalis/support/FileManager.h>
#include <ordalis/support/NormalizedPath.h>
#include <ordalis/support/RecordingDiagnosticSink.h>
#include <ordalis/support/ScopedDiagnosticSink.h>

#include "common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using ordalis::FileManager;

namespace {

// A fresh folder below the system's temporary folder, removed afterwards.
using pelidor::testing::TemporaryFolder;

// The relative names are worked out from the text of the paths, so base must be spelled as the
// listing spells it. The set drops order and duplicates; a test that cares about either has to
// check the vector itself.
std::set<std::string> relativeNames(const std::vector<fs::path>& items, const fs::path& base) {
    std::set<std::string> names;
    for (const fs::path& item : items) {
        EXPECT_TRUE(item.is_absolute()) << item;
        names.insert(item.lexically_relative(base).string());
    }
    return names;
}

TEST(FileManager, ListFilesGivesEveryItemBelowTheFolderAsAbsolutePaths) {
    TemporaryFolder folder;
    folder.addFile("A.swift");
    folder.addFile("Sub/B.swift");
    folder.addFile(".hidden");
    const auto items = FileManager::defaultManager().listFiles(folder.path().string());
    EXPECT_EQ(relativeNames(items, folder.path()),
              (std::set<std::string>{"A.swift", "Sub", "Sub/B.swift", ".hidden"}));
    // The set comparison above says nothing of order, so this checks that a folder comes before
    // its contents. If "Sub" were missing, sub would be the end iterator and the comparison would
    // fail.
    const auto sub = std::find(items.begin(), items.end(), folder.path() / "Sub");
    const auto nested = std::find(items.begin(), items.end(), folder.path() / "Sub/B.swift");
    EXPECT_LT(sub, nested);
}

TEST(FileManager, ListFilesDoesNotEnterDirectorySymlinks) {
    TemporaryFolder folder;
    folder.addFile("Sub/B.swift");
    // The link points back to the folder being listed, so a listing that followed it would go
    // round in circles. The link itself is still expected as an item.
    fs::create_directory_symlink(folder.path(), folder.path() / "Sub/Loop");
    const auto items = FileManager::defaultManager().listFiles(folder.path().string());
    EXPECT_EQ(relativeNames(items, folder.path()),
              (std::set<std::string>{"Sub", "Sub/B.swift", "Sub/Loop"}));
}

TEST(FileManager, ListFilesStopsAtTheItemCapWithOneLine) {
    TemporaryFolder folder;
    for (const char* name : {"A", "B", "C/D"})
        folder.addFile(name);
    // The sink is declared before the scope that uses it, so it is destroyed after it.
    ordalis::RecordingDiagnosticSink sink;
    const ordalis::ScopedDiagnosticSink scope(sink);
    // The tree holds four items, as the folder C counts beside A, B and C/D. A cap of 4 is met but
    // not exceeded and must stay silent; a cap of 3 cuts the list and gives the one line.
    const auto all = FileManager::defaultManager().listFiles(folder.path().string(), 4);
    EXPECT_TRUE(sink.lines().empty());
    EXPECT_EQ(all.size(), 4u);
    const auto first = FileManager::defaultManager().listFiles(folder.path().string(), 3);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(sink.lines(),
              std::vector<std::string>{folder.path().string() +
                                       ": more than 3 items; only the first are listed"});
    EXPECT_EQ(FileManager::maximumListedItems, 200000u);
}

TEST(FileManager, ListFilesOfAMissingFolderIsEmpty) {
    // A missing folder is not an error here, unlike in listDirectories, whose result can carry
    // one.
    EXPECT_TRUE(FileManager::defaultManager().listFiles("/nonexistent/ordalis/folder").empty());
}

TEST(FileManager, ListDirectoriesGivesOnlyTheFoldersOneLevelDown) {
    TemporaryFolder folder;
    folder.addFile("One/x");
    folder.addFile("Two/Deeper/y");
    folder.addFile("file");
    auto folders = FileManager::defaultManager().listDirectories(folder.path());
    ASSERT_TRUE(folders.ok());
    // "Two/Deeper" lies two levels down and "file" is no folder, so neither may appear.
    EXPECT_EQ(relativeNames(folders.value(), folder.path()), (std::set<std::string>{"One", "Two"}));

    // A path that does not exist and one that is a plain file both have to fail, and the error
    // must name the path that was asked for.
    for (const fs::path& bad : {folder.path() / "missing", folder.path() / "file"}) {
        SCOPED_TRACE(bad);
        auto failed = FileManager::defaultManager().listDirectories(bad);
        ASSERT_FALSE(failed.ok());
        EXPECT_EQ(failed.error().path, bad);
        EXPECT_TRUE(failed.error().code);
    }
}

TEST(FileManager, CreatesFoldersAndFilesAndReadsThemBack) {
    TemporaryFolder folder;
    FileManager& files = FileManager::defaultManager();
    const fs::path nested = folder.path() / "a/b";
    // The parent "a" does not exist yet, so this fails unless missing parents may be created.
    // After the next call has made both, the same request fails again because the folder is
    // already there.
    EXPECT_FALSE(files.createDirectory(nested, false, std::nullopt).ok());
    ASSERT_TRUE(files.createDirectory(nested, true, std::nullopt).ok());
    EXPECT_FALSE(files.createDirectory(nested, false, std::nullopt).ok());
    bool isDirectory = false;
    EXPECT_TRUE(files.fileExists(nested.string(), &isDirectory));
    EXPECT_TRUE(isDirectory);

    const std::string file = (nested / "f.txt").string();
    ASSERT_TRUE(files.createFile(file, std::string("bytes"), std::nullopt));
    EXPECT_EQ(files.contents(file), std::optional<std::string>("bytes"));
    // isDirectory is still true from the check above, so this also shows that the call overwrites
    // it for a plain file.
    EXPECT_TRUE(files.fileExists(file, &isDirectory));
    EXPECT_FALSE(isDirectory);
    EXPECT_FALSE(files.contents(nested.string()).has_value());
    // createFile does not make the missing parent "none".
    EXPECT_FALSE(files.createFile((folder.path() / "none/f").string(), std::nullopt, std::nullopt));
    EXPECT_FALSE(files.homeDirectoryForCurrentUser().empty());
}

// The result always starts with a slash here, even for a relative path: "a/b" gives "/a", and a
// lone name or an empty string gives "/". Doubled and trailing slashes are dropped, but ".." stays
// as it is, so "/a/../b/c" gives "/a/../b".
TEST(NormalizedPath, GivesTheFolderOfTheLastItem) {
    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/Users/a/App/App.xcodeproj", "/Users/a/App"},
        {"/Users/a//App/App.xcodeproj/", "/Users/a/App"},
        {"App.xcodeproj", "/"},
        {"", "/"},
        {"/a/b/c", "/a/b"},
        {"/a", "/"},
        {"a/b", "/a"},
        {"/a/../b/c", "/a/../b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ordalis::normalizedPath(c.path), c.expected);
    }
}

// A ".." takes away the component before it, and one with nothing left to take is dropped: in
// "a/../../b" the first removes "a", the second finds nothing, and "/b" remains. A path without
// ".." comes back untouched, as "w//Pods/A" shows with its double slash and no leading one. A "."
// is kept.
TEST(CocoapodsProjectAnalyzer, ResolvingParentReferencesDropsDotDotComponents) {
    struct Case {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/w/Pods/../Local", "/w/Local"},
        {"/a/b/Pods/../../Local", "/a/Local"},
        {"a/../../b", "/b"},
        {"/w/Pods/A", "/w/Pods/A"},
        {"w//Pods/A", "w//Pods/A"},
        {"/w/./Pods/../A", "/w/./A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ordalis::CocoapodsProjectAnalyzer::resolvingParentReferences(c.path), c.expected);
    }
}

} // namespace
