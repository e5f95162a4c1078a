#pragma once

#include <string>

namespace pelidor {

/// What the header shows: the project's display name as the title and the path of its project
/// or workspace file.
struct HeaderViewModel {
    std::string projectName;
    std::string projectPath;
};

} // namespace pelidor
