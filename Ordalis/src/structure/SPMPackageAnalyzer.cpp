/*
 * Decides whether a project belongs to a Swift package: it needs both a group called Source or
 * Sources and a Package.swift in the folder that normalizedPath gives for the bundle. The overload
 * that takes only a path opens the project itself and passes it to the other one.
 */
#include <ordalis/structure/SPMPackageAnalyzer.h>

#include "structure/ProjectFileCache.h"

#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/FileManager.h>
#include <ordalis/support/NormalizedPath.h>

namespace ordalis {

namespace {

bool isSourcesName(const std::optional<std::string>& text) {
    return text && (canonicalEquals(*text, "Source") || canonicalEquals(*text, "Sources"));
}

} // namespace

const xcode::FileElement*
SPMPackageAnalyzer::sourcesGroup(const xcode::ProjectFile& project) const {
    for (const xcode::FileElement* group : project.groups()) {
        // Either the path or the name is enough, and the first such group in the project's order
        // wins.
        if (isSourcesName(group->path) || isSourcesName(group->name))
            return group;
    }
    return nullptr;
}

Result<bool, StructureAnalyzerError>
SPMPackageAnalyzer::isSPMPackage(const std::string& path) const {
    // This cache ends with the call, so the project pointer it hands out must not leave the
    // function.
    ProjectFileCache projects;
    auto project = projects.open(path);
    if (!project.ok())
        return project.error();
    return isSPMPackage(*project.value(), path);
}

bool SPMPackageAnalyzer::isSPMPackage(const xcode::ProjectFile& project,
                                      const std::string& path) const {
    const bool hasSourcesGroup = sourcesGroup(project) != nullptr;
    const bool hasManifest =
        FileManager::defaultManager().fileExists(normalizedPath(path) + "/Package.swift");
    return hasSourcesGroup && hasManifest;
}

} // namespace ordalis
