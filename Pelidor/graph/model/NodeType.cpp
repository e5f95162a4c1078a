/*
 * One table serves both directions between node kinds and their JSON texts, so a new kind needs a
 * row here and a larger table size.
 */
#include "graph/model/NodeType.h"

#include <ordalis/support/RawValueTable.h>

namespace pelidor {

namespace {

constexpr ordalis::RawValueTable<NodeType, 4> rawValues{{{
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
