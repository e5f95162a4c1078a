/*
 * Runs the real file store against a temporary folder, unlike the document tests, which keep their
 * files in memory. Writes are checked for replacing a file completely or leaving it alone, and
 * reads for refusing what is not an ordinary file of acceptable size. Each error must carry its
 * kind, the path asked for and a reason.
 */
#include "workflow/document/DocumentFileStoreImpl.h"

#include "common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pelidor {
namespace {

// Reads the file without the store, so that a mistake shared by its read and write would not go
// unnoticed. Binary mode keeps the bytes as they are.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DocumentFileStore, WritesReplaceTheFileWholeAndReadsGiveItBack) {
    testing::TemporaryFolder folder;
    const std::string file = folder.addFile("a.pelidor", "old").string();
    DocumentFileStoreImpl store;
    // Holds a two-byte UTF-8 character and a zero byte in the middle, 15 bytes in all. Code that
    // treated it as a C string would stop after 10. The zero is added as a string of its own
    // because a literal converted to a string ends at its first zero.
    const std::string bytes = std::string("{\"x\":\"\xC3\xA9\"}") + std::string(1, '\0') + "tail";
    ASSERT_TRUE(store.write(file, bytes).ok());
    EXPECT_EQ(contents(file), bytes);
    EXPECT_EQ(store.read(file).value(), bytes);

    const std::string fresh = (folder.path() / "new.pelidor").string();
    ASSERT_TRUE(store.write(fresh, "{}").ok());
    EXPECT_EQ(store.read(fresh).value(), "{}");
    // The two entries are a.pelidor and new.pelidor; a leftover from writing would be a third.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2)
        << "no temporary file left behind";
}

// Covers three obstacles: the parent folder is missing, the target is itself a folder, and the
// parent is a regular file.
TEST(DocumentFileStore, AFailedWriteLeavesTheOldFileAndNamesIt) {
    testing::TemporaryFolder folder;
    const std::filesystem::path kept = folder.addFile("kept.pelidor", "old");
    std::filesystem::create_directory(folder.path() / "folder.pelidor");
    struct Case {
        const char* name;
        std::string path;
    } cases[] = {
        {"in a folder that does not exist", (folder.path() / "gone" / "a.pelidor").string()},
        {"over a folder", (folder.path() / "folder.pelidor").string()},
        {"below a file", (kept / "a.pelidor").string()},
    };
    DocumentFileStoreImpl store;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto written = store.write(c.path, "new");
        ASSERT_FALSE(written.ok());
        EXPECT_EQ(written.error().kind, DocumentError::Kind::unwritable);
        EXPECT_EQ(written.error().path, c.path);
        EXPECT_FALSE(written.error().message.empty());
    }
    // The last case used this file as if it were a folder, and it must come through with its text
    // intact.
    EXPECT_EQ(contents(kept), "old");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "folder.pelidor"));
}

TEST(DocumentFileStore, ReadingWhatIsNotARegularFileFailsAtOnceNamingWhy) {
    testing::TemporaryFolder folder;
    const std::filesystem::path document = folder.addFile("real.pelidor", "{}");
    // Opening a FIFO for reading normally blocks until a writer appears, so a store that did so
    // would hang the test instead of failing it.
    const std::filesystem::path fifo = folder.path() / "fifo.pelidor";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A device that delivers zeros without end: reading it to the end would not finish.
    std::filesystem::create_symlink("/dev/zero", folder.path() / "zero.pelidor");
    // The type that counts is that of the link's target, so this link is read while the one above
    // is refused.
    std::filesystem::create_symlink(document, folder.path() / "link.pelidor");
    // Sparse: refused by its size before a byte is read.
    const std::filesystem::path huge = folder.addFile("huge.pelidor", "");
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(huge, DocumentFileStoreImpl::maxDocumentBytes + 1);
    struct Case {
        const char* name;
        std::filesystem::path path;
        const char* message; // empty: read
    } cases[] = {
        {"a symbolic link to a document", folder.path() / "link.pelidor", ""},
        {"missing", folder.path() / "missing.pelidor", "No such file or directory"},
        {"a folder", folder.path(), "is a folder"},
        {"a FIFO without a writer", fifo, "not a regular file"},
        {"a symbolic link to /dev/zero", folder.path() / "zero.pelidor", "not a regular file"},
        {"over the size limit", huge, "larger than 1 GiB"},
    };
    DocumentFileStoreImpl store;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = store.read(c.path.string());
        if (std::string(c.message).empty()) {
            ASSERT_TRUE(read.ok());
            EXPECT_EQ(read.value(), "{}");
            continue;
        }
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, DocumentError::Kind::unreadable);
        EXPECT_EQ(read.error().path, c.path.string());
        // Compared whole, not as a part, so the reason must be exactly this text without the path
        // added to it.
        EXPECT_EQ(read.error().message, c.message);
    }
}

} // namespace
} // namespace pelidor
