// The graph reader under a memory cap: running out of memory is an error value, never an
// exception that escapes (which would end the process).
#include "graph/model/GraphViewModel.h"

#include "Pelidor/graph/model/GraphTestNodes.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

// The address space this process uses now, in bytes.
[[maybe_unused]] std::size_t addressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * std::size_t(::sysconf(_SC_PAGESIZE));
}

// Parses `text` in a child process, then lets its address space grow by `headroom` bytes only
// and decodes the graph. 0: an "out of memory" error came back; 1: a graph came back;
// otherwise the process failed or died.
[[maybe_unused]] int decodeInCappedChild(const std::string& text, std::size_t headroom) {
    const pid_t child = ::fork();
    if (child == 0) {
        const nlohmann::json json = nlohmann::json::parse(text);
        const std::size_t cap = addressSpaceInUse() + headroom;
        const rlimit limit{cap, cap};
        if (::setrlimit(RLIMIT_AS, &limit) != 0)
            ::_exit(3);
        auto graph = pelidor::GraphViewModel::fromJson(json);
        const bool outOfMemory = !graph.ok() && graph.error().message == "out of memory";
        ::_exit(graph.ok() ? 1 : outOfMemory ? 0 : 4);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The text of a graph of `nodeCount` groups, written straight as text so that the heap holds
// little freed memory that the decoding could reuse below the cap.
[[maybe_unused]] std::string graphText(std::size_t nodeCount) {
    const std::string marker = "MARKER";
    const std::string node = pelidor::testing::makeNode(marker)->toJson().value().dump();
    std::string nodes;
    std::string ids;
    for (std::size_t i = 0; i < nodeCount; ++i) {
        const std::string path = "Module/Node" + std::to_string(i);
        std::string text = node;
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
            text.replace(at, marker.size(), path);
        nodes += (i == 0 ? "" : ",") + text;
        ids += (i == 0 ? "" : ",") + std::string(R"({"fullPath":")") + path + "\"}";
    }
    return R"({"nodeIdentifier":[)" + ids + R"(],"nodesAsList":[)" + nodes + R"(],"edges":[]})";
}

TEST(GraphJsonMemoryCap, RunningOutOfMemoryIsAnErrorValue) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator ends the process instead of throwing";
#else
    constexpr std::size_t headroom = 4u * 1024u * 1024u;
    EXPECT_EQ(decodeInCappedChild(graphText(10), headroom), 1);
    // Each decoded node takes some hundred bytes: 100,000 of them are far over the cap.
    EXPECT_EQ(decodeInCappedChild(graphText(100000), headroom), 0);
#endif
}

} // namespace
