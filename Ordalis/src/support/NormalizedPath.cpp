/*
 * Drops the last component and makes the rest absolute: "/a//b/c" gives "/a/b", and "/a" gives
 * "/".
 */
#include <ordalis/support/NormalizedPath.h>

#include <ordalis/support/PathComponents.h>

namespace ordalis {

std::string normalizedPath(std::string_view path) {
    std::vector<std::string_view> components = nonEmptyComponents(path, '/');
    if (!components.empty())
        components.pop_back();
    return absolutePath(components);
}

} // namespace ordalis
