// Sources and files shaped to break the parser: long runs that once corrupted the runtime's heap,
// files that never end or block, files too large to read.
#include "syntax/Syntax.h"

#include "common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace ordalis::syntax {
namespace {

namespace fs = std::filesystem;

std::string repeated(const std::string& piece, std::size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

/// Runs `check` in a child process that is killed after `seconds`; "" when it returned true,
/// else what went wrong. A call that blocks or reads forever cannot stall the suite.
std::string outcomeWithin(unsigned seconds, const std::function<bool()>& check) {
    // The child works on a copy of this process's memory, so the check may capture locals by
    // reference, but nothing it changes comes back. Just the exit status does, which is why checks
    // return a bool instead of using EXPECT.
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    // When fork fails there is no child to wait for; the first condition then ends the test before
    // waitpid is called.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return "cannot run the child process";
    // An alarm that nobody handles kills the process with SIGALRM, so that signal means a timeout.
    // Other signals are reported by number: a child killed by signal 11 gives "died of signal 11".
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "took longer than the time limit"
                                           : "died of signal " + std::to_string(WTERMSIG(status));
    // The exit status has meaning only for a child that was not killed by a signal, so it is read
    // last.
    return WEXITSTATUS(status) == 0 ? "" : "the check failed";
}

// GoogleTest builds a new fixture object for each test, so the tests do not share a folder object.
class HostileFileTests : public ::testing::Test {
protected:
    // Builds a path without creating anything, which the Missing.swift case relies on; writeFile
    // is the one that creates the file.
    fs::path path(const std::string& name) const { return m_folder.path() / name; }
    fs::path writeFile(const std::string& name, const std::string& content) const {
        return m_folder.addFile(name, content);
    }

    pelidor::testing::TemporaryFolder m_folder;
};

TEST(HostileSourceTests, LongRunsParseWithoutCorruptingTheHeap) {
    struct Case {
        const char* name;
        std::string source;
        bool hasErrors;
    };
    const Case cases[] = {
        {"65,535 comment lines", repeated("// c\n", 65535), false},
        {"65,535 unclosed parentheses", repeated("(", 65535), true},
        {"65,535 unclosed square brackets", repeated("[", 65535), true},
        {"65,535 unclosed braces", repeated("{", 65535), true},
    };
    // One parser takes all the texts in turn, so state left behind by one long run would show in
    // the next.
    SwiftParser parser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tree = parser.parse(c.source);
        // Unclosed brackets still yield a tree. They are syntax errors recorded in it, not a
        // failed parse.
        ASSERT_TRUE(tree.ok()) << tree.error().message;
        EXPECT_EQ(tree->hasSyntaxErrors(), c.hasErrors);
    }
}

TEST_F(HostileFileTests, OnlyRegularFilesAreReadAndNothingBlocks) {
    // Opening a pipe for reading normally waits until someone opens it for writing, and here
    // nobody does.
    ASSERT_EQ(::mkfifo(path("Pipe.swift").c_str(), 0600), 0);
    fs::create_directory(path("Folder.swift"));
    const fs::path real = writeFile("Real.swift", "class A {}\n");
    // A link is judged by its target, so this one must be read like the regular file behind it.
    fs::create_symlink(real, path("Link.swift"));
    struct Case {
        fs::path path;
        bool readable;
        // The end of the expected message, which is "cannot read ", the path and then this text.
        // Empty where reading succeeds.
        const char* reason;
    };
    const Case cases[] = {
        {path("Pipe.swift"), false, ": not a regular file"},
        {"/dev/zero", false, ": not a regular file"},
        {path("Folder.swift"), false, ": is a folder"},
        {path("Missing.swift"), false, ": No such file or directory"},
        {path("Link.swift"), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        // The parser is created inside the check, so it lives wholly in the child.
        EXPECT_EQ(outcomeWithin(10,
                                [&] {
                                    SwiftParser parser;
                                    auto tree = parser.parseFile(c.path);
                                    if (c.readable)
                                        return tree.ok() && !tree->hasSyntaxErrors();
                                    return !tree.ok() &&
                                           tree.error().kind == ParseError::Kind::Unreadable &&
                                           tree.error().message ==
                                               "cannot read " + c.path.string() + c.reason;
                                }),
                  "");
    }
}

TEST_F(HostileFileTests, FileOverTheLimitIsRefusedBeforeItIsRead) {
    // 64 GiB of holes: reading it would run out of memory or time long before the end.
    const fs::path huge = writeFile("Huge.swift", "");
    // Growing a file this way sets its size without writing data. The cast matters: 64 << 30 is
    // 68,719,476,736, too large for a 32-bit int.
    fs::resize_file(huge, std::uintmax_t(64) << 30);
    const fs::path small = writeFile("Small.swift", "let a = 1\n");
    struct Case {
        fs::path path;
        std::uint64_t limit;
        bool refused;
    };
    // The small file is exactly 10 bytes with its line break. It is refused at a limit of 9 and
    // read at 10, so the limit itself is still allowed.
    const Case cases[] = {
        {huge, SwiftParser::defaultMaxFileBytes, true},
        {small, 9, true},
        {small, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string() + " limit " + std::to_string(c.limit));
        EXPECT_EQ(outcomeWithin(10,
                                [&] {
                                    SwiftParser parser;
                                    parser.setMaxFileBytes(c.limit);
                                    auto tree = parser.parseFile(c.path);
                                    if (!c.refused)
                                        return tree.ok();
                                    return !tree.ok() &&
                                           tree.error().kind == ParseError::Kind::FileTooLarge &&
                                           tree.error().message ==
                                               c.path.string() + ": file too large";
                                }),
                  "");
    }
    EXPECT_EQ(SwiftParser::defaultMaxFileBytes, 16u * 1024u * 1024u);
}

} // namespace
} // namespace ordalis::syntax
