#pragma once

#include <ordalis/support/Export.h>
#include <ordalis/support/FileSystemError.h>
#include <ordalis/support/Result.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ordalis {

/// The attributes a created file or folder can be given; the only one with a meaning here is
/// its permission bits.
struct FileAttributes {
    std::optional<std::filesystem::perms> posixPermissions;
};

/// The file-system operations Ordalis uses, so that a test can put an in-memory file system in
/// place of the real one (`FileManager`). A URL is an absolute path. Implementations are used
/// from one thread at a time.
class ORDALIS_EXPORT FileManagerProtocol {
public:
    virtual ~FileManagerProtocol() = default;

    /// The current user's home folder.
    virtual std::filesystem::path homeDirectoryForCurrentUser() const = 0;

    /// Whether a file or folder exists at `path`.
    virtual bool fileExists(const std::string& path) const = 0;

    /// The same; `isDirectory`, when given, is set to whether the item is a folder.
    virtual bool fileExists(const std::string& path, bool* isDirectory) const = 0;

    /// Creates the folder at `url`, with its missing parents when `withIntermediateDirectories`.
    virtual Status<FileSystemError>
    createDirectory(const std::filesystem::path& url, bool withIntermediateDirectories,
                    const std::optional<FileAttributes>& attributes) = 0;

    /// Writes `contents` (nothing when absent) to a new or replaced file; false on failure.
    virtual bool createFile(const std::string& path, const std::optional<std::string>& contents,
                            const std::optional<FileAttributes>& attributes) = 0;

    /// The bytes of the file at `path`, absent when it cannot be read.
    virtual std::optional<std::string> contents(const std::string& path) const = 0;

    /// Every item below the folder at `path`, recursively, depth first: files and folders,
    /// hidden ones included, as absolute paths, in the file system's order. Directory symlinks
    /// are listed but not entered. Never fails: an unreadable folder gives what could be read,
    /// a missing one the empty list. At most `FileManager::maximumListedItems` items are listed
    /// (as many as synchronized folders may hold); a larger folder prints one line and gives the first ones.
    virtual std::vector<std::filesystem::path> listFiles(const std::string& path) const = 0;

    /// The folders directly inside the folder `baseURL` (hidden ones included; symlinks to
    /// folders count as folders), in the file system's order. Fails when it cannot be read.
    virtual Result<std::vector<std::filesystem::path>, FileSystemError>
    listDirectories(const std::filesystem::path& baseURL) const = 0;
};

} // namespace ordalis
