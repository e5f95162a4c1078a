/*
 * Reads a workspace bundle's XML into a tree of elements that own their text. Control runs from
 * open(), which loads the file under a size limit, to decode(), which parses the buffer, finds the
 * root and lets appendElements() walk it recursively. Parse errors, a missing root and excess
 * depth come back as error results.
 */
#include "xcode/WorkspaceFile.h"

#include <ordalis/support/DecodeGuard.h>

#include "xcode/BundleFile.h"

#include <pugixml.hpp>

#include <string_view>
#include <string>

namespace ordalis::xcode {

namespace {

constexpr std::uintmax_t maximumWorkspaceFileSize = 64u * 1024u * 1024u;

// Appends the `FileRef` and `Group` children of `node`; false when groups nest too deeply.
bool appendElements(const pugi::xml_node& node, std::vector<WorkspaceElement>& elements,
                    std::size_t depth) {
    // Checked on entry, which bounds the recursion. The root's children are read at depth 1 and
    // those of a top-level group at depth 2.
    if (depth > maximumWorkspaceDepth)
        return false;
    for (const pugi::xml_node& child : node.children()) {
        const std::string_view tag = child.name();
        if (tag != "FileRef" && tag != "Group")
            continue;
        // This reference stays valid through the recursion below, which grows only the element's
        // own children and not the vector that holds it.
        WorkspaceElement& element = elements.emplace_back();
        element.kind =
            tag == "Group" ? WorkspaceElement::Kind::group : WorkspaceElement::Kind::fileReference;
        const pugi::xml_attribute location = child.attribute("location");
        // In pugixml, empty() on an attribute tests for a missing attribute, not for empty text,
        // so location="" still counts as a location.
        element.hasLocation = !location.empty();
        const std::string_view text = location.value();
        // Only the first colon splits: "group:a:b" gives kind "group" and path "a:b", while "a/b"
        // leaves the kind empty.
        const std::size_t colon = text.find(':');
        if (colon != std::string_view::npos) {
            element.locationKind = text.substr(0, colon);
            element.location = text.substr(colon + 1);
        } else {
            element.location = text;
        }
        if (element.kind == WorkspaceElement::Kind::group &&
            !appendElements(child, element.children, depth + 1))
            return false;
    }
    return true;
}

} // namespace

Result<WorkspaceFile, ProjectFileError>
WorkspaceFile::open(const std::filesystem::path& bundlePath) {
    auto text = readBundleFile(bundlePath, "contents.xcworkspacedata", maximumWorkspaceFileSize);
    if (!text.ok())
        return std::move(text).error();
    return decode(text.value());
}

Result<WorkspaceFile, ProjectFileError> WorkspaceFile::decode(std::string_view xml) {
    return guardedDecode(
        [&]() -> Result<WorkspaceFile, ProjectFileError> {
            pugi::xml_document document;
            const pugi::xml_parse_result parsed =
                document.load_buffer(xml.data(), xml.size(), pugi::parse_default);
            if (!parsed)
                return ProjectFileError{std::string("the workspace contents are not XML (") +
                                        parsed.description() + " at byte " +
                                        std::to_string(parsed.offset) + ")"};
            const pugi::xml_node root = document.child("Workspace");
            if (!root)
                return ProjectFileError{"the workspace contents have no Workspace element"};
            WorkspaceFile workspace;
            // On failure the partly filled workspace is dropped with the early return, so callers
            // get no truncated tree.
            if (!appendElements(root, workspace.m_elements, 1))
                return ProjectFileError{"workspace groups nest too deeply"};
            return workspace;
        },
        [](DecodeFault fault, std::string_view what) -> Result<WorkspaceFile, ProjectFileError> {
            if (fault == DecodeFault::outOfMemory)
                return ProjectFileError{"not enough memory to read the workspace contents"};
            return ProjectFileError{"cannot read the workspace contents: " + std::string(what)};
        });
}

} // namespace ordalis::xcode
