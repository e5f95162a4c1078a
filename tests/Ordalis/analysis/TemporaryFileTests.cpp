/*
 * Checks the two steps behind a temporary file: newTemporaryFileURL() makes up a path below
 * TMPDIR, and temporaryFile() writes text to such a file and returns its path or an error. TMPDIR
 * is redirected in each test, so the folder's content is known and failures can be provoked.
 */
#include <ordalis/analysis/TemporaryFile.h>

#include "Ordalis/analysis/TemporaryDirectoryOverride.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>

#include <sys/stat.h>

using namespace ordalis;
namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty text.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(TemporaryFile, NewUrlIsAnUpperCaseUuidWithoutExtensionInTheTemporaryDirectory) {
    TemporaryDirectoryOverride directory;
    const auto first = newTemporaryFileURL();
    const auto second = newTemporaryFileURL();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->parent_path(), directory.path());
    EXPECT_NE(*first, *second);
    // The fixed 4 and the 8, 9, A or B that starts the fourth group mark a random UUID, version 4.
    const std::regex uuid("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    EXPECT_TRUE(std::regex_match(first->filename().string(), uuid)) << *first;
    // Making up a path must not create the file.
    EXPECT_FALSE(fs::exists(*first));
}

TEST(TemporaryFile, HoldsTheTextAndIsPrivateToTheUser) {
    TemporaryDirectoryOverride directory;
    // The s suffix builds the string with its full length; as a plain literal it would end at the
    // zero byte and lose the tail.
    const std::string text = "struct S {}\n\xC3\xA9\0tail"s;
    const auto file = temporaryFile(text);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(readFile(*file), text);
    struct stat status {};
    ASSERT_EQ(::stat(file->c_str(), &status), 0);
    // The mask drops the file type bits; 0600 lets the owner alone read and write.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // Only the file itself is left: no side file of the atomic write.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), fs::directory_iterator()), 1);
}

TEST(TemporaryFile, ReportsWhyItFailed) {
    {
        TemporaryDirectoryOverride missing(fs::path("/nonexistent-pelidor-test-dir"));
        const auto file = temporaryFile("x");
        ASSERT_FALSE(file.ok());
        EXPECT_EQ(file.error(), TemporaryFileErrors::creationFailed);
    }
    {
        // A directory in which nobody, not even root, can create files.
        TemporaryDirectoryOverride unwritable(fs::path("/proc/self"));
        const auto file = temporaryFile("x");
        ASSERT_FALSE(file.ok());
        EXPECT_EQ(file.error(), TemporaryFileErrors::writingFailed);
    }
}
