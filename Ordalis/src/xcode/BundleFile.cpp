/*
 * Reads a named file of a bundle into memory and finds the folder that contains a bundle. The read
 * checks file type and size before it opens anything.
 */
#include "xcode/BundleFile.h"

#include <fstream>
#include <iterator>
#include <new>
#include <system_error>

namespace ordalis::xcode {

Result<std::string, ProjectFileError> readBundleFile(const std::filesystem::path& bundlePath,
                                                     const char* name, std::uintmax_t maximumSize) {
    if (bundlePath.empty())
        return ProjectFileError{"no bundle path"};
    const std::filesystem::path file = bundlePath / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return ProjectFileError{"no file at " + file.string()};
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > maximumSize)
        return ProjectFileError{file.string() + " is too large"};
    try {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A failed open sets the fail bit without the end-of-file bit, so it is reported here and
        // not returned as empty text.
        if (!in && !in.eof())
            return ProjectFileError{"cannot read " + file.string()};
        return text;
    } catch (const std::bad_alloc&) {
        return ProjectFileError{"not enough memory to read " + file.string()};
    }
}

std::filesystem::path folderHoldingBundle(const std::filesystem::path& bundlePath) {
    std::error_code error;
    std::filesystem::path bundle = std::filesystem::absolute(bundlePath, error);
    if (error)
        bundle = bundlePath;
    bundle = bundle.lexically_normal();
    // A trailing separator survives normalisation: `/a/B/` has no filename, so this step makes it
    // `/a/B` and the return gives `/a`. Without it the bundle itself would be returned.
    if (!bundle.has_filename())
        bundle = bundle.parent_path();
    return bundle.parent_path();
}

} // namespace ordalis::xcode
