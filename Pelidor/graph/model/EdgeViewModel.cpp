/*
 * Passes an edge's JSON form to and from the shared graph coders and folds its four ids into one
 * hash.
 */
#include "graph/model/EdgeViewModel.h"

#include "graph/model/GraphJsonCoding.h"

namespace pelidor {

nlohmann::json EdgeViewModel::toJson() const {
    return graphjson::encodeEdge(*this);
}

ordalis::Result<EdgeViewModel, ordalis::JsonError>
EdgeViewModel::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return graphjson::decodeAt(json, codingPath, graphjson::decodeEdge);
}

std::size_t EdgeViewModelHash::operator()(const EdgeViewModel& edge) const {
    std::size_t seed = 0;
    // The shifted seed makes each step depend on the ids before it, so swapping source and
    // destination normally changes the hash.
    for (const NodeIdentifier* id : {&edge.sourceNodeID, &edge.destinationNodeID,
                                     &edge.originalSourceNodeID, &edge.originalDestinationNodeID})
        seed ^= NodeIdentifierHash{}(*id) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}

} // namespace pelidor
