#pragma once

#include <ordalis/structure/StructureAnalyzerError.h>
#include <ordalis/support/Export.h>
#include <ordalis/support/Result.h>

#include <string>

namespace ordalis {

namespace xcode {
class ProjectFile;
struct FileElement;
} // namespace xcode

/// Tells whether an Xcode project stands for a Swift package: it has a "Source" or "Sources"
/// group and a "Package.swift" beside the bundle. Stateless.
class ORDALIS_EXPORT SPMPackageAnalyzer {
public:
    /// The first group of the project (in tree order, any depth) whose path or name is "Source"
    /// or "Sources"; null when there is none. The group belongs to `project`.
    const xcode::FileElement* sourcesGroup(const xcode::ProjectFile& project) const;

    /// Whether the project bundle at `path` has such a group and a Package.swift beside it (asked
    /// of the real file system). Fails with `projectFileNotReadable(path)` when the project
    /// cannot be opened.
    Result<bool, StructureAnalyzerError> isSPMPackage(const std::string& path) const;
    /// The same for a project already read from the bundle at `path`.
    bool isSPMPackage(const xcode::ProjectFile& project, const std::string& path) const;
};

} // namespace ordalis
