#pragma once

#include "xcode/DiskStamp.h"
#include "xcode/ProjectFile.h"

#include <deque>
#include <filesystem>
#include <utility>

namespace ordalis::xcode {

// The objects of one project file. Deques keep element addresses stable while they grow.
struct ProjectFile::Storage {
    std::deque<FileElement> elements;
    std::deque<Target> targetObjects;
    std::deque<BuildPhase> phases;
    /// The root project's `targets` list, resolved.
    std::vector<const Target*> targets;
    const FileElement* mainGroup = nullptr;
    std::vector<const FileElement*> groups;
    /// The project file and every folder listed for synchronized groups, as they were read.
    std::vector<std::pair<std::filesystem::path, DiskStamp>> readFromDisk;
};

} // namespace ordalis::xcode
