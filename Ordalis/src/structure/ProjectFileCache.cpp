/*
 * Serves a decoded project from memory while it is unchanged on disk; otherwise reads it again and
 * replaces the old entry or, on failure, removes it.
 */
#include "structure/ProjectFileCache.h"

#include <ordalis/support/DiagnosticSink.h>

namespace ordalis {

Result<const xcode::ProjectFile*, StructureAnalyzerError>
ProjectFileCache::open(const std::string& path) {
    const auto found = m_projects.find(path);
    if (found != m_projects.end() && found->second->isUnchangedOnDisk())
        return found->second.get();
    auto project = xcode::ProjectFile::open(path);
    if (!project.ok()) {
        if (found != m_projects.end())
            m_projects.erase(found);
        reportDiagnostic("cannot read " + path + ": " + project.error().message);
        return StructureAnalyzerError::projectFileNotReadable(path);
    }
    auto& slot = m_projects[path];
    // This assignment frees the project handed out earlier for the same path; those of other paths
    // stay where they are.
    slot = std::make_unique<xcode::ProjectFile>(std::move(project).value());
    return slot.get();
}

} // namespace ordalis
