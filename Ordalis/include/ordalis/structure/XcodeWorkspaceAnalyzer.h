#pragma once

#include <ordalis/structure/CocoapodsProjectAnalyzer.h>
#include <ordalis/structure/StructureAnalyzer.h>
#include <ordalis/structure/XcodeProjectAnalyzer.h>
#include <ordalis/support/Export.h>

namespace ordalis {

/// The structure reader of Xcode workspace bundles (".xcworkspace"): answers by asking the
/// workspace's projects in turn, ordinary ones through an `XcodeProjectAnalyzer` and CocoaPods
/// projects (paths containing "Pods.xcodeproj") through a `CocoapodsProjectAnalyzer`. A
/// workspace that cannot be opened fails with `projectFileNotReadable` and the workspace path.
class ORDALIS_EXPORT XcodeWorkspaceAnalyzer final : public StructureAnalyzer {
public:
    XcodeWorkspaceAnalyzer();
    /// Package checkouts are looked up through `fileManager`, which must outlive the analyzer.
    explicit XcodeWorkspaceAnalyzer(FileManagerProtocol& fileManager);

    /// "xcworkspace".
    std::string supportedFileExtension() const override;

    /// The target names of all projects, in workspace order; projects that cannot be opened are
    /// skipped.
    StructureResult<std::vector<std::string>> targets(const std::string& path) const override;

    /// The folder for `name`: every project is asked, in order, and the first error ends the
    /// call. The first answer of a project that has a native target named `name` wins (CocoaPods
    /// projects answer only for their own targets), else the first answer of any project. A
    /// `projectPath` that is itself a CocoaPods project is asked directly.
    StructureResult<std::optional<std::string>>
    pathToGroup(const std::string& name, const std::string& projectPath) const override;

    /// The answer of the first project that has a native target `name`; absent when none has
    /// (a pod's files are listed from its folder).
    StructureResult<std::optional<std::vector<std::string>>>
    compiledSources(const std::string& name, const std::string& projectPath) const override;

    /// The modules of every project for `targetName`, in workspace order. The first error ends
    /// the call.
    StructureResult<NodeList> analyze(const std::string& path,
                                      const std::string& targetName) const override;

    /// The projects of the workspace at `path`: the project references (locations ending in
    /// ".xcodeproj") at any depth of its groups, resolved by location kind: "group:" against the
    /// enclosing group (the workspace's folder at the top), "container:" and "self:" against the
    /// workspace's folder, "absolute:" as written. Other elements and kinds are skipped. Each
    /// path is given once, with "." and ".." resolved and repeated "/" and a final "/" dropped.
    StructureResult<std::vector<std::string>> projectPaths(const std::string& path) const;

    /// The modules of one project for `targetName`: all pods for a CocoaPods project; otherwise
    /// those of `XcodeProjectAnalyzer::analyze` when the project has a native target of that
    /// name, else none.
    StructureResult<NodeList> analyzeProject(const std::string& path,
                                             const std::string& targetName) const;

private:
    bool hasNativeTarget(const std::string& projectPath, const std::string& name) const;

    XcodeProjectAnalyzer m_projectAnalyzer;
    CocoapodsProjectAnalyzer m_cocoapodsAnalyzer;
};

} // namespace ordalis
