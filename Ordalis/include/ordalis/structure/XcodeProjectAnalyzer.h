#pragma once

#include <ordalis/structure/SPMFrameworksAnalyzer.h>
#include <ordalis/structure/SPMPackageAnalyzer.h>
#include <ordalis/structure/StructureAnalyzer.h>
#include <ordalis/support/Export.h>
#include <ordalis/support/FileManagerProtocol.h>

#include <memory>

namespace ordalis {

class ProjectFileCache;

namespace xcode {
struct FileElement;
struct Target;
} // namespace xcode

/// The structure reader of Xcode project bundles (".xcodeproj"). A project is read once and
/// reused while its project file and the folders of its synchronized groups are unchanged on
/// disk, so one analysis run reads it once; a project that cannot be opened, for any reason,
/// fails with `projectFileNotReadable` carrying the path as passed, and reports its reason as one
/// diagnostic line (`reportDiagnostic`). Used by one thread at a time.
class ORDALIS_EXPORT XcodeProjectAnalyzer final : public StructureAnalyzer {
public:
    /// Package checkouts are looked up on the real file system.
    XcodeProjectAnalyzer();
    /// Package checkouts are looked up through `fileManager`, which must outlive the analyzer.
    explicit XcodeProjectAnalyzer(FileManagerProtocol& fileManager);
    ~XcodeProjectAnalyzer() override;
    XcodeProjectAnalyzer(const XcodeProjectAnalyzer&) = delete;
    XcodeProjectAnalyzer& operator=(const XcodeProjectAnalyzer&) = delete;

    /// "xcodeproj".
    std::string supportedFileExtension() const override;

    /// The names of the native targets, in the order of the project's target list.
    StructureResult<std::vector<std::string>> targets(const std::string& path) const override;

    /// For a Swift package project, the folder of its sources group whatever `name` is;
    /// otherwise the folder of the first group whose name or path is `name`: the bundle's folder,
    /// "/", and the paths of the group and its ancestors, root first, joined with "/".
    StructureResult<std::optional<std::string>>
    pathToGroup(const std::string& name, const std::string& projectPath) const override;

    /// The compiled files of the first target named `name`, each joined to the bundle's folder
    /// like a group's folder (a Swift package project's targets too: their files are known);
    /// absent for an unknown target. A target whose build phases cannot be read compiles
    /// nothing.
    StructureResult<std::optional<std::vector<std::string>>>
    compiledSources(const std::string& name, const std::string& projectPath) const override;

    /// The module of `targetName` (`analyzed`), then one `dependent` module per target it depends
    /// on, in order, then the package checkouts. Below each target module hang the nodes of the
    /// outermost named groups that hold its compiled files. An unknown target gives an analyzed
    /// module with uuid "" and no children. Errors of listing the checkouts are passed on.
    StructureResult<NodeList> analyze(const std::string& path,
                                      const std::string& targetName) const override;

    /// The node of `group` with everything below it: groups as group nodes, other elements as
    /// source-file leaves, named by name, else path, else "", with their object identifiers.
    /// Items of synchronized folders that `target` (when given) leaves out are skipped.
    static std::shared_ptr<Node> groupNode(const xcode::FileElement& group,
                                           const xcode::Target* target = nullptr);

private:
    SPMPackageAnalyzer m_spmPackageAnalyzer;
    SPMFrameworksAnalyzer m_spmFrameworksAnalyzer;
    std::unique_ptr<ProjectFileCache> m_projects;
};

} // namespace ordalis
