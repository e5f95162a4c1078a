#pragma once

#include "xcode/ProjectFileError.h"

#include <ordalis/support/Result.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace ordalis::xcode {

/// The bytes of the file `name` inside the bundle folder `bundlePath`. Fails when the path is
/// empty, the file is missing or no regular file (so a device or pipe never blocks), larger than
/// `maximumSize`, or unreadable.
Result<std::string, ProjectFileError> readBundleFile(const std::filesystem::path& bundlePath,
                                                     const char* name, std::uintmax_t maximumSize);

/// The absolute folder that holds the bundle (trailing separators ignored).
std::filesystem::path folderHoldingBundle(const std::filesystem::path& bundlePath);

} // namespace ordalis::xcode
