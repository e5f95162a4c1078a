#pragma once

#include "xcode/ProjectFile.h"

#include <ordalis/support/Result.h>
#include <ordalis/structure/StructureAnalyzerError.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace ordalis {

/// The projects a structure reader has opened, each reused while its project file and the
/// folders of its synchronized groups are unchanged on disk, so that one analysis run (targets,
/// hierarchy, the folder of every module) reads and decodes each project file once. Used by one
/// thread at a time.
class ProjectFileCache {
public:
    /// The project bundle at `path`, read anew only when it changed since it was last read. Any
    /// failure becomes `projectFileNotReadable(path)` and reports its reason as one diagnostic
    /// line (`reportDiagnostic`). The project stays valid until the next `open` of the same path.
    Result<const xcode::ProjectFile*, StructureAnalyzerError> open(const std::string& path);

private:
    std::unordered_map<std::string, std::unique_ptr<xcode::ProjectFile>> m_projects;
};

} // namespace ordalis
