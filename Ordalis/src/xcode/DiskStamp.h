#pragma once

#include <cstdint>
#include <filesystem>

namespace ordalis::xcode {

/// What a file or folder looked like on disk (following symbolic links): enough to tell that it
/// was written, replaced or removed since. A folder's stamp changes when items are added to it,
/// removed from it or renamed in it.
struct DiskStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0; ///< nanoseconds
    std::int64_t changed = 0;  ///< nanoseconds, of the last change of the entry itself

    static DiskStamp of(const std::filesystem::path& path);
    bool operator==(const DiskStamp&) const = default;
};

} // namespace ordalis::xcode
