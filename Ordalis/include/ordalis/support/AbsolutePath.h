#pragma once

#include <ordalis/support/Export.h>

#include <string>

namespace ordalis {

/// `path` made absolute against the working folder, in its lexically normal form
/// ("gen/./App.xcodeproj" in /work gives "/work/gen/App.xcodeproj"). The readers build every
/// folder from a project's path, so an entry point that takes a path from a person makes it
/// absolute once, there. An absolute path is only normalised; an empty one, or one the working
/// folder cannot be found for, is returned unchanged.
ORDALIS_EXPORT std::string absoluteFromWorkingFolder(const std::string& path);

} // namespace ordalis
