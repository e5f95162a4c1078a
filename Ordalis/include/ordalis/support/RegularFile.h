#pragma once

#include <ordalis/support/Export.h>
#include <ordalis/support/RegularFileError.h>
#include <ordalis/support/Result.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace ordalis {

/// The bytes of the regular file at `path` (a symbolic link to one is followed), for input that
/// may be hostile: it is opened without blocking, so a FIFO without a writer is refused instead
/// of waited for; folders, FIFOs and devices are refused; a file over `maxBytes` (also one that
/// grows past it while it is read) is refused without reading it all. Never throws.
ORDALIS_EXPORT Result<std::string, RegularFileError>
readRegularFile(const std::filesystem::path& path, std::uint64_t maxBytes);

} // namespace ordalis
