/*
 * Opens a project file afresh on each call; the underlying error is dropped without a diagnostic
 * line.
 */
#include "structure/OpenProject.h"

namespace ordalis {

Result<xcode::ProjectFile, StructureAnalyzerError> openProject(const std::string& path) {
    auto project = xcode::ProjectFile::open(path);
    if (!project.ok())
        return StructureAnalyzerError::projectFileNotReadable(path);
    return std::move(project).value();
}

} // namespace ordalis
