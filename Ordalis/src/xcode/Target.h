#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ordalis::xcode {

struct FileElement;
struct Target;

/// A build phase's entry for one file; `file` is null when the entry names no file element (a
/// package product, or a reference the project file does not hold).
struct BuildFile {
    std::string id;
    const FileElement* file = nullptr;
};

/// A build phase of any kind; `files` is absent when the project file gives no list.
struct BuildPhase {
    std::string id;
    std::string isa;
    std::optional<std::vector<BuildFile>> files;
};

/// One target dependency; `target` is null when it names no target of this project file (for
/// example one that points into another project).
struct TargetDependency {
    std::string id;
    const Target* target = nullptr;
};

/// A target of any kind. Its pointers borrow from the `ProjectFile` that holds it.
struct Target {
    enum class Kind { native, aggregate, legacy };

    Kind kind = Kind::native;
    std::string id;
    std::string name;
    std::vector<TargetDependency> dependencies;
    std::vector<const BuildPhase*> buildPhases;
    /// A build phase reference that names no build phase: asking for the sources phase fails.
    bool hasDanglingBuildPhase = false;
    /// The synchronized root groups whose files this target builds.
    std::vector<const FileElement*> synchronizedGroups;
};

} // namespace ordalis::xcode
