// Whole runs over generated projects built to exhaust memory: under an address-space cap each
// ends with a result or the failed sheet with its reason, never with the end of the process.
#include "Pelidor/workflow/interaction/RunTestSupport.h"
#include "common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

using namespace pelidor;
using namespace pelidor::testing;

namespace {

[[maybe_unused]] std::string fileName(std::size_t index) {
    return "F" + std::to_string(index) + ".swift";
}

// Runs the whole analysis in a child process whose address space may grow to 3 GB. 0: the run
// finished or stopped at the failed sheet naming what ran out; 2: any other end of the run;
// otherwise the child died (128 + signal) or could not start.
[[maybe_unused]] int runInCappedChild(const std::filesystem::path& folder,
                                      const std::function<ordalis::NodeList()>& groups) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        constexpr rlim_t cap = rlim_t(3) << 30;
        const rlimit limit{cap, cap};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(3);
        bool ended = false;
        {
            RunDocument document(folder.string() + ".runproj", "App");
            document.factory.makeReader = [&] {
                return std::make_unique<GeneratedProjectReader>(folder, groups);
            };
            document.service->startAnalysis();
            document.settle();
            const bool finished =
                !document.steps.empty() && document.steps.back().rfind("finished", 0) == 0;
            const bool stopped =
                document.lastSheet && !document.lastSheet->continuePossible &&
                document.lastSheet->detailText.find("stopped") != std::string::npos;
            ended = finished || stopped;
        }
        ::_exit(ended ? 0 : 2);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(ExhaustingProjectRun, EndsWithAResultOrTheFailedSheetUnderAMemoryCap) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's allocator ends the process under the cap instead of throwing";
#else
    struct Case {
        const char* name;
        std::size_t files;
        std::function<ordalis::NodeList()> groups;
    } cases[] = {
        // Every node id and metric text below the group carries its name.
        {"one group with a long name", 2000,
         [] {
             ordalis::NodeList files;
             for (std::size_t i = 0; i < 2000; ++i)
                 files.push_back(ordalis::Node::sourceFile(fileName(i), ""));
             return ordalis::NodeList{
                 ordalis::Node::group(std::string(200000, 'g'), "", std::move(files))};
         }},
        {"many groups of one folder", 20000,
         [] {
             ordalis::NodeList groups;
             for (std::size_t i = 0; i < 20000; ++i)
                 groups.push_back(ordalis::Node::group(
                     "G" + std::to_string(i), "", {ordalis::Node::sourceFile(fileName(i), "")}));
             return groups;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        for (std::size_t i = 0; i < c.files; ++i)
            folder.addFile(fileName(i), "struct T" + std::to_string(i) + " {}\n");
        EXPECT_EQ(runInCappedChild(folder.path(), c.groups), 0);
    }
#endif
}

} // namespace
