/*
 * Wraps std::filesystem and POSIX calls for looking up, creating, reading and listing files.
 * Filesystem failures are collected in error codes and then become a false, an empty optional, a
 * shortened list or a FileSystemError, depending on the method. The two listing methods differ
 * here: listFiles keeps what it found before an error, while listDirectories returns the error
 * instead.
 */
#include <ordalis/support/FileManager.h>

#include <ordalis/support/DiagnosticSink.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <system_error>

namespace ordalis {

namespace {

namespace fs = std::filesystem;

// Without attributes or permissions the error code is left untouched, so callers must pass one
// that is already clear.
void applyAttributes(const fs::path& path, const std::optional<FileAttributes>& attributes,
                     std::error_code& error) {
    if (attributes && attributes->posixPermissions)
        fs::permissions(path, *attributes->posixPermissions, error);
}

} // namespace

FileManager& FileManager::defaultManager() {
    static FileManager manager;
    return manager;
}

fs::path FileManager::homeDirectoryForCurrentUser() const {
    // An empty HOME counts as unset and falls through to the user database.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    passwd entry{};
    passwd* found = nullptr;
    char buffer[4096];
    // The call returns 0 with a null result when the user has no entry, so both are tested. The
    // strings of the entry lie in the local buffer; returning pw_dir as a path copies it in time.
    if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr)
        return found->pw_dir;
    return "/";
}

bool FileManager::fileExists(const std::string& path) const {
    std::error_code error;
    // A path that cannot be examined counts as absent. Symlinks are followed, so a dangling link
    // does not exist either.
    return fs::exists(path, error);
}

bool FileManager::fileExists(const std::string& path, bool* isDirectory) const {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    const bool exists = !error && fs::exists(status);
    // Written even when nothing exists, then as false, so the caller's flag is set on every
    // return.
    if (isDirectory != nullptr)
        *isDirectory = exists && fs::is_directory(status);
    return exists;
}

Status<FileSystemError>
FileManager::createDirectory(const fs::path& url, bool withIntermediateDirectories,
                             const std::optional<FileAttributes>& attributes) {
    std::error_code error;
    if (withIntermediateDirectories) {
        // A folder that already exists is a success here, and the attributes below are then
        // applied to it too.
        fs::create_directories(url, error);
    } else if (!fs::create_directory(url, error) && !error) {
        // create_directory reports an existing folder by returning false without an error; this
        // branch turns that into a failure.
        error = std::make_error_code(std::errc::file_exists);
    }
    if (!error)
        applyAttributes(url, attributes, error);
    if (error)
        return FileSystemError{url, error};
    return Success{};
}

bool FileManager::createFile(const std::string& path, const std::optional<std::string>& contents,
                             const std::optional<FileAttributes>& attributes) {
    {
        // Truncating empties an existing file even when no contents are given. The block closes
        // the stream before the permissions change.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (contents)
            out.write(contents->data(), static_cast<std::streamsize>(contents->size()));
        if (!out)
            return false;
    }
    std::error_code error;
    applyAttributes(path, attributes, error);
    return !error;
}

std::optional<std::string> FileManager::contents(const std::string& path) const {
    std::error_code error;
    // Checked before opening, because opening a FIFO could block until a writer appears.
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    try {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A failed open sets failbit but not eofbit, and is caught here.
        if (!in && !in.eof())
            return std::nullopt;
        return bytes;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::vector<fs::path> FileManager::listFiles(const std::string& path) const {
    return listFiles(path, maximumListedItems);
}

std::vector<fs::path> FileManager::listFiles(const std::string& path,
                                             std::size_t maximumItems) const {
    std::error_code error;
    // Each listed path begins with this folder, so they are absolute too, unless this step fails
    // and the path is used as given.
    fs::path folder = fs::absolute(path, error);
    if (error)
        folder = path;
    std::vector<fs::path> items;
    // The default options do not enter directory symlinks, so a link loop ends.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                        error);
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        // Tested before adding, so a tree of exactly maximumItems entries raises no diagnostic:
        // with a limit of 2, the third entry triggers it and is left out.
        if (items.size() == maximumItems) {
            reportDiagnostic(folder.string() + ": more than " + std::to_string(maximumItems) +
                             " items; only the first are listed");
            break;
        }
        items.push_back(it->path());
    }
    return items;
}

Result<std::vector<fs::path>, FileSystemError>
FileManager::listDirectories(const fs::path& baseURL) const {
    std::error_code error;
    std::vector<fs::path> folders;
    fs::directory_iterator it(baseURL, error);
    for (const fs::directory_iterator end; !error && it != end; it.increment(error)) {
        // A separate error code, so that an entry whose type cannot be read is skipped without
        // ending the loop.
        std::error_code statusError;
        if (it->is_directory(statusError))
            folders.push_back(it->path());
    }
    if (error)
        return FileSystemError{baseURL, error};
    return folders;
}

} // namespace ordalis
