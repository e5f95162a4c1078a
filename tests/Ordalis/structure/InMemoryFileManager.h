/*
 * Stands in for the disk by keeping a flat list of items, each with its full path in normal form.
 * There is no tree: parents and children are worked out from the paths when a method needs them,
 * by a linear search. The add methods fill the list without reporting errors, while the create
 * methods first check the conditions a caller of the interface can run into and then use the add
 * methods. Items are not removed or reordered, so the listings follow the order of insertion.
 */
#pragma once

#include <ordalis/support/FileManagerProtocol.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace ordalis::testing {

/// A file system in memory for tests: items are listed in the order they were added, and
/// `failListing` makes listing one folder fail as one that may not be read.
class InMemoryFileManager final : public FileManagerProtocol {
public:
    explicit InMemoryFileManager(std::filesystem::path home = "/home/user")
        : m_home(std::move(home)) {}

    /// Adds a folder and its missing parents.
    void addDirectory(const std::filesystem::path& path) {
        // The root has no relative part, which ends the recursion. Adding "/a/b" to an empty list
        // stores "/", "/a" and "/a/b" in that order, so parents come before children in a listing.
        if (path.has_relative_path() && !exists(path.parent_path()))
            addDirectory(path.parent_path());
        // Adding a folder twice leaves a single item.
        if (!exists(path))
            m_items.push_back({path.lexically_normal().string(), true, ""});
    }

    /// Adds a file and its missing parent folders.
    void addFile(const std::filesystem::path& path, std::string contents = "") {
        addDirectory(path.parent_path());
        m_items.push_back({path.lexically_normal().string(), false, std::move(contents)});
    }

    // The path is kept as spelled and compared without normalising, so it must be written as the
    // later request writes it. Only listDirectories looks at it; the other methods still see the
    // folder.
    void failListing(const std::filesystem::path& path) { m_failing.push_back(path.string()); }

    std::filesystem::path homeDirectoryForCurrentUser() const override { return m_home; }

    bool fileExists(const std::string& path) const override { return exists(path); }

    // isDirectory may be null. For a missing path it is set to false, so the caller does not read
    // an old value.
    bool fileExists(const std::string& path, bool* isDirectory) const override {
        const Item* item = find(path);
        if (isDirectory != nullptr)
            *isDirectory = item != nullptr && item->isDirectory;
        return item != nullptr;
    }

    Status<FileSystemError> createDirectory(const std::filesystem::path& url,
                                            bool withIntermediateDirectories,
                                            const std::optional<FileAttributes>&) override {
        // Without intermediate folders, both an existing item and a missing parent are refused,
        // with the same error code. With them, a folder that is already there counts as success.
        if (!withIntermediateDirectories && (exists(url) || !exists(url.parent_path())))
            return FileSystemError{url, std::make_error_code(std::errc::no_such_file_or_directory)};
        addDirectory(url);
        return Success{};
    }

    bool createFile(const std::string& path, const std::optional<std::string>& contents,
                    const std::optional<FileAttributes>&) override {
        // Unlike addFile, this does not create the parent folder. Absent contents give an empty
        // file.
        if (!exists(std::filesystem::path(path).parent_path()))
            return false;
        addFile(path, contents.value_or(""));
        return true;
    }

    std::optional<std::string> contents(const std::string& path) const override {
        const Item* item = find(path);
        // A folder gives nullopt like a missing path, while an empty file gives an empty string.
        if (item == nullptr || item->isDirectory)
            return std::nullopt;
        return item->contents;
    }

    std::vector<std::filesystem::path> listFiles(const std::string& path) const override {
        // The slash at the end keeps "/a/b" from matching "/a/bc" and leaves the folder itself
        // out. Items at any depth match, and a missing folder gives an empty list.
        const std::string prefix = std::filesystem::path(path).lexically_normal().string() + "/";
        std::vector<std::filesystem::path> result;
        for (const Item& item : m_items) {
            if (item.path.starts_with(prefix))
                result.push_back(item.path);
        }
        return result;
    }

    Result<std::vector<std::filesystem::path>, FileSystemError>
    listDirectories(const std::filesystem::path& baseURL) const override {
        const Item* folder = find(baseURL);
        const bool failing =
            std::find(m_failing.begin(), m_failing.end(), baseURL.string()) != m_failing.end();
        // Tested before existence, so a folder marked as failing reports permission_denied even if
        // it was never added.
        if (failing)
            return FileSystemError{baseURL, std::make_error_code(std::errc::permission_denied)};
        if (folder == nullptr || !folder->isDirectory)
            return FileSystemError{baseURL,
                                   std::make_error_code(std::errc::no_such_file_or_directory)};
        std::vector<std::filesystem::path> result;
        for (const Item& item : m_items) {
            const std::filesystem::path itemPath(item.path);
            // Comparing the parent keeps the result to one level: for "/a" it takes "/a/b" but not
            // "/a/b/c".
            if (item.isDirectory && itemPath.parent_path() == baseURL.lexically_normal())
                result.push_back(itemPath);
        }
        return result;
    }

private:
    // The path is normalised on insertion, which find relies on. The contents stay empty for a
    // folder.
    struct Item {
        std::string path;
        bool isDirectory;
        std::string contents;
    };

    // Normalises the request in the same way as the stored paths, so "/a/./b" finds "/a/b". The
    // pointer leads into m_items and may dangle once another item is added.
    const Item* find(const std::filesystem::path& path) const {
        const std::string key = path.lexically_normal().string();
        const auto found = std::find_if(m_items.begin(), m_items.end(),
                                        [&](const Item& item) { return item.path == key; });
        return found == m_items.end() ? nullptr : &*found;
    }

    bool exists(const std::filesystem::path& path) const { return find(path) != nullptr; }

    std::filesystem::path m_home;
    std::vector<Item> m_items;
    std::vector<std::string> m_failing;
};

} // namespace ordalis::testing
