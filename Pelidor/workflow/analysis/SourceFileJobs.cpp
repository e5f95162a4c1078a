/*
 * Lists the source files to analyse in two passes over the top-level nodes: first those that are
 * not external packages, then the packages. All files go into one vector, and each package is
 * recorded as a range in it, so the order of appending matters. A failed folder lookup never ends
 * the collection: it is noted for a project module and skipped for a package.
 */
#include "workflow/analysis/SourceFileJobs.h"

#include <ordalis/model/Module.h>
#include <ordalis/structure/ModuleSourceFiles.h>
#include <ordalis/support/PathComponents.h>

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <utility>
#include <variant>

namespace pelidor {

namespace {

using ModuleKind = ordalis::Module::ModuleType::Case;

// Returns the module itself, not just a yes, because the package pass needs its name.
const ordalis::Module* externalModule(const ordalis::Node& node) {
    const auto* module = node.valueAs<ordalis::Module>();
    return module != nullptr && module->type().kind == ModuleKind::externalFramework ? module
                                                                                     : nullptr;
}

std::string failureText(const ordalis::StructureFailure& failure) {
    if (const auto* error = std::get_if<ordalis::StructureAnalyzerError>(&failure))
        return "project file not readable: " + error->path;
    // With the analyzer error ruled out above, the file system error is the alternative left;
    // `std::get` would throw on any other.
    return std::get<ordalis::FileSystemError>(failure).localizedDescription();
}

// Appends the files of `files` with `extension` that `seen` does not hold yet. Paths are
// compared in their lexically normal form, so "a/./b.swift" and "a/b.swift" are one file.
std::size_t appendFiles(std::vector<std::filesystem::path> files, const std::string& extension,
                        bool external, const std::optional<std::string>& module,
                        std::unordered_set<std::string>& seen, std::vector<SourceFileJob>& jobs) {
    std::size_t added = 0;
    for (auto& file : files) {
        // The extension is tested first, so `seen` holds only files that were taken. Only the key
        // is normalised; the job keeps the path as it was given.
        if (ordalis::pathExtension(file.native()) != extension ||
            !seen.insert(file.lexically_normal().native()).second)
            continue;
        jobs.push_back({std::move(file), external, module});
        ++added;
    }
    return added;
}

} // namespace

SourceFileJobs SourceFileJobs::collect(const ordalis::NodeList& structure,
                                       const std::string& projectPath,
                                       const ordalis::StructureAnalyzer* reader,
                                       const std::string& extension) {
    SourceFileJobs jobs;
    if (reader == nullptr)
        return jobs;
    // Shared by all project modules: a file in two modules becomes one job, under the name of the
    // module that comes first.
    std::unordered_set<std::string> seen;
    for (const auto& node : structure) {
        if (externalModule(*node) != nullptr)
            continue;
        auto files = ordalis::moduleSourceFiles(*node, projectPath, *reader);
        if (!files.ok()) {
            jobs.folderErrors.emplace_back(
                ModuleFolderError{node->value().name(), failureText(files.error())});
            continue;
        }
        appendFiles(std::move(files).value(), extension, false, node->value().name(), seen,
                    jobs.files);
    }
    // A second pass keeps package files behind all project files, wherever the packages stand in
    // the structure.
    for (const auto& node : structure) {
        const auto* module = externalModule(*node);
        if (module == nullptr)
            continue;
        auto files = ordalis::moduleSourceFiles(*node, projectPath, *reader);
        if (!files.ok())
            continue;
        // A new set for each package, so a file already listed for the project or for another
        // package is listed again here.
        std::unordered_set<std::string> packageSeen;
        const std::size_t first = jobs.files.size();
        // With 12 jobs so far and 3 files added, the range is first 12, count 3. Later code must
        // only append, or the ranges would point at the wrong jobs. A package with no matching
        // file gets no range.
        if (const std::size_t count = appendFiles(std::move(files).value(), extension, true,
                                                  std::nullopt, packageSeen, jobs.files))
            jobs.packages.push_back({module->name(), first, count});
    }
    return jobs;
}

} // namespace pelidor
