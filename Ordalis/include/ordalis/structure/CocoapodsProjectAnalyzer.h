#pragma once

#include <ordalis/model/Node.h>
#include <ordalis/structure/StructureAnalyzerError.h>
#include <ordalis/support/Export.h>
#include <ordalis/support/Result.h>

#include <memory>
#include <optional>
#include <string>

namespace ordalis {

class ProjectFileCache;

/// Reads the project that CocoaPods generates ("Pods.xcodeproj"): each native target (one per
/// pod) becomes an external-framework module holding the target's compiled files. It keeps the
/// project it read while the project is unchanged on disk. Used by one thread at a time.
class ORDALIS_EXPORT CocoapodsProjectAnalyzer {
public:
    CocoapodsProjectAnalyzer();
    ~CocoapodsProjectAnalyzer();
    CocoapodsProjectAnalyzer(CocoapodsProjectAnalyzer&&) noexcept;
    CocoapodsProjectAnalyzer& operator=(CocoapodsProjectAnalyzer&&) noexcept;
    /// One module per native target, in target order: the target's name, `externalFramework`
    /// with `path` as passed and `project`, the target's object identifier, and a source-file
    /// leaf per compiled file (name, else path, else ""; its object identifier). Fails with
    /// `projectFileNotReadable(path)` when the project cannot be opened.
    Result<NodeList, StructureAnalyzerError> analyze(const std::string& path) const;

    /// The folder of the pod named `name`: the outermost non-empty path among the ancestors of
    /// the first compiled file whose name ends with "swift", below the folder of `projectPath`,
    /// with ".." resolved. Absent when there is no such target, file or path. Fails with
    /// `projectFileNotReadable(projectPath)` when the project cannot be opened or the target's
    /// files cannot be read.
    Result<std::optional<std::string>, StructureAnalyzerError>
    pathToGroup(const std::string& name, const std::string& projectPath) const;

    /// `path` without ".." components: a path without ".." is returned unchanged; otherwise its
    /// non-empty components are walked, each ".." dropping the component before it (or nothing),
    /// and the rest joined behind a leading "/". "." is kept.
    static std::string resolvingParentReferences(const std::string& path);

private:
    std::unique_ptr<ProjectFileCache> m_projects;
};

} // namespace ordalis
