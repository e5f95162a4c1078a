#pragma once

#include <ordalis/support/Export.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace ordalis {

/// A failure of the file system, passed on as it came: the path that was being read and the
/// system's error code.
struct ORDALIS_EXPORT FileSystemError {
    std::filesystem::path path;
    std::error_code code;

    /// One line for people: "<path>: <the system's message>".
    std::string localizedDescription() const { return path.string() + ": " + code.message(); }

    bool operator==(const FileSystemError&) const = default;
};

} // namespace ordalis
