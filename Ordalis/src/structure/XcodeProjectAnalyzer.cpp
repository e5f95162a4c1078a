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
    auto files = project.sourceFiles(target);
    if (!files.ok())
        return {};
    std::vector<const FileElement*> groups;
    std::unordered_set<const FileElement*> seen;
    for (const FileElement* element : files.value()) {
        while (element->parent != nullptr && (element->parent->name || element->parent->path))
            element = element->parent;
        if (element->isGroup() && seen.insert(element).second)
            groups.push_back(element);
    }
    return groups;
}

std::shared_ptr<Node> targetModule(const ProjectFile& project, const std::string& name,
                                   Module::ModuleType type) {
    const Target* native = project.nativeTarget(name);
    NodeList children;
    const std::vector<const Target*> named = project.targets(name);
    if (!named.empty()) {
        for (const FileElement* group : sourceGroups(project, *named.front()))
            children.push_back(XcodeProjectAnalyzer::groupNode(*group, named.front()));
    }
    return Node::module(name, std::move(type), native ? native->id : "", std::move(children));
}

std::string groupFolder(const std::string& projectPath, const FileElement& group) {
    std::vector<std::string> paths = xcode::ancestorPaths(group);
    std::string folder = normalizedPath(projectPath) + "/";
    bool first = true;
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

} // namespace

XcodeProjectAnalyzer::XcodeProjectAnalyzer()
    : XcodeProjectAnalyzer(FileManager::defaultManager()) {}

XcodeProjectAnalyzer::XcodeProjectAnalyzer(FileManagerProtocol& fileManager)
    : m_spmFrameworksAnalyzer(fileManager)
    , m_projects(std::make_unique<ProjectFileCache>()) {}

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
            if (group == nullptr)
                return std::optional<std::string>();
            return std::optional<std::string>(groupFolder(projectPath, *group));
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
        if (m_spmFrameworksAnalyzer.hasPackageCheckouts(path)) {
            auto frameworks = m_spmFrameworksAnalyzer.externalFrameworks(path);
            if (!frameworks.ok())
                return StructureFailure(frameworks.error());
            externals = std::move(frameworks).value();
        }
        std::vector<std::string> dependencies;
        if (const Target* target = project.nativeTarget(targetName)) {
            for (const auto& dependency : target->dependencies) {
                if (dependency.target != nullptr)
                    dependencies.push_back(dependency.target->name);
            }
        }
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
        if (target != nullptr && child->isExcluded(*target))
            continue;
        children.push_back(child->isGroup() ? groupNode(*child, target)
                                            : Node::sourceFile(child->displayName(), child->id));
    }
    return Node::group(group.displayName(), group.id, std::move(children));
}

} // namespace ordalis
