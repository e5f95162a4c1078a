#pragma once

#include "workflow/analysis/AnalysisResult.h"

#include <ordalis/model/Node.h>
#include <ordalis/structure/StructureAnalyzer.h>
#include <ordalis/support/Subject.h>

#include <string>
#include <vector>

namespace pelidor {

/// The application's bridge to Ordalis: picks the structure reader for a project path, lists
/// targets, reads a target's modules and analyses their source files. Every call runs to
/// completion before it returns. One service serves one run at a time.
class AnalysisService {
public:
    virtual ~AnalysisService() = default;

    /// The project-file extensions, without the dot, that the service opens, in reader order.
    virtual std::vector<std::string> allowedFileTypes() const = 0;

    /// The path of each source file just before it is analysed: each path once, in file order
    /// (project files, then package files). Values may arrive on worker threads, one at a time,
    /// never from two threads at once. Subscribe or cancel only while no analysis runs.
    virtual ordalis::Subject<std::string>& currentFilepath() = 0;

    /// The target names of the project at `path`; [] when no reader fits or on any error.
    virtual std::vector<std::string> targets(const std::string& path) const = 0;

    /// The module nodes of `target` in the project at `path`; [] without error when no reader
    /// fits the path's extension (exact, case-sensitive). The reader's error is passed on
    /// unchanged.
    virtual ordalis::StructureResult<ordalis::NodeList>
    projectStructure(const std::string& path, const std::string& target) const = 0;

    /// Analyses the Swift files of every module of `structure` (read from the project at `path`)
    /// and the public declarations of its external packages. Never fails: a module whose folders
    /// cannot be looked up is skipped with a `ModuleFolderError`.
    virtual AnalysisResult analyzeDependencies(const ordalis::NodeList& structure,
                                               const std::string& path) = 0;
};

} // namespace pelidor
