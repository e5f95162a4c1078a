/*
 * Answers the project analyzer's questions for a whole workspace by asking the projects it lists,
 * in workspace order. projectPaths flattens the element tree into distinct paths, and the other
 * queries start from that list. The analysis and the group lookup hand Pods projects to the
 * CocoaPods analyzer, while compiledSources passes over them. The queries treat an unreadable
 * project differently: targets and compiledSources skip it, analyze and pathToGroup fail with its
 * error.
 */
#include <ordalis/structure/XcodeWorkspaceAnalyzer.h>

#include "structure/GuardedRead.h"
#include "xcode/WorkspaceFile.h"

#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/FileManager.h>
#include <ordalis/support/NormalizedPath.h>

#include <algorithm>
#include <filesystem>
#include <unordered_set>

namespace ordalis {

namespace {

using xcode::WorkspaceElement;

bool isCocoapodsProject(const std::string& path) {
    return path.find("Pods.xcodeproj") != std::string::npos;
}

std::string joined(const std::string& folder, const std::string& path) {
    // An empty path means the folder itself, without a slash added. The slash test below keeps the
    // root folder from giving "//App".
    if (path.empty())
        return folder;
    return folder.ends_with('/') ? folder + path : folder + "/" + path;
}

// The element's location resolved by its kind; absent for kinds that name no place here.
std::optional<std::string> resolvedLocation(const WorkspaceElement& element,
                                            const std::string& groupFolder,
                                            const std::string& workspaceFolder) {
    // An element without a location takes its parent's folder, so a group that exists only for
    // display does not change where its children are found.
    if (!element.hasLocation)
        return groupFolder;
    const std::string& kind = element.locationKind;
    if (kind == "group")
        return joined(groupFolder, element.location);
    // These kinds ignore the enclosing groups. Inside a group at "/w/Libs", "Core.xcodeproj" is
    // "/w/Libs/Core.xcodeproj" as "group" but "/w/Core.xcodeproj" as "container", for a workspace
    // in "/w".
    if (kind == "container" || kind == "self")
        return joined(workspaceFolder, element.location);
    if (kind == "absolute")
        return element.location;
    return std::nullopt;
}

// The project paths in workspace order, each once however often and however spelt the workspace
// lists it.
struct ProjectPaths {
    std::vector<std::string> paths;
    std::unordered_set<std::string> seen;
};

void collectProjectPaths(const std::vector<WorkspaceElement>& elements,
                         const std::string& groupFolder, const std::string& workspaceFolder,
                         ProjectPaths& found) {
    for (const WorkspaceElement& element : elements) {
        const std::optional<std::string> location =
            resolvedLocation(element, groupFolder, workspaceFolder);
        // Skipping a group of unknown kind skips its children as well, since their folder would be
        // unknown too.
        if (!location)
            continue;
        if (element.kind == WorkspaceElement::Kind::group) {
            // Only the group folder changes on the way down; the workspace folder stays the same,
            // as "container" locations count from it at each depth.
            collectProjectPaths(element.children, *location, workspaceFolder, found);
        } else if (element.hasLocation) {
            // One project has many spellings ("d/../App.xcodeproj", "./App.xcodeproj"): each is
            // read once, under its plain form. "." and ".." are resolved by the text alone, as
            // the folders they pass need not exist.
            std::string path = std::filesystem::path(*location).lexically_normal().string();
            // Normalizing keeps a trailing slash, which would make "/w/App.xcodeproj/" fail the
            // extension test below. The size test leaves the root path "/" intact.
            while (path.size() > 1 && path.ends_with('/'))
                path.pop_back();
            if (path.ends_with(".xcodeproj") && found.seen.insert(path).second)
                found.paths.push_back(std::move(path));
        }
    }
}

} // namespace

// A project that cannot be read counts as not having the target, so callers that must report the
// failure have to ask for the targets themselves. Repeated questions cost little, as the project
// analyzer keeps opened projects in its cache.
bool XcodeWorkspaceAnalyzer::hasNativeTarget(const std::string& projectPath,
                                             const std::string& name) const {
    auto names = m_projectAnalyzer.targets(projectPath);
    return names.ok() && std::any_of(names->begin(), names->end(), [&](const std::string& n) {
               return canonicalEquals(n, name);
           });
}

XcodeWorkspaceAnalyzer::XcodeWorkspaceAnalyzer()
    : XcodeWorkspaceAnalyzer(FileManager::defaultManager()) {}

XcodeWorkspaceAnalyzer::XcodeWorkspaceAnalyzer(FileManagerProtocol& fileManager)
    : m_projectAnalyzer(fileManager) {}

std::string XcodeWorkspaceAnalyzer::supportedFileExtension() const {
    return "xcworkspace";
}

StructureResult<std::vector<std::string>>
XcodeWorkspaceAnalyzer::projectPaths(const std::string& path) const {
    return guardedRead<std::vector<std::string>>(
        path, [&]() -> StructureResult<std::vector<std::string>> {
            auto workspace = xcode::WorkspaceFile::open(path);
            if (!workspace.ok())
                return StructureFailure(StructureAnalyzerError::projectFileNotReadable(path));
            const std::string folder = normalizedPath(path);
            ProjectPaths found;
            // At the top level both folders are the workspace's own; they part once a group has a
            // location.
            collectProjectPaths(workspace->elements(), folder, folder, found);
            return std::move(found.paths);
        });
}

StructureResult<std::vector<std::string>>
XcodeWorkspaceAnalyzer::targets(const std::string& path) const {
    return guardedRead<std::vector<std::string>>(
        path, [&]() -> StructureResult<std::vector<std::string>> {
            auto projects = projectPaths(path);
            if (!projects.ok())
                return std::move(projects).error();
            std::vector<std::string> names;
            for (const std::string& projectPath : projects.value()) {
                auto projectNames = m_projectAnalyzer.targets(projectPath);
                // An unreadable project is left out, so that the targets of the others can still
                // be offered.
                if (projectNames.ok())
                    names.insert(names.end(), projectNames->begin(), projectNames->end());
            }
            return names;
        });
}

StructureResult<NodeList>
XcodeWorkspaceAnalyzer::analyzeProject(const std::string& path,
                                       const std::string& targetName) const {
    // The CocoaPods analyzer is not given the target's name, so its modules join the result
    // whichever target is analyzed.
    if (isCocoapodsProject(path)) {
        auto pods = m_cocoapodsAnalyzer.analyze(path);
        if (!pods.ok())
            return StructureFailure(pods.error());
        return std::move(pods).value();
    }
    // The names are asked for here to pass on a read error; hasNativeTarget alone would turn it
    // into "no such target" and an empty list.
    auto names = m_projectAnalyzer.targets(path);
    if (!names.ok())
        return std::move(names).error();
    // The project analyzer returns a module for any name, so without this test each project
    // lacking the target would add an empty module of that name.
    if (!hasNativeTarget(path, targetName))
        return NodeList();
    return m_projectAnalyzer.analyze(path, targetName);
}

StructureResult<NodeList> XcodeWorkspaceAnalyzer::analyze(const std::string& path,
                                                          const std::string& targetName) const {
    return guardedRead<NodeList>(path, [&]() -> StructureResult<NodeList> {
        auto projects = projectPaths(path);
        if (!projects.ok())
            return std::move(projects).error();
        NodeList modules;
        for (const std::string& projectPath : projects.value()) {
            auto projectModules = analyzeProject(projectPath, targetName);
            // One failing project fails the whole analysis, and the modules collected so far are
            // discarded.
            if (!projectModules.ok())
                return std::move(projectModules).error();
            modules.insert(modules.end(), projectModules->begin(), projectModules->end());
        }
        return modules;
    });
}

StructureResult<std::optional<std::string>>
XcodeWorkspaceAnalyzer::pathToGroup(const std::string& name, const std::string& projectPath) const {
    return guardedRead<std::optional<std::string>>(
        projectPath, [&]() -> StructureResult<std::optional<std::string>> {
            const auto askPods =
                [this,
                 &name](const std::string& path) -> StructureResult<std::optional<std::string>> {
                auto folder = m_cocoapodsAnalyzer.pathToGroup(name, path);
                if (!folder.ok())
                    return StructureFailure(folder.error());
                return std::move(folder).value();
            };
            // The path may be a Pods project instead of a workspace; it then has no project list
            // to open and is asked directly.
            if (isCocoapodsProject(projectPath))
                return askPods(projectPath);
            auto projects = projectPaths(projectPath);
            if (!projects.ok())
                return std::move(projects).error();
            // A Swift package's project answers every name with its sources folder, so the answer
            // of the project that has the target wins over the first answer of any project.
            std::optional<std::string> first;
            std::optional<std::string> owners;
            for (const std::string& path : projects.value()) {
                const bool pods = isCocoapodsProject(path);
                auto folder = pods ? askPods(path) : m_projectAnalyzer.pathToGroup(name, path);
                if (!folder.ok())
                    return std::move(folder).error();
                if (!folder.value())
                    continue;
                // Suppose a package's project answers "Core" with "/w/Pkg/Sources" and a later
                // project, which has a target "Core", answers "/w/Core". The former is kept in
                // first, the latter in owners, and "/w/Core" is returned.
                if (!first)
                    first = folder.value();
                // A Pods project that knows the folder counts as the owner without a target check;
                // the first owner found is kept.
                if (!owners && (pods || hasNativeTarget(path, name)))
                    owners = folder.value();
            }
            return owners ? owners : first;
        });
}

StructureResult<std::optional<std::vector<std::string>>>
XcodeWorkspaceAnalyzer::compiledSources(const std::string& name,
                                        const std::string& projectPath) const {
    using Paths = std::optional<std::vector<std::string>>;
    return guardedRead<Paths>(projectPath, [&]() -> StructureResult<Paths> {
        // An absent answer, not an empty list, tells moduleSourceFiles to use the module's
        // folders.
        if (isCocoapodsProject(projectPath))
            return Paths();
        auto projects = projectPaths(projectPath);
        if (!projects.ok())
            return std::move(projects).error();
        for (const std::string& path : projects.value()) {
            if (isCocoapodsProject(path) || !hasNativeTarget(path, name))
                continue;
            // The first project with the target decides: its answer is returned as it is, failure
            // included, and later projects are not asked.
            return m_projectAnalyzer.compiledSources(name, path);
        }
        return Paths();
    });
}

} // namespace ordalis
