/*
 * Checks where diagnostic lines go: to standard error by default, or to the sink that the
 * innermost scope has installed. Scopes nest, and each puts the previous sink back when it ends.
 */
#include <ordalis/support/DiagnosticSink.h>
#include <ordalis/support/RecordingDiagnosticSink.h>
#include <ordalis/support/ScopedDiagnosticSink.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using ordalis::RecordingDiagnosticSink;
using ordalis::reportDiagnostic;
using ordalis::ScopedDiagnosticSink;

TEST(DiagnosticSink, ByDefaultEachLineGoesToStandardErrorAndNothingToStandardOutput) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    reportDiagnostic("cannot read /p/App.xcodeproj: no bundle path");
    // An empty message still ends its line, hence the second newline in the expected text.
    reportDiagnostic("");
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(error, "cannot read /p/App.xcodeproj: no bundle path\n\n");
}

TEST(DiagnosticSink, ScopesReplaceTheSinkAndPutThePreviousOneBack) {
    RecordingDiagnosticSink outer;
    RecordingDiagnosticSink inner;
    // Kept from before the scopes, to compare addresses once both have ended.
    ordalis::DiagnosticSink& standardError = ordalis::diagnosticSink();
    {
        const ScopedDiagnosticSink outerScope(outer);
        reportDiagnostic("one");
        {
            const ScopedDiagnosticSink innerScope(inner);
            EXPECT_EQ(&ordalis::diagnosticSink(), &inner);
            reportDiagnostic("two");
        }
        reportDiagnostic("three");
    }
    EXPECT_EQ(&ordalis::diagnosticSink(), &standardError);
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"one", "three"}));
    EXPECT_EQ(inner.lines(), std::vector<std::string>{"two"});
}

// Four threads report 100 lines each. All lines are equal, so their order does not matter, but a
// lost or mixed line changes the 400 expected.
TEST(DiagnosticSink, LinesFromSeveralThreadsAreKeptWhole) {
    RecordingDiagnosticSink sink;
    const ScopedDiagnosticSink scope(sink);
    const std::string line(200, 'x');
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&] {
            for (int k = 0; k < 100; ++k)
                reportDiagnostic(line);
        });
    }
    // All threads must be done before the lines are read and the scope ends.
    for (std::thread& thread : threads)
        thread.join();
    const std::vector<std::string> lines = sink.lines();
    EXPECT_EQ(lines, std::vector<std::string>(400, line));
}

} // namespace
