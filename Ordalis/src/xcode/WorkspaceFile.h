#pragma once

#include "xcode/ProjectFileError.h"

#include <ordalis/support/Result.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ordalis::xcode {

/// How deeply workspace groups may nest before the file counts as hostile.
inline constexpr std::size_t maximumWorkspaceDepth = 256;

/// One element of a workspace: a file reference or a group, with its location split at the
/// first ':' into the kind ("group", "container", "self", "absolute", ...; empty when the
/// location has no kind) and the path part, both as written.
struct WorkspaceElement {
    enum class Kind { fileReference, group };

    Kind kind = Kind::fileReference;
    bool hasLocation = false;
    std::string locationKind;
    std::string location;
    /// The elements of a group, in order.
    std::vector<WorkspaceElement> children;
};

/// The decoded `contents.xcworkspacedata` of a workspace bundle. The XML is read with pugixml,
/// which knows no document type definitions, so no entity is ever loaded from outside. Elements
/// other than `FileRef` and `Group` are ignored.
class WorkspaceFile {
public:
    /// Reads `<bundlePath>/contents.xcworkspacedata`.
    static Result<WorkspaceFile, ProjectFileError> open(const std::filesystem::path& bundlePath);

    /// Decodes workspace XML. Fails when it is no well-formed XML with a `Workspace` root or
    /// when groups nest deeper than `maximumWorkspaceDepth`.
    static Result<WorkspaceFile, ProjectFileError> decode(std::string_view xml);

    /// The top-level elements, in order.
    const std::vector<WorkspaceElement>& elements() const { return m_elements; }

private:
    std::vector<WorkspaceElement> m_elements;
};

} // namespace ordalis::xcode
