#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace pelidor {

/// The threads for a conversion step that copies or reads `items` connections or edges: one
/// below 100,000 (starting threads would cost more than it saves), otherwise up to 8.
inline std::size_t threadsFor(std::size_t items) {
    return items < 100'000 ? 1 : 8;
}

/// Calls `work(i)` once for every i below `count`, on up to `maxThreads` threads (the calling one
/// included, never more than the hardware has), each taking the next index in turn, so that
/// early indices start first. Returns when every call has returned. `work` must be safe to call
/// concurrently for distinct indices. Should calls throw, the remaining indices are skipped and
/// the first exception is rethrown here.
template <typename Work>
void parallelFor(std::size_t count, std::size_t maxThreads, const Work& work) {
    const std::size_t hardware = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t threads = std::min({count, maxThreads, hardware});
    if (threads <= 1) {
        for (std::size_t i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr firstError;
    std::mutex errorMutex;
    const auto run = [&] {
        for (std::size_t i = next++; i < count && !failed; i = next++) {
            try {
                work(i);
            } catch (...) {
                const std::lock_guard lock(errorMutex);
                if (!firstError)
                    firstError = std::current_exception();
                failed = true;
            }
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    try {
        for (std::size_t i = 1; i < threads; ++i)
            helpers.emplace_back(run);
    } catch (...) {
        // Fewer helpers than asked for: the ones started and this thread do the rest.
    }
    run();
    for (auto& helper : helpers)
        helper.join();
    if (firstError)
        std::rethrow_exception(firstError);
}

} // namespace pelidor
