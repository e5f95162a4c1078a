#pragma once

#include <atomic>
#include <cstdint>

namespace quenmarkapi {

/// A transfer's progress in bytes, updated by the transport on its thread; readable anywhere.
struct Progress {
    std::atomic<std::int64_t> completedUnitCount{0};
    /// -1 while unknown.
    std::atomic<std::int64_t> totalUnitCount{-1};
};

} // namespace quenmarkapi
