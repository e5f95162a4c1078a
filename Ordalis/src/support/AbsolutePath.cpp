/*
 * Resolves a path against the current working folder by text alone, so the file need not exist and
 * symlinks stay.
 */
#include <ordalis/support/AbsolutePath.h>

#include <filesystem>
#include <system_error>

namespace ordalis {

std::string absoluteFromWorkingFolder(const std::string& path) {
    if (path.empty())
        return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

} // namespace ordalis
