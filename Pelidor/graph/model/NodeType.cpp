#include "graph/model/NodeType.h"

#include "support/RawValueTable.h"

namespace pelidor {

namespace {

constexpr RawValueTable<NodeType, 4> rawValues{{{
    {NodeType::entity, "entity"},
    {NodeType::sourceFile, "sourceFile"},
    {NodeType::group, "group"},
    {NodeType::module, "module"},
}}};

} // namespace

std::string_view rawValue(NodeType type) {
    return rawValues.rawValue(type);
}

std::optional<NodeType> nodeTypeFromRawValue(std::string_view text) {
    return rawValues.value(text);
}

} // namespace pelidor
