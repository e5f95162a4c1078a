#pragma once

#include "xcode/FileElement.h"
#include "xcode/ProjectFileError.h"
#include "xcode/Target.h"

#include <ordalis/support/FileManager.h>
#include <ordalis/support/Result.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace ordalis::xcode {

/// Limits that keep a hostile project file from exhausting the stack, the disk walk or memory.
inline constexpr std::size_t maximumGroupDepth = 256;
/// The longest name or path of a group or file and the longest target name, in bytes.
inline constexpr std::size_t maximumNameBytes = 4096;
inline constexpr std::size_t maximumSynchronizedItems = FileManager::maximumListedItems;

/// A decoded `project.pbxproj`: its targets, build phases and group tree. Elements, targets and
/// phases are owned here and keep their addresses when the project file is moved, so object
/// identity is pointer identity. Read-only after opening; not synchronised.
///
/// The group tree is checked when the file is opened: every child a group lists exists and is a
/// file element, no group is listed twice (which rules out cycles and exponential sharing) and
/// groups nest at most `maximumGroupDepth` deep. Synchronized root groups get, as children, the
/// items on disk below their folder: folders and files in name order, hidden items and
/// directory symlinks not entered, package folders (such as ".xcassets") as files.
class ProjectFile {
public:
    /// Opens the bundle at `bundlePath` (the ".xcodeproj" folder) and reads its project.pbxproj.
    static Result<ProjectFile, ProjectFileError> open(const std::filesystem::path& bundlePath);

    /// Decodes project-file text; synchronized folders are resolved against `projectFolder`
    /// (the folder that holds the bundle).
    static Result<ProjectFile, ProjectFileError> decode(std::string_view text,
                                                        const std::filesystem::path& projectFolder);

    /// Whether the project file and the folders its synchronized groups were read from look as
    /// they did then, so that this decoded project still stands for them.
    bool isUnchangedOnDisk() const;

    ProjectFile(ProjectFile&&) noexcept;
    ProjectFile& operator=(ProjectFile&&) noexcept;
    ~ProjectFile();

    /// The native targets, in the order of the project's `targets` list.
    std::vector<const Target*> nativeTargets() const;

    /// The first native target named `name` (canonical equality), or null.
    const Target* nativeTarget(std::string_view name) const;

    /// The targets of any kind named `name` (canonical equality), in the order of the `targets`
    /// list.
    std::vector<const Target*> targets(std::string_view name) const;

    /// The target's first sources build phase, or null when it has none. Fails when one of the
    /// target's build-phase references names no build phase.
    Result<const BuildPhase*, ProjectFileError> sourcesBuildPhase(const Target& target) const;

    /// The files the target compiles: the file elements of its sources build phase in phase
    /// order (entries without one skipped), then the Swift files of its synchronized folders in
    /// tree order, minus those its exceptions leave out. Fails as `sourcesBuildPhase` does.
    Result<std::vector<const FileElement*>, ProjectFileError>
    sourceFiles(const Target& target) const;

    /// Every group of the project at any depth: the main group's tree in pre-order, then the
    /// trees of groups that no group lists, in file order.
    const std::vector<const FileElement*>& groups() const;

    const FileElement& mainGroup() const;

private:
    friend class ProjectFileDecoder;
    struct Storage;

    explicit ProjectFile(std::unique_ptr<Storage> storage);

    std::unique_ptr<Storage> m_storage;
};

} // namespace ordalis::xcode
