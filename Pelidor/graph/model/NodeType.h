#pragma once

#include <optional>
#include <string_view>

namespace pelidor {

/// The kind of a graph node. The raw value (the case name) is also its JSON form.
enum class NodeType { entity, sourceFile, group, module };

/// "entity", "sourceFile", "group" or "module".
std::string_view rawValue(NodeType type);

/// The case whose raw value is `text` (exact, case-sensitive), or nothing.
std::optional<NodeType> nodeTypeFromRawValue(std::string_view text);

} // namespace pelidor
