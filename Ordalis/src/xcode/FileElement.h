#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ordalis::xcode {

struct Target;

/// The files a synchronized folder leaves out of one target's membership: paths relative to
/// the folder, each naming a file or a folder (which leaves out everything below it).
struct MembershipExceptions {
    const Target* target = nullptr;
    std::vector<std::string> paths;
};

/// One element of a project's group tree: a group of any kind, a file reference, or an item
/// found on disk below a synchronized folder. Elements belong to their `ProjectFile`; the
/// pointers here borrow from it.
struct FileElement {
    enum class Kind {
        fileReference,
        referenceProxy,
        group,
        variantGroup,
        versionGroup,
        synchronizedRootGroup, ///< a folder whose contents come from disk
        synchronizedFolder,    ///< a folder on disk below a synchronized root group
        synchronizedFile,      ///< a file on disk below a synchronized root group
    };

    Kind kind = Kind::fileReference;
    /// The object identifier; empty for items found on disk, which have none.
    std::string id;
    std::optional<std::string> name;
    /// As written in the project file: relative to `sourceTree`. Items found on disk have their
    /// own file name here, so that their paths chain like those of ordinary groups.
    std::optional<std::string> path;
    std::string sourceTree;
    /// The group that lists this element, computed from the groups' children; null for the main
    /// group and for elements no group lists.
    const FileElement* parent = nullptr;
    std::vector<const FileElement*> children;

    /// For items on disk: their synchronized root group, and their path relative to it.
    const FileElement* synchronizedRoot = nullptr;
    std::string relativePath;
    /// For a synchronized root group: the per-target exceptions.
    std::vector<MembershipExceptions> exceptions;

    /// The name, else the path, else "".
    const std::string& displayName() const {
        static const std::string none;
        return name ? *name : path ? *path : none;
    }

    /// Whether this is a group of any kind (a synchronized folder counts).
    bool isGroup() const {
        return kind != Kind::fileReference && kind != Kind::referenceProxy &&
               kind != Kind::synchronizedFile;
    }

    /// Whether the element lies below a synchronized folder whose exceptions leave it out of
    /// `target`.
    bool isExcluded(const Target& target) const;
};

/// The element's own path followed by the path of each enclosing group up to the outermost one,
/// the empty string standing for a missing path.
std::vector<std::string> ancestorPaths(const FileElement& element);

} // namespace ordalis::xcode
