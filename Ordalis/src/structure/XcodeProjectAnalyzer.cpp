/*
 * Answers questions about one Xcode project: the names of its native targets, the module tree of a
 * target, the folder of a group and the files a target compiles. The queries that open a project
 * run inside guardedRead and share one cache, and each uses the project pointer only until it
 * returns. The module tree is built from the groups that hold a target's files, while folders and
 * file paths come from joining the paths of an element and its ancestors.
 */
#include <ordalis/structure/XcodeProjectAnalyzer.h>

#include "structure/GuardedRead.h"
#include "structure/ProjectFileCache.h"

#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/FileManager.h>
#include <ordalis/support/NormalizedPath.h>

#include <algorithm>
#include <unordered_set>

namespace ordalis {

namespace {

using xcode::FileElement;
using xcode::ProjectFile;
using xcode::Target;

// The outermost named groups that hold the compiled files of the first target named `name`, in
// order of first appearance.
std::vector<const FileElement*> sourceGroups(const ProjectFile& project, const Target& target) {
    // When the files cannot be determined, the module is left without children instead of failing
    // the analysis.
    auto files = project.sourceFiles(target);
    if (!files.ok())
        return {};
    std::vector<const FileElement*> groups;
    std::unordered_set<const FileElement*> seen;
    for (const FileElement* element : files.value()) {
        // The climb stops below a parent with neither name nor path, as a main group usually is. A
        // file in "Views" inside "App" under such a root ends at "App", and so do its neighbours,
        // which makes one group of them all.
        while (element->parent != nullptr && (element->parent->name || element->parent->path))
            element = element->parent;
        // A file directly under the unnamed root never reaches a group and is left out.
        if (element->isGroup() && seen.insert(element).second)
            groups.push_back(element);
    }
    return groups;
}

std::shared_ptr<Node> targetModule(const ProjectFile& project, const std::string& name,
                                   Module::ModuleType type) {
    // The native target supplies only the identifier, which is empty when there is none; the
    // children come from the first target of that name in project.targets. A node is returned even
    // when no target matches.
    const Target* native = project.nativeTarget(name);
    NodeList children;
    const std::vector<const Target*> named = project.targets(name);
    if (!named.empty()) {
        for (const FileElement* group : sourceGroups(project, *named.front()))
            children.push_back(XcodeProjectAnalyzer::groupNode(*group, named.front()));
    }
    return Node::module(name, std::move(type), native ? native->id : "", std::move(children));
}

// The bundle's folder joined with the paths of `element` and its ancestors, root first.
std::string elementPath(const std::string& projectPath, const FileElement& element) {
    std::vector<std::string> paths = xcode::ancestorPaths(element);
    std::string folder = normalizedPath(projectPath) + "/";
    bool first = true;
    // The paths come with the element's own first, so they are read backwards. With the bundle in
    // "/w", a group "Views" inside "App" gives "/w/App/Views"; empty paths are skipped, as they
    // would leave a double slash.
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
        if (it->empty())
            continue;
        if (!first)
            folder += "/";
        folder += *it;
        first = false;
    }
    return folder;
}

// Where a compiled file lies: its path chains through its groups up to the first element that
// is not relative to its group, which is relative to the bundle's folder ("SOURCE_ROOT") or
// absolute ("<absolute>"). A file of another tree (the SDK, built products) is none of ours.
// Like a group's folder, the chain ends at the bundle's folder whatever the main group says.
std::optional<std::string> filePath(const std::string& projectPath, const FileElement& file) {
    // A file reference without a path is found by its name.
    std::vector<std::string> paths{file.path ? *file.path : file.name.value_or("")};
    const FileElement* anchor = &file;
    // Parts are collected from the file upwards until an element fixes the place. For "A.swift" in
    // a group with path "Src/Views" and tree "SOURCE_ROOT", the walk stops at that group and the
    // result is "/w/Src/Views/A.swift" for a bundle in "/w".
    while (anchor->sourceTree == "<group>" && anchor->parent != nullptr) {
        anchor = anchor->parent;
        paths.push_back(anchor->path.value_or(""));
    }
    std::string path;
    // An anchor that is still "<group>" here has no parent, so it counts from the bundle's folder
    // too.
    if (anchor->sourceTree == "<group>" || anchor->sourceTree == "SOURCE_ROOT")
        path = normalizedPath(projectPath);
    else if (anchor->sourceTree != "<absolute>")
        return std::nullopt;
    for (auto it = paths.rbegin(); it != paths.rend(); ++it) {
        // An absolute path starts from nothing and its first part usually brings its own slash, so
        // a slash is added only where the part has none.
        if (!it->empty())
            path += (it->starts_with('/') ? "" : "/") + *it;
    }
    return path;
}

} // namespace

XcodeProjectAnalyzer::XcodeProjectAnalyzer()
    : XcodeProjectAnalyzer(FileManager::defaultManager()) {}

XcodeProjectAnalyzer::XcodeProjectAnalyzer(FileManagerProtocol& fileManager)
    : m_spmFrameworksAnalyzer(fileManager)
    , m_projects(std::make_unique<ProjectFileCache>()) {}

// Defined here because unique_ptr needs the complete ProjectFileCache type to delete it.
XcodeProjectAnalyzer::~XcodeProjectAnalyzer() = default;

