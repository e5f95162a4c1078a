#pragma once

#include <cstdint>
#include <map>

namespace pelidor {

/// The counts gathered while one walk over a project tree runs.
struct HierarchyInformation {
    std::int64_t numberOfModules = 0;
    std::int64_t numberOfGroups = 0;
    std::int64_t numberOfSourceFiles = 0;
    /// Depth to the number of nodes at that depth.
    std::map<std::int64_t, std::int64_t> hierarchyDepths;
};

} // namespace pelidor
