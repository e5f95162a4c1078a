/*
 * Splits the path at "/" and its last non-empty piece at ".", taking the last non-empty part, so
 * "a.tar.gz" gives "gz".
 */
#include "workflow/analysis/PathExtension.h"

#include <ordalis/support/PathComponents.h>

namespace pelidor {

std::string pathExtension(std::string_view path) {
    const auto components = ordalis::nonEmptyComponents(path, '/');
    if (components.empty())
        return {};
    // A name made of dots alone leaves no pieces and gives "".
    const auto pieces = ordalis::nonEmptyComponents(components.back(), '.');
    return pieces.empty() ? std::string() : std::string(pieces.back());
}

} // namespace pelidor
