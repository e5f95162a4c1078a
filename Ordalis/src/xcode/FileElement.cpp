/*
 * Decides whether a target's exceptions leave out an element found on disk, and collects paths up
 * the parent chain.
 */
#include "xcode/FileElement.h"

#include <string_view>

namespace ordalis::xcode {

namespace {

bool isSameOrBelow(std::string_view path, std::string_view folder) {
    if (path.size() == folder.size())
        return path == folder;
    // The slash test keeps siblings apart: `Sub/a.c` lies below `Sub`, but `Subway/a.c` does not.
    return path.size() > folder.size() && path.substr(0, folder.size()) == folder &&
           path[folder.size()] == '/';
}

} // namespace

bool FileElement::isExcluded(const Target& target) const {
    if (synchronizedRoot == nullptr)
        return false;
    for (const MembershipExceptions& set : synchronizedRoot->exceptions) {
        // Targets are compared by address, so a copy of a `Target` would match no exceptions.
        if (set.target != &target)
            continue;
        for (const std::string& excluded : set.paths) {
            if (isSameOrBelow(relativePath, excluded))
                return true;
        }
    }
    return false;
}

std::vector<std::string> ancestorPaths(const FileElement& element) {
    std::vector<std::string> paths;
    for (const FileElement* current = &element; current != nullptr; current = current->parent)
        paths.push_back(current->path.value_or(""));
    return paths;
}

} // namespace ordalis::xcode
