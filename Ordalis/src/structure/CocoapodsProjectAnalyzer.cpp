/*
 * Turns a project file into module nodes, one for each native target with its source files as
 * leaves, and finds the directory a named target's sources come from. Both queries open the
 * project through a cache the analyzer owns. A project that cannot be opened is an error, while a
 * target or path that is not found is a successful but empty result.
 */
#include <ordalis/structure/CocoapodsProjectAnalyzer.h>

#include "structure/ProjectFileCache.h"
#include <ordalis/support/PathComponents.h>

#include <ordalis/support/NormalizedPath.h>

#include <algorithm>

namespace ordalis {

namespace {

using xcode::FileElement;
using xcode::Target;

// An element without a name does not match.
bool nameEndsWithSwift(const FileElement& element) {
    return element.name && element.name->ends_with("swift");
}

// The outermost non-empty entry of the element's ancestor paths.
std::optional<std::string> outermostPath(const FileElement& element) {
    // Searching from the back takes the last non-empty entry: "A.swift", "Classes", "Pod", ""
    // gives "Pod".
    const std::vector<std::string> paths = xcode::ancestorPaths(element);
    const auto found = std::find_if(paths.rbegin(), paths.rend(),
                                    [](const std::string& path) { return !path.empty(); });
    return found == paths.rend() ? std::nullopt : std::optional<std::string>(*found);
}

} // namespace

CocoapodsProjectAnalyzer::CocoapodsProjectAnalyzer()
    : m_projects(std::make_unique<ProjectFileCache>()) {}
// Destroying the unique_ptr needs the complete ProjectFileCache type, which is included here, so
// the destructor and moves are defaulted in this file. A moved-from analyzer has no cache and must
// be assigned a new one before use.
CocoapodsProjectAnalyzer::~CocoapodsProjectAnalyzer() = default;
CocoapodsProjectAnalyzer::CocoapodsProjectAnalyzer(CocoapodsProjectAnalyzer&&) noexcept = default;
CocoapodsProjectAnalyzer&
CocoapodsProjectAnalyzer::operator=(CocoapodsProjectAnalyzer&&) noexcept = default;

Result<NodeList, StructureAnalyzerError>
CocoapodsProjectAnalyzer::analyze(const std::string& path) const {
    auto project = m_projects->open(path);
    if (!project.ok())
        return project.error();
    NodeList modules;
    for (const Target* target : project.value()->nativeTargets()) {
        NodeList leaves;
        // If the files cannot be read, the target still becomes a module, just without children.
        if (auto files = project.value()->sourceFiles(*target); files.ok()) {
            for (const FileElement* file : files.value())
                leaves.push_back(Node::sourceFile(file->displayName(), file->id));
        }
        modules.push_back(Node::module(
            target->name,
            Module::ModuleType::externalFramework(path, Module::ExternalFrameworkType::project),
            target->id, std::move(leaves)));
    }
    return modules;
}

Result<std::optional<std::string>, StructureAnalyzerError>
CocoapodsProjectAnalyzer::pathToGroup(const std::string& name,
                                      const std::string& projectPath) const {
    auto project = m_projects->open(projectPath);
    if (!project.ok())
        return project.error();
    const Target* target = project.value()->nativeTarget(name);
    if (target == nullptr)
        return std::optional<std::string>();
    auto files = project.value()->sourceFiles(*target);
    // Unlike analyze(), unreadable source files are an error here, because the answer depends on
    // them.
    if (!files.ok())
        return StructureAnalyzerError::projectFileNotReadable(projectPath);
    // The first matching file stands for the whole target; its outermost path decides the result.
    const auto file = std::find_if(files->begin(), files->end(),
                                   [](const FileElement* f) { return nameEndsWithSwift(*f); });
    if (file == files->end())
        return std::optional<std::string>();
    const std::optional<std::string> podPath = outermostPath(**file);
    if (!podPath)
        return std::optional<std::string>();
    // The path is appended to the project file itself, so a leading ".." first steps out of that
    // file: "/w/P.xcodeproj" with "../Pod" leaves the components w and Pod.
    return std::optional<std::string>(
        resolvingParentReferences(normalizedPath(projectPath) + "/" + *podPath));
}

std::string CocoapodsProjectAnalyzer::resolvingParentReferences(const std::string& path) {
    // Paths without ".." come back unchanged. The loop compares whole components, so a name like
    // "a..b" is kept.
    if (path.find("..") == std::string::npos)
        return path;
    std::vector<std::string_view> kept;
    for (std::string_view component : nonEmptyComponents(path, '/')) {
        if (component != "..")
            kept.push_back(component);
        else if (!kept.empty())
            kept.pop_back();
    }
    return absolutePath(kept);
}

} // namespace ordalis
