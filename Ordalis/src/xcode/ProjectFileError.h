#pragma once

#include <string>

namespace ordalis::xcode {

/// Why a project or workspace bundle could not be read: a missing or unreadable file, text that
/// is no property list (with its line and column), or an object graph that is not a sound project
/// (a dangling reference, a group cycle). The text is for people and logs only.
struct ProjectFileError {
    std::string message;
    bool operator==(const ProjectFileError&) const = default;
};

} // namespace ordalis::xcode
