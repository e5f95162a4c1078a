#include <ordalis/structure/SPMPackageAnalyzer.h>

#include "structure/OpenProject.h"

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
        if (isSourcesName(group->path) || isSourcesName(group->name))
            return group;
    }
    return nullptr;
}

Result<bool, StructureAnalyzerError>
SPMPackageAnalyzer::isSPMPackage(const std::string& path) const {
    auto project = openProject(path);
    if (!project.ok())
        return project.error();
    const bool hasSourcesGroup = sourcesGroup(project.value()) != nullptr;
    const bool hasManifest =
        FileManager::defaultManager().fileExists(normalizedPath(path) + "/Package.swift");
    return hasSourcesGroup && hasManifest;
}

} // namespace ordalis
