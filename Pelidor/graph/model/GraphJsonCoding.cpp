/*
 * Turns graphs, nodes, paddings and edges into JSON and back, throwing a `JsonError` with the path
 * of the bad value. Nodes travel as one flat list: sub-nodes are not written, and reading rebuilds
 * the trees from each node's parent id. Ranges, repeated ids and edge ends are checked both ways,
 * parent links only when read. `decodeGraph` depends on its order: distinct nodes first, then
 * parent links, top-level nodes and edges. Nodes and paddings call each other, since a padding
 * holds a whole trigger node, and a depth count bounds that recursion.
 */
#include "graph/model/GraphJsonCoding.h"

#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace pelidor::graphjson {

using ordalis::JsonDecoder;
using ordalis::JsonError;

namespace {

// Marks a root in the parent table; the largest `size_t` can never be an index into the list.
constexpr std::size_t noParent = std::numeric_limits<std::size_t>::max();

NodeType decodeType(const JsonDecoder& decoder) {
    const std::string text = decoder.string();
    const auto type = nodeTypeFromRawValue(text);
    // The dereference below relies on `fail` throwing rather than returning.
    if (!type)
        decoder.fail(JsonError::Kind::dataCorrupted, "\"" + text + "\" is not a node type");
    return *type;
}

AdditionalPadding::PaddingSide decodeSide(const JsonDecoder& decoder) {
    const std::string text = decoder.string();
    const auto side = paddingSideFromRawValue(text);
    if (!side)
        decoder.fail(JsonError::Kind::dataCorrupted, "\"" + text + "\" is not a padding side");
    return *side;
}

// What both directions refuse in a node, as a key and a message, or none: an opened node is
// drawn around its sub-nodes, so it has a size; levels stay within the nesting of a graph.
std::optional<std::pair<const char*, const char*>> nodeFault(const NodeViewModel& node) {
    // The negated comparison refuses NaN along with zero and negative sizes. A closed node passes
    // with any size here.
    if (node.opened && !(node.width > 0))
        return std::pair("width", "an opened node has no width");
    if (node.opened && !(node.height > 0))
        return std::pair("height", "an opened node has no height");
    // Both ends are accepted. The lower bound is tested first, and the limit is cast so that the
    // comparison stays signed.
    if (node.hierarchyLevel < 0 ||
        node.hierarchyLevel > static_cast<std::int64_t>(GraphViewModel::maxNestingDepth))
        return std::pair("hierarchyLevel", "level outside 0 to 256");
    return std::nullopt;
}

// The first of an edge's four ids that names no node of the list, as its key, or none.
const char* edgeFault(const EdgeViewModel& edge, const std::unordered_set<NodeIdentifier>& nodes) {
    // The order of this table decides which key is reported when several ids are unknown. The keys
    // are string literals, so the returned pointer outlives the table.
    const std::pair<const char*, const NodeIdentifier*> ids[] = {
        {"sourceNodeID", &edge.sourceNodeID},
        {"destinationNodeID", &edge.destinationNodeID},
        {"originalSourceNodeID", &edge.originalSourceNodeID},
        {"originalDestinationNodeID", &edge.originalDestinationNodeID},
    };
    for (const auto& [key, id] : ids) {
        if (!nodes.contains(*id))
            return key;
    }
    return nullptr;
}

// Both directions refuse a second node of one id: parents, edges and every record that names a
// node could not tell the two apart.
std::string repeatedId(const NodeIdentifier& id) {
    return "node id \"" + id.fullPath + "\" is given twice";
}

std::string edgePath(std::size_t index) {
    return "edges[" + std::to_string(index) + "]";
}

// Absent optionals are written as null, never left out.
void encodeOptionalParts(nlohmann::json& object, const NodeViewModel& node, const std::string& path,
                         std::size_t depth) {
    object["parentNodeIdentifier"] = node.parentNodeIdentifier
                                         ? encodeIdentifier(*node.parentNodeIdentifier)
                                         : nlohmann::json(nullptr);
    // The padding is one trigger level further down than its node: a node at depth 0 writes its
    // padding at depth 1.
    object["additionalLeftPadding"] =
        node.additionalLeftPadding
            ? encodePadding(*node.additionalLeftPadding, childPath(path, "additionalLeftPadding"),
                            depth + 1)
            : nlohmann::json(nullptr);
}

} // namespace