std::string XcodeProjectAnalyzer::supportedFileExtension() const {
    return "xcodeproj";
}

StructureResult<std::vector<std::string>>
XcodeProjectAnalyzer::targets(const std::string& path) const {
    return guardedRead<std::vector<std::string>>(
        path, [&]() -> StructureResult<std::vector<std::string>> {
            auto project = m_projects->open(path);
            if (!project.ok())
                return StructureFailure(project.error());
            std::vector<std::string> names;
            for (const Target* target : project.value()->nativeTargets())
                names.push_back(target->name);
            return names;
        });
}

StructureResult<std::optional<std::string>>
XcodeProjectAnalyzer::pathToGroup(const std::string& name, const std::string& projectPath) const {
    return guardedRead<std::optional<std::string>>(
        projectPath, [&]() -> StructureResult<std::optional<std::string>> {
            auto opened = m_projects->open(projectPath);
            if (!opened.ok())
                return StructureFailure(opened.error());
            const ProjectFile& project = *opened.value();
            const FileElement* group = nullptr;
            // In a package's project the requested name plays no part: whatever is asked, the
            // answer is the sources group. Callers that ask several projects must allow for this.
            if (m_spmPackageAnalyzer.isSPMPackage(project, projectPath)) {
                group = m_spmPackageAnalyzer.sourcesGroup(project);
            } else {
                const auto& groups = project.groups();
                const auto found =
                    std::find_if(groups.begin(), groups.end(), [&](const FileElement* g) {
                        return (g->name && canonicalEquals(*g->name, name)) ||
                               (g->path && canonicalEquals(*g->path, name));
                    });
                group = found == groups.end() ? nullptr : *found;
            }
            // An unknown group is a successful, empty answer; only a project that cannot be opened
            // is a failure.
            if (group == nullptr)
                return std::optional<std::string>();
            return std::optional<std::string>(elementPath(projectPath, *group));
        });
}

StructureResult<std::optional<std::vector<std::string>>>
XcodeProjectAnalyzer::compiledSources(const std::string& name,
                                      const std::string& projectPath) const {
    using Paths = std::optional<std::vector<std::string>>;
    return guardedRead<Paths>(projectPath, [&]() -> StructureResult<Paths> {
        auto opened = m_projects->open(projectPath);
        if (!opened.ok())
            return StructureFailure(opened.error());
        const ProjectFile& project = *opened.value();
        const std::vector<const Target*> named = project.targets(name);
        // Absent means that the project has no such target, which lets moduleSourceFiles fall back
        // to folders.
        if (named.empty())
            return Paths();
        std::vector<std::string> paths;
        auto files = project.sourceFiles(*named.front());
        // The target does exist here, so the answer is a present, empty list, and the caller does
        // not fall back to folders.
        if (!files.ok())
            return Paths(std::move(paths));
        std::unordered_set<std::string> seen;
        for (const FileElement* file : files.value()) {
            std::optional<std::string> path = filePath(projectPath, *file);
            // Files of other trees have no path and are skipped; a file reached through two
            // elements is listed once, at its first place.
            if (path && seen.insert(*path).second)
                paths.push_back(std::move(*path));
        }
        return Paths(std::move(paths));
    });
}

StructureResult<NodeList> XcodeProjectAnalyzer::analyze(const std::string& path,
                                                        const std::string& targetName) const {
    return guardedRead<NodeList>(path, [&]() -> StructureResult<NodeList> {
        auto opened = m_projects->open(path);
        if (!opened.ok())
            return StructureFailure(opened.error());
        const ProjectFile& project = *opened.value();
        NodeList externals;
        // Asked first because externalFrameworks reports a missing checkouts folder as an error,
        // which would fail projects that use no packages.
        if (m_spmFrameworksAnalyzer.hasPackageCheckouts(path)) {
            auto frameworks = m_spmFrameworksAnalyzer.externalFrameworks(path);
            if (!frameworks.ok())
                return StructureFailure(frameworks.error());
            externals = std::move(frameworks).value();
        }
        std::vector<std::string> dependencies;
        // Only the direct dependencies of a native target count, and those that point to no target
        // object are passed over.
        if (const Target* target = project.nativeTarget(targetName)) {
            for (const auto& dependency : target->dependencies) {
                if (dependency.target != nullptr)
                    dependencies.push_back(dependency.target->name);
            }
        }
        // The analyzed module comes first, then its dependencies, then the packages. It is present
        // even if the project has no such target, so a caller that cares must check the name
        // beforehand.
        NodeList modules{targetModule(project, targetName, Module::ModuleType::analyzed())};
        for (const std::string& dependency : dependencies)
            modules.push_back(targetModule(project, dependency, Module::ModuleType::dependent()));
        modules.insert(modules.end(), externals.begin(), externals.end());
        return modules;
    });
}

std::shared_ptr<Node> XcodeProjectAnalyzer::groupNode(const FileElement& group,
                                                      const Target* target) {
    NodeList children;
    for (const FileElement* child : group.children) {
        // Leaving out an excluded group drops its whole subtree; with a null target nothing is
        // excluded.
        if (target != nullptr && child->isExcluded(*target))
            continue;
        children.push_back(child->isGroup() ? groupNode(*child, target)
                                            : Node::sourceFile(child->displayName(), child->id));
    }
    return Node::group(group.displayName(), group.id, std::move(children));
}

} // namespace ordalis
