#pragma once

#include <ordalis/support/Export.h>
#include <ordalis/support/Result.h>

#include <filesystem>
#include <optional>
#include <string_view>

namespace ordalis {

/// Why `temporaryFile` could not give a file.
enum class TemporaryFileErrors {
    /// No file name could be formed: the platform has no usable temporary directory.
    creationFailed,
    /// The file could not be created or written.
    writingFailed,
};

/// A new, not yet existing path in the platform's temporary directory (`TMPDIR`, else `/tmp`):
/// the directory followed by a new random UUID in upper-case hexadecimal groups of 8, 4, 4, 4
/// and 12 joined by hyphens, without extension. Absent when the temporary directory is not a
/// usable directory.
ORDALIS_EXPORT std::optional<std::filesystem::path> newTemporaryFileURL();

/// Writes `contents` (bytes as given, normally UTF-8) to a new file at `newTemporaryFileURL()`
/// and returns its path. The file is created readable and writable by the user only (0600) and
/// appears complete or not at all (written to a side file that then replaces it). The caller
/// owns the file and removes it when done. Thread-safe.
ORDALIS_EXPORT Result<std::filesystem::path, TemporaryFileErrors>
temporaryFile(std::string_view contents);

} // namespace ordalis