// "nodesAsList[2]" with "width" gives "nodesAsList[2].width", while an empty path gives "width"
// without a leading dot.
std::string childPath(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

nlohmann::json finite(double value, const std::string& path, std::string_view key) {
    if (std::isfinite(value))
        return value;
    return ordalis::encodeNumber(value, childPath(path, key));
}

nlohmann::json drawable(double value, const std::string& path, std::string_view key) {
    // The limit itself passes: 1e9 is written, 2e9 is refused with the range message. NaN fails
    // this test too and is sorted out by the next one.
    if (isDrawable(value))
        return value;
    // Infinite and NaN values take the same route as in `finite`, so they get the number encoder's
    // error instead of the range message.
    if (!std::isfinite(value))
        return ordalis::encodeNumber(value, childPath(path, key));
    throw JsonError{JsonError::Kind::invalidValue, childPath(path, key), outsideDrawableRange};
}

double decodeDrawable(const JsonDecoder& decoder) {
    const double value = decoder.number();
    // Uses the same test as `drawable`, so a number that was written is also accepted when read
    // back.
    if (!isDrawable(value))
        decoder.fail(JsonError::Kind::dataCorrupted, outsideDrawableRange);
    return value;
}

void prefixCodingPath(JsonError& error, const std::string& codingPath) {
    if (codingPath.empty())
        return;
    // With "graph" as the prefix, an empty path becomes "graph", "[2].id" becomes "graph[2].id"
    // and "edges[0]" becomes "graph.edges[0]". An index attaches directly; only a key needs the
    // dot.
    if (error.codingPath.empty())
        error.codingPath = codingPath;
    else if (error.codingPath.front() == '[')
        error.codingPath = codingPath + error.codingPath;
    else
        error.codingPath = codingPath + "." + error.codingPath;
}

nlohmann::json encodeIdentifier(const NodeIdentifier& id) {
    nlohmann::json object;
    object["fullPath"] = id.fullPath;
    return object;
}

// Only the shape is checked here; whether the id names a node of the graph is settled in
// `decodeGraph`.
NodeIdentifier decodeIdentifier(const JsonDecoder& decoder) {
    decoder.requireObject();
    return NodeIdentifier{decoder.field("fullPath").string()};
}

// `subNodes` is left out on purpose of the format: the parent id written by `encodeOptionalParts`
// is what carries the tree. `depth` is passed through only for the padding.
nlohmann::json encodeNode(const NodeViewModel& node, const std::string& path, std::size_t depth) {
    nlohmann::json object = nlohmann::json::object();
    object["id"] = encodeIdentifier(node.id);
    object["xPosition"] = drawable(node.xPosition, path, "xPosition");
    object["yPosition"] = drawable(node.yPosition, path, "yPosition");
    object["xColumn"] = node.xColumn;
    object["yLayer"] = node.yLayer;
    object["xDiff"] = drawable(node.xDiff, path, "xDiff");
    object["yDiff"] = drawable(node.yDiff, path, "yDiff");
    object["width"] = drawable(node.width, path, "width");
    object["height"] = drawable(node.height, path, "height");
    object["title"] = node.title;
    object["opened"] = node.opened;
    object["isHidden"] = node.isHidden;
    object["isMovedToFramework"] = node.isMovedToFramework;
    object["type"] = rawValue(node.type);
    encodeOptionalParts(object, node, path, depth);
    object["hierarchyLevel"] = node.hierarchyLevel;
    // Runs after the `drawable` calls, so a number out of range is reported before a missing size
    // or a bad level.
    if (const auto fault = nodeFault(node))
        throw JsonError{JsonError::Kind::invalidValue, childPath(path, fault->first),
                        fault->second};
    return object;
}

NodeViewModelPtr decodeNode(const JsonDecoder& decoder, std::size_t depth) {
    decoder.requireObject();
    // Read one key after the other, so that the first fault in key order is the one reported.
    NodeIdentifier id = decodeIdentifier(decoder.field("id"));
    const double xPosition = decodeDrawable(decoder.field("xPosition"));
    const double yPosition = decodeDrawable(decoder.field("yPosition"));
    const std::int64_t xColumn = decoder.field("xColumn").integer();
    const std::int64_t yLayer = decoder.field("yLayer").integer();
    const double xDiff = decodeDrawable(decoder.field("xDiff"));
    const double yDiff = decodeDrawable(decoder.field("yDiff"));
    const double width = decodeDrawable(decoder.field("width"));
    const double height = decodeDrawable(decoder.field("height"));
    std::string title = decoder.field("title").string();
    const bool opened = decoder.field("opened").boolean();
    const bool isHidden = decoder.field("isHidden").boolean();
    const bool isMovedToFramework = decoder.field("isMovedToFramework").boolean();
    const NodeType type = decodeType(decoder.field("type"));
    std::optional<NodeIdentifier> parentId;
    if (auto parent = decoder.optionalField("parentNodeIdentifier"))
        parentId = decodeIdentifier(*parent);
    // A padding contains a complete node, which may have a padding of its own. Adding one to the
    // depth here lets `decodePadding` stop such a chain.
    std::shared_ptr<AdditionalPadding> padding;
    if (auto field = decoder.optionalField("additionalLeftPadding"))
        padding = decodePadding(*field, depth + 1);
    const std::int64_t hierarchyLevel = decoder.field("hierarchyLevel").integer();

    auto node = NodeViewModel::create(std::move(id), xPosition, yPosition, xColumn, yLayer, width,
                                      height, std::move(title), type, hierarchyLevel);
    // `create` does not take these fields, so they are set one by one. Sub-nodes stay unlinked
    // until `relinkTree` has the whole list.
    node->xDiff = xDiff;
    node->yDiff = yDiff;
    node->opened = opened;
    node->isHidden = isHidden;
    node->isMovedToFramework = isMovedToFramework;
    node->parentNodeIdentifier = std::move(parentId);
    node->additionalLeftPadding = std::move(padding);
    // Needs `opened` to be set already, as the size rules apply to opened nodes only. Going
    // through `field` places the error at the offending key.
    if (const auto fault = nodeFault(*node))
        decoder.field(fault->first).fail(JsonError::Kind::dataCorrupted, fault->second);
    return node;
}

nlohmann::json encodePadding(const AdditionalPadding& padding, const std::string& path,
                             std::size_t depth) {
    // Checked before the trigger is visited. Triggers are held by pointer, so a chain leading back
    // to an earlier node would otherwise recurse without end.
    if (depth > AdditionalPadding::maxTriggerDepth)
        throw JsonError{JsonError::Kind::invalidValue, path,
                        "padding triggers nest deeper than " +
                            std::to_string(AdditionalPadding::maxTriggerDepth)};
    // The trigger is dereferenced below, and the reader requires the key, so a null one is an
    // error rather than a JSON null.
    if (!padding.trigger)
        throw JsonError{JsonError::Kind::invalidValue, childPath(path, "trigger"),
                        "padding without a trigger"};
    nlohmann::json object = nlohmann::json::object();
    object["padding"] = drawable(padding.padding, path, "padding");
    // The depth is passed on unchanged because the caller already added one for this padding. A
    // padding on the trigger itself then gets the next number: 1 for the outer padding, 2 for the
    // inner one.
    object["trigger"] = encodeNode(*padding.trigger, childPath(path, "trigger"), depth);
    object["side"] = rawValue(padding.side);
    return object;
}

std::shared_ptr<AdditionalPadding> decodePadding(const JsonDecoder& decoder, std::size_t depth) {
    // Testing before any key is read keeps a deeply nested document from driving the recursion
    // past the limit.
    if (depth > AdditionalPadding::maxTriggerDepth)
        decoder.fail(JsonError::Kind::dataCorrupted,
                     "padding triggers nest deeper than " +
                         std::to_string(AdditionalPadding::maxTriggerDepth));
    decoder.requireObject();
    const double padding = decodeDrawable(decoder.field("padding"));
    NodeViewModelPtr trigger = decodeNode(decoder.field("trigger"), depth);
    const auto side = decodeSide(decoder.field("side"));
    return std::make_shared<AdditionalPadding>(padding, std::move(trigger), side);
}

nlohmann::json encodeEdge(const EdgeViewModel& edge) {
    nlohmann::json object;
    object["sourceNodeID"] = encodeIdentifier(edge.sourceNodeID);
    object["destinationNodeID"] = encodeIdentifier(edge.destinationNodeID);
    object["originalSourceNodeID"] = encodeIdentifier(edge.originalSourceNodeID);
    object["originalDestinationNodeID"] = encodeIdentifier(edge.originalDestinationNodeID);
    return object;
}

// Accepts ids that name no node, since a lone edge has no list to compare with. `decodeGraph`
// makes that check for the edges of a graph.
EdgeViewModel decodeEdge(const JsonDecoder& decoder) {
    decoder.requireObject();
    EdgeViewModel edge;
    edge.sourceNodeID = decodeIdentifier(decoder.field("sourceNodeID"));
    edge.destinationNodeID = decodeIdentifier(decoder.field("destinationNodeID"));
    edge.originalSourceNodeID = decodeIdentifier(decoder.field("originalSourceNodeID"));
    edge.originalDestinationNodeID = decodeIdentifier(decoder.field("originalDestinationNodeID"));
    return edge;
}

namespace {

std::string nodePath(std::size_t index) {
    return "nodesAsList[" + std::to_string(index) + "]";
}

// For each node the index of its parent in `flat` (ids are distinct by now), or `noParent`. An
// entity cannot hold sub-nodes.
std::vector<std::size_t> resolveParents(const std::vector<NodeViewModelPtr>& flat) {
    // The table is filled completely before any lookup, because a parent may stand after its
    // sub-nodes in the list.
    std::unordered_map<NodeIdentifier, std::size_t> table;
    table.reserve(flat.size());
    for (std::size_t i = 0; i < flat.size(); ++i)
        table.insert_or_assign(flat[i]->id, i);
    std::vector<std::size_t> parents(flat.size(), noParent);
    for (std::size_t i = 0; i < flat.size(); ++i) {
        if (!flat[i]->parentNodeIdentifier)
            continue;
        const auto found = table.find(*flat[i]->parentNodeIdentifier);
        // A parent id that is not in the list is no error: the entry stays `noParent` and the node
        // is treated as a root when linking.
        if (found == table.end())
            continue;
        if (flat[found->second]->type == NodeType::entity)
            throw JsonError{JsonError::Kind::dataCorrupted, nodePath(i) + ".parentNodeIdentifier",
                            "parent \"" + flat[found->second]->id.fullPath +
                                "\" is an entity node"};
        parents[i] = found->second;
    }
    return parents;
}

// Refuses parent links that run in a circle or nest deeper than the limit. Each node is walked
// once: a walk climbs until it meets a root or a node whose depth is known.
void checkParentChains(const std::vector<std::size_t>& parents) {
    // `onWalk` marks nodes of the current climb and `done` those whose depth is final. Every
    // finished climb turns its nodes to `done`, so `onWalk` never remains from an earlier start.
    enum class State : unsigned char { unseen, onWalk, done };
    std::vector<State> state(parents.size(), State::unseen);
    std::vector<std::size_t> depth(parents.size(), 0);
    std::vector<std::size_t> walk;
    for (std::size_t start = 0; start < parents.size(); ++start) {
        walk.clear();
        std::size_t i = start;
        // Climbs in a loop instead of recursing, so a long chain of parents cannot exhaust the
        // call stack before the limit is tested.
        while (i != noParent && state[i] == State::unseen) {
            state[i] = State::onWalk;
            walk.push_back(i);
            i = parents[i];
        }
        // Meeting a node of the same climb means the links lead back to it. With parents 0 to 1
        // and 1 to 0, the climb from 0 visits both and stops at 0 again. A node that is its own
        // parent is caught the same way.
        if (i != noParent && state[i] == State::onWalk)
            throw JsonError{JsonError::Kind::dataCorrupted, nodePath(i) + ".parentNodeIdentifier",
                            "parent links form a cycle"};
        // A root has level 1. If the climb stopped below a node of known depth 3, the topmost node
        // walked gets 4. If the start was already done, the walk is empty and nothing happens.
        std::size_t level = i == noParent ? 1 : depth[i] + 1;
        // Backwards, because the climb stored the start first and its highest ancestor last, while
        // levels grow downwards.
        for (auto it = walk.rbegin(); it != walk.rend(); ++it, ++level) {
            if (level > GraphViewModel::maxNestingDepth)
                throw JsonError{JsonError::Kind::dataCorrupted, nodePath(*it),
                                "nodes nest deeper than " +
                                    std::to_string(GraphViewModel::maxNestingDepth) + " levels"};
            depth[*it] = level;
            state[*it] = State::done;
        }
    }
}

// Rebuilds the trees in list order, so that sub-nodes keep the order of the flat list.
void relinkTree(const std::vector<NodeViewModelPtr>& flat) {
    // Both checks finish before the first link is made. Linking a circle would give trees that
    // `GraphViewModel`'s recursive flattening could never finish.
    const std::vector<std::size_t> parents = resolveParents(flat);
    checkParentChains(parents);
    for (std::size_t i = 0; i < flat.size(); ++i) {
        if (parents[i] != noParent)
            flat[parents[i]]->addSubNode(flat[i]);
    }
}

} // namespace

// Writes the ids of the top-level nodes, the flat node list and the edges. Nodes come before edges
// because the edge check needs the complete set of listed ids.
nlohmann::json encodeGraph(const GraphViewModel& graph) {
    nlohmann::json ids = nlohmann::json::array();
    for (const auto& node : graph.nodes)
        ids.push_back(encodeIdentifier(node->id));
    nlohmann::json nodes = nlohmann::json::array();
    nodes.get_ref<nlohmann::json::array_t&>().reserve(graph.nodesAsList.size());
    std::unordered_set<NodeIdentifier> listed;
    listed.reserve(graph.nodesAsList.size());
    for (std::size_t i = 0; i < graph.nodesAsList.size(); ++i) {
        const NodeViewModel& node = *graph.nodesAsList[i];
        nodes.push_back(encodeNode(node, nodePath(i), 0));
        // `insert` reports false for an id already present, so the error points at the second of
        // the two nodes.
        if (!listed.insert(node.id).second)
            throw JsonError{JsonError::Kind::invalidValue, nodePath(i) + ".id",
                            repeatedId(node.id)};
    }
    nlohmann::json edges = nlohmann::json::array();
    edges.get_ref<nlohmann::json::array_t&>().reserve(graph.edges.size());
    for (std::size_t i = 0; i < graph.edges.size(); ++i) {
        // An edge may name any node of `nodesAsList`, not just a top-level one. An unknown source
        // in the third edge is reported at "edges[2].sourceNodeID".
        if (const char* key = edgeFault(graph.edges[i], listed))
            throw JsonError{JsonError::Kind::invalidValue, childPath(edgePath(i), key),
                            "names no node"};
        edges.push_back(encodeEdge(graph.edges[i]));
    }
    nlohmann::json object = nlohmann::json::object();
    object["nodeIdentifier"] = std::move(ids);
    object["nodesAsList"] = std::move(nodes);
    object["edges"] = std::move(edges);
    return object;
}

GraphViewModel decodeGraph(const JsonDecoder& decoder) {
    decoder.requireObject();
    // Only marks which nodes are top-level. As a set it loses the order of the JSON array, and an
    // id repeated there counts once.
    std::unordered_set<NodeIdentifier> ids;
    for (const auto& item : decoder.field("nodeIdentifier").array())
        ids.insert(decodeIdentifier(item));
    GraphViewModel graph;
    std::unordered_set<NodeIdentifier> nodes;
    for (const auto& item : decoder.field("nodesAsList").array()) {
        graph.nodesAsList.push_back(decodeNode(item, 0));
        // Must precede `relinkTree`: its table keeps one index per id, so with a repeated id the
        // sub-nodes would all go to the later node.
        if (!nodes.insert(graph.nodesAsList.back()->id).second)
            item.field("id").fail(JsonError::Kind::dataCorrupted,
                                  repeatedId(graph.nodesAsList.back()->id));
    }
    relinkTree(graph.nodesAsList);
    // Top-level nodes therefore follow the order of `nodesAsList`, and an id that matches no
    // listed node adds nothing. Both lists share the same node objects, so the links made above
    // are seen through either.
    for (const auto& node : graph.nodesAsList) {
        if (ids.contains(node->id))
            graph.nodes.push_back(node);
    }
    for (const auto& item : decoder.field("edges").array()) {
        graph.edges.push_back(decodeEdge(item));
        // The edge is already appended when it is tested, but a failure throws and the local graph
        // is discarded with it.
        if (const char* key = edgeFault(graph.edges.back(), nodes))
            item.field(key).fail(JsonError::Kind::dataCorrupted, "names no node");
    }
    return graph;
}

} // namespace pelidor::graphjson
