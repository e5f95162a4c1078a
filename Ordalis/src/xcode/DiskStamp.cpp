/*
 * Takes a file's identity, size and times from a single `stat` call, for later comparison.
 */
#include "xcode/DiskStamp.h"

#include <sys/stat.h>

namespace ordalis::xcode {

namespace {

std::int64_t nanoseconds(const timespec& time) {
    // Widened before multiplying, so the product is computed in 64 bits: 2 s and 5 ns give
    // 2'000'000'005.
    return std::int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

} // namespace

DiskStamp DiskStamp::of(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return {true,
            std::uint64_t(status.st_dev),
            std::uint64_t(status.st_ino),
            std::uint64_t(status.st_size),
            nanoseconds(status.st_mtim),
            nanoseconds(status.st_ctim)};
}

} // namespace ordalis::xcode
