/*
 * Turns a project structure into the flat list of source files to analyse. Modules that are not
 * external frameworks come first: their folders are looked up through the structure reader and
 * searched for files with the wanted extension. The external packages follow, each recorded as a
 * consecutive range in the same list. A failed folder look-up of a project module becomes an error
 * entry and the remaining modules are still collected.
 */
#include "workflow/SourceFileJobs.h"

#include "workflow/PathExtension.h"

#include <ordalis/model/Group.h>
#include <ordalis/model/Module.h>
#include <ordalis/support/FileManager.h>

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>
#include <variant>

namespace pelidor {

namespace {

using ModuleKind = ordalis::Module::ModuleType::Case;

const ordalis::Module* externalModule(const ordalis::Node& node) {
    const auto* module = node.valueAs<ordalis::Module>();
    return module != nullptr && module->type().kind == ModuleKind::externalFramework ? module
                                                                                     : nullptr;
}

std::string failureText(const ordalis::StructureFailure& failure) {
    if (const auto* error = std::get_if<ordalis::StructureAnalyzerError>(&failure))
        return "project file not readable: " + error->path;
    return std::get<ordalis::FileSystemError>(failure).localizedDescription();
}

// The folders of a module: those of its own group nodes, by name, in order; its own name when
// none yields a folder. The first failing look-up fails the module.
ordalis::StructureResult<std::vector<std::string>>
moduleFolders(const ordalis::Node& node, const std::string& projectPath,
              const ordalis::StructureAnalyzer& reader) {
    std::vector<std::string> names;
    for (const auto& child : node.children()) {
        const auto* group = child->valueAs<ordalis::Group>();
        if (group != nullptr && std::find(names.begin(), names.end(), group->name()) == names.end())
            names.push_back(group->name());
    }
    std::vector<std::string> folders;
    // Gives the failure, or nothing on success. A look-up can succeed without a folder; that name
    // then adds nothing. Two names that lead to the same folder add it once.
    const auto lookUp = [&](const std::string& name) -> std::optional<ordalis::StructureFailure> {
        auto folder = reader.pathToGroup(name, projectPath);
        if (!folder.ok())
            return std::move(folder).error();
        if (folder.value() &&
            std::find(folders.begin(), folders.end(), *folder.value()) == folders.end())
            folders.push_back(*folder.value());
        return std::nullopt;
    };
    for (const auto& name : names) {
        if (auto failure = lookUp(name))
            return std::move(*failure);
    }
    // The module's own name is tried only here, after all group names, so it never adds a folder
    // to those the groups gave.
    if (folders.empty()) {
        if (auto failure = lookUp(node.value().name()))
            return std::move(*failure);
    }
    return folders;
}

// Appends the files below `folder` with `extension` that `seen` does not hold yet. Paths are
// compared in their lexically normal form, so "a/./b.swift" and "a/b.swift" are one file.
std::size_t appendFiles(const std::string& folder, const std::string& extension, bool external,
                        const std::optional<std::string>& module,
                        std::unordered_set<std::string>& seen, std::vector<SourceFileJob>& jobs) {
    std::size_t added = 0;
    for (auto& file : ordalis::FileManager::defaultManager().listFiles(folder)) {
        // The extension is tested first, so only matching files enter `seen`. The insert must also
        // come before the push below, which moves the path away.
        if (pathExtension(file.native()) != extension ||
            !seen.insert(file.lexically_normal().native()).second)
            continue;
        jobs.push_back({std::move(file), external, module});
        ++added;
    }
    return added;
}

// For a package given as a directory, the external path is the folder itself; otherwise that path
// is a project in which the module's name is looked up. A failed look-up and one that finds no
// folder both give nothing, so the caller skips the package without an error entry.
std::optional<std::string> packageFolder(const ordalis::Module& module,
                                         const ordalis::StructureAnalyzer& reader) {
    const auto& type = module.type();
    if (type.type == ordalis::Module::ExternalFrameworkType::directory)
        return type.externalProjectPath;
    auto folder = reader.pathToGroup(module.name(), type.externalProjectPath);
    return folder.ok() ? std::move(folder).value() : std::nullopt;
}

} // namespace

SourceFileJobs SourceFileJobs::collect(const ordalis::NodeList& structure,
                                       const std::string& projectPath,
                                       const ordalis::StructureAnalyzer* reader,
                                       const std::string& extension) {
    SourceFileJobs jobs;
    // Without a reader no folder can be looked up: the result is empty and holds no errors.
    if (reader == nullptr)
        return jobs;
    // Shared by all project modules: a file that two modules reach gets one job, under the module
    // that comes first in the structure.
    std::unordered_set<std::string> seen;
    for (const auto& node : structure) {
        if (externalModule(*node) != nullptr)
            continue;
        auto folders = moduleFolders(*node, projectPath, *reader);
        if (!folders.ok()) {
            jobs.folderErrors.emplace_back(
                ModuleFolderError{node->value().name(), failureText(folders.error())});
            continue;
        }
        for (const auto& folder : folders.value())
            appendFiles(folder, extension, false, node->value().name(), seen, jobs.files);
    }
    // A second pass, so that all project files stand before the first package file, whatever the
    // order of the modules in the structure.
    for (const auto& node : structure) {
        const auto* module = externalModule(*node);
        if (module == nullptr)
            continue;
        const auto folder = packageFolder(*module, *reader);
        if (!folder)
            continue;
        // A new set for each package: a file that also belongs to a project module or another
        // package still gets a job here, so the package's range is complete.
        std::unordered_set<std::string> packageSeen;
        // With 5 project files, a first package of 3 files is recorded as first 5, count 3, and
        // the next package starts at 8. A package without matching files gets no record.
        const std::size_t first = jobs.files.size();
        if (const std::size_t count =
                appendFiles(*folder, extension, true, std::nullopt, packageSeen, jobs.files))
            jobs.packages.push_back({module->name(), first, count});
    }
    return jobs;
}

} // namespace pelidor
