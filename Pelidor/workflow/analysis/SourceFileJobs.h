#pragma once

#include "workflow/analysis/CodeAnalysisError.h"

#include <ordalis/model/Node.h>
#include <ordalis/structure/StructureAnalyzer.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pelidor {

/// One source file to analyse.
struct SourceFileJob {
    std::filesystem::path path;
    /// Of an external package: only its public declarations are read.
    bool external = false;
    /// The name of the project module the file belongs to; none for a package file.
    std::optional<std::string> module;
};

/// The files of one external-package module: `fileCount` jobs from `firstFile` on.
struct PackageFiles {
    std::string moduleName;
    std::size_t firstFile = 0;
    std::size_t fileCount = 0;
};

/// The source files of one analysis, in analysis order: the project files of every module,
/// then the files of each external package with at least one.
struct SourceFileJobs {
    std::vector<SourceFileJob> files;
    std::vector<PackageFiles> packages;
    /// The modules whose folders could not be looked up, in module order.
    std::vector<CodeAnalysisError> folderErrors;

    /// The files of each project module of `structure` (`ordalis::moduleSourceFiles` through
    /// `reader`; null: no project files and no packages), then those below each package's
    /// folder, whose extension is `extension`. A project file of two modules is listed once, at
    /// its first place; so is a file within one package.
    static SourceFileJobs collect(const ordalis::NodeList& structure,
                                  const std::string& projectPath,
                                  const ordalis::StructureAnalyzer* reader,
                                  const std::string& extension);
};

} // namespace pelidor
