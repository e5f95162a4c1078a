// pelidor-crash-bench [--updates N] [--threads T]
// pelidor-crash-bench --entry FILE
//
// Times the crash-location store as the analysis uses it: T threads (default 8), each on a slot
// of its own, make N updates in all (default 1,000,000). An update is what the analysis does
// for a declaration its walk enters (the slot's line); every 100th starts a new file (the slot's
// location, then emptied), as a file of a hundred declarations would. Prints one JSON object:
// "nanosecondsPerUpdate" through the memory-mapped store the application uses and
// "inMemoryNanosecondsPerUpdate" through the locked in-memory one the tools use, both as what an
// update costs the thread that makes it (the threads' CPU time over the updates, which other
// load on the machine does not inflate), and the wall time over the updates of each. A tool, not
// a test.
// --entry prints the entry a store file holds, {"entry":{"filename":..,"line":..}} or
// {"entry":null}, and changes nothing: for scripts that watch a running application.

#include "workflow/analysis/InMemoryCrashLocationStore.h"
#include "workflow/analysis/MappedCrashLocationStore.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t declarationsPerFile = 100;

struct Timing {
    double cpuNanoseconds = 0;  // per update, summed over the threads
    double wallNanoseconds = 0; // per update, all threads at once
};

double threadCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Timing timeUpdates(pelidor::CrashLocationStore& store, std::size_t updates, std::size_t threads) {
    const std::size_t first = store.reserveSlots(threads);
    const std::size_t perThread = updates / threads;
    std::vector<double> cpuSeconds(threads);
    const auto start = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> workers;
        for (std::size_t worker = 0; worker < threads; ++worker) {
            workers.emplace_back([&store, &cpuSeconds, slot = first + worker, perThread, worker] {
                const ordalis::Location file("Worker" + std::to_string(worker) + "File.swift",
                                             std::nullopt);
                const double cpuStart = threadCpuSeconds();
                for (std::size_t update = 0; update < perThread; ++update) {
                    if (update % declarationsPerFile == 0) {
                        store.setLocation(slot, std::nullopt);
                        store.setLocation(slot, file);
                    }
                    store.setLine(slot, static_cast<std::int64_t>(update));
                }
                cpuSeconds[worker] = threadCpuSeconds() - cpuStart;
            });
        }
    }
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    store.releaseSlots(first, threads);
    double cpu = 0;
    for (const double seconds : cpuSeconds)
        cpu += seconds;
    const auto total = static_cast<double>(perThread * threads);
    return {cpu * 1e9 / total, wallSeconds * 1e9 / total};
}

bool parseCount(int argc, char** argv, int& i, std::size_t& value) {
    if (i + 1 >= argc)
        return false;
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(argv[++i], &end, 10);
    if (end == argv[i] || *end != '\0' || parsed == 0)
        return false;
    value = static_cast<std::size_t>(parsed);
    return true;
}

} // namespace

int printEntry(const std::string& path) {
    if (!std::filesystem::is_regular_file(path)) {
        std::cerr << "pelidor-crash-bench: no store at " << path << "\n";
        return 1;
    }
    std::string error;
    const auto store = pelidor::MappedCrashLocationStore::open(path, &error);
    if (!store) {
        std::cerr << "pelidor-crash-bench: " << error << "\n";
        return 1;
    }
    std::cout << R"({"entry":)"
              << pelidor::MappedCrashLocationStore::entryText(store->previousLocation()) << "}\n";
    return 0;
}

int main(int argc, char** argv) {
    std::size_t updates = 1'000'000;
    std::size_t threads = 8;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--entry" && i + 1 < argc && argc == 3)
            return printEntry(argv[i + 1]);
        const bool ok = (argument == "--updates" && parseCount(argc, argv, i, updates)) ||
                        (argument == "--threads" && parseCount(argc, argv, i, threads));
        if (!ok) {
            std::cerr << "usage: pelidor-crash-bench [--updates N] [--threads T]\n"
                         "       pelidor-crash-bench --entry FILE\n";
            return 2;
        }
    }
    std::string folder = (std::filesystem::temp_directory_path() / "pelidor-crash-XXXXXX");
    if (::mkdtemp(folder.data()) == nullptr) {
        std::cerr << "pelidor-crash-bench: cannot make a temporary folder\n";
        return 1;
    }
    std::string error;
    auto mapped = pelidor::MappedCrashLocationStore::open(folder + "/crash-location", &error);
    if (!mapped) {
        std::cerr << "pelidor-crash-bench: " << error << "\n";
        return 1;
    }
    pelidor::InMemoryCrashLocationStore inMemory;
    const Timing mappedTime = timeUpdates(*mapped, updates, threads);
    const Timing inMemoryTime = timeUpdates(inMemory, updates, threads);
    mapped.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::cout << nlohmann::json{{"updates", updates / threads * threads},
                                {"threads", threads},
                                {"nanosecondsPerUpdate", mappedTime.cpuNanoseconds},
                                {"inMemoryNanosecondsPerUpdate", inMemoryTime.cpuNanoseconds},
                                {"wallNanosecondsPerUpdate", mappedTime.wallNanoseconds},
                                {"inMemoryWallNanosecondsPerUpdate", inMemoryTime.wallNanoseconds}}
                     .dump()
              << "\n";
    return 0;
}
