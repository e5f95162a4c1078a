#pragma once

#include <ordalis/model/Node.h>
#include <ordalis/structure/StructureAnalyzerError.h>
#include <ordalis/support/Export.h>
#include <ordalis/support/FileSystemError.h>
#include <ordalis/support/Result.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ordalis {

/// What a structure reader fails with: its own error, or a file-system error it passes on
/// (listing the Swift-package checkouts of a project).
using StructureFailure = std::variant<StructureAnalyzerError, FileSystemError>;

template <typename T> using StructureResult = Result<T, StructureFailure>;

/// A reader of project structure (a project bundle or a workspace bundle). Synchronous and
/// stateless between calls; one instance may serve any number of calls, from one thread at a
/// time. Paths are passed as given; what is returned belongs to the caller.
class ORDALIS_EXPORT StructureAnalyzer {
public:
    virtual ~StructureAnalyzer() = default;

    /// The extension, without the dot, of the bundles this reader reads.
    virtual std::string supportedFileExtension() const = 0;

    /// The names of the targets of the bundle at `path`.
    virtual StructureResult<std::vector<std::string>> targets(const std::string& path) const = 0;

    /// The absolute folder that holds the sources of the module or group named `name`, in a form
    /// that `FileManager::listFiles` takes unchanged; absent when there is none.
    virtual StructureResult<std::optional<std::string>>
    pathToGroup(const std::string& name, const std::string& projectPath) const = 0;

    /// The absolute paths of the files that the target named `name` compiles (its sources build
    /// phase and synchronized folders), each once, in build order; absent when the bundle has no
    /// target of that name or keeps no list of compiled files (a package or pod: its folder is
    /// listed instead).
    virtual StructureResult<std::optional<std::vector<std::string>>>
    compiledSources(const std::string& name, const std::string& projectPath) const = 0;
    /// The module nodes of target `targetName`: each with its groups and source files below it.
    virtual StructureResult<NodeList> analyze(const std::string& path,
                                              const std::string& targetName) const = 0;
};

} // namespace ordalis
