#pragma once

#include <ordalis/support/Export.h>
#include <ordalis/support/FileManagerProtocol.h>

#include <cstddef>

namespace ordalis {

/// The real file system. Stateless: any number of instances behave alike, and
/// `defaultManager()` is one shared for convenience. Safe to use from several threads.
class ORDALIS_EXPORT FileManager final : public FileManagerProtocol {
public:
    /// The most items `listFiles` lists, as many as the synchronized folders of a project may
    /// hold: a folder with millions of items must not take the analysis with it.
    static constexpr std::size_t maximumListedItems = 200000;

    /// The process-wide file manager (made on first use, never destroyed before exit).
    static FileManager& defaultManager();

    /// $HOME, else the password database's home folder of the current user, else "/".
    std::filesystem::path homeDirectoryForCurrentUser() const override;
    bool fileExists(const std::string& path) const override;
    bool fileExists(const std::string& path, bool* isDirectory) const override;
    Status<FileSystemError>
    createDirectory(const std::filesystem::path& url, bool withIntermediateDirectories,
                    const std::optional<FileAttributes>& attributes) override;
    bool createFile(const std::string& path, const std::optional<std::string>& contents,
                    const std::optional<FileAttributes>& attributes) override;
    std::optional<std::string> contents(const std::string& path) const override;
    std::vector<std::filesystem::path> listFiles(const std::string& path) const override;
    /// `listFiles` with another cap than `maximumListedItems`.
    std::vector<std::filesystem::path> listFiles(const std::string& path,
                                                 std::size_t maximumItems) const;
    Result<std::vector<std::filesystem::path>, FileSystemError>
    listDirectories(const std::filesystem::path& baseURL) const override;
};

} // namespace ordalis
