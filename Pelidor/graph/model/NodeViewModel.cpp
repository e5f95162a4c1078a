/*
 * Makes graph nodes as shared objects, links them into trees and tells whether a node shows or
 * equals another. `addSubNode` ties a node to its parent in both directions; `isVisible` then
 * follows the upward link and looks one level down. JSON covers one node at a time, so a reader of
 * a whole tree has to link the nodes again.
 */
#include "graph/model/NodeViewModel.h"

#include "graph/model/GraphJsonCoding.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>
#include <utility>

namespace pelidor {

NodeViewModelPtr NodeViewModel::create(NodeIdentifier id, double xPosition, double yPosition,
                                       std::int64_t xColumn, std::int64_t yLayer, double width,
                                       double height, std::string title, NodeType type,
                                       std::int64_t hierarchyLevel) {
    // `make_shared` needs a public constructor; the private `Passkey` keeps other code from
    // calling it, so `weak_from_this` in `addSubNode` has an owner to refer to.
    return std::make_shared<NodeViewModel>(Passkey{}, std::move(id), xPosition, yPosition, xColumn,
                                           yLayer, width, height, std::move(title), type,
                                           hierarchyLevel);
}

NodeViewModel::NodeViewModel(Passkey, NodeIdentifier id_, double xPosition_, double yPosition_,
                             std::int64_t xColumn_, std::int64_t yLayer_, double width_,
                             double height_, std::string title_, NodeType type_,
                             std::int64_t hierarchyLevel_)
    : id(std::move(id_))
    , xColumn(xColumn_)
    , yLayer(yLayer_)
    , xPosition(xPosition_)
    , yPosition(yPosition_)
    , width(width_)
    , height(height_)
    , title(std::move(title_))
    , type(type_)
    , hierarchyLevel(hierarchyLevel_) {}

bool NodeViewModel::isVisible() const {
    if (isHidden || isMovedToFramework)
        return false;
    // The recursion climbs to the root, so one closed or hidden ancestor hides everything below
    // it. An expired link counts as having no parent.
    if (const auto parent = parentViewModel.lock()) {
        if (!parent->opened || !parent->isVisible())
            return false;
    }
    // Without this return an entity with no sub-nodes would fail the test below: `any_of` over an
    // empty list is false, which also makes an empty container invisible.
    if (type == NodeType::entity)
        return true;
    // Only the sub-nodes' own flags count: a container whose sub-nodes all moved to a framework
    // stays visible.
    return std::any_of(subNodes.begin(), subNodes.end(),
                       [](const NodeViewModelPtr& node) { return !node->isHidden; });
}

void NodeViewModel::addSubNode(const NodeViewModelPtr& child) {
    subNodes.push_back(child);
    child->parentNodeIdentifier = id;
    // The parent owns the child, so a strong link back would form a cycle that is never freed.
    child->parentViewModel = weak_from_this();
}

ordalis::Result<nlohmann::json, ordalis::JsonError> NodeViewModel::toJson() const {
    return graphjson::catchingEncode([this] { return graphjson::encodeNode(*this, "", 0); });
}

ordalis::Result<NodeViewModelPtr, ordalis::JsonError>
NodeViewModel::fromJson(const nlohmann::json& json, const std::string& codingPath) {
    return graphjson::decodeAt(json, codingPath, [](const ordalis::JsonDecoder& decoder) {
        return graphjson::decodeNode(decoder, 0);
    });
}

namespace {

bool sameSubNodeIds(const NodeViewModel& a, const NodeViewModel& b) {
    // Lists of different length are unequal, and order counts: [A, B] differs from [B, A].
    return std::equal(
        a.subNodes.begin(), a.subNodes.end(), b.subNodes.begin(), b.subNodes.end(),
        [](const NodeViewModelPtr& x, const NodeViewModelPtr& y) { return x->id == y->id; });
}

bool samePadding(const NodeViewModel& a, const NodeViewModel& b) {
    if (!a.additionalLeftPadding || !b.additionalLeftPadding)
        return !a.additionalLeftPadding && !b.additionalLeftPadding;
    // Both are present here, so the contents are compared and not the pointers.
    return *a.additionalLeftPadding == *b.additionalLeftPadding;
}

} // namespace

bool operator==(const NodeViewModel& a, const NodeViewModel& b) {
    return a.id == b.id && a.xPosition == b.xPosition && a.yPosition == b.yPosition &&
           a.xColumn == b.xColumn && a.yLayer == b.yLayer && a.xDiff == b.xDiff &&
           a.yDiff == b.yDiff && a.width == b.width && a.height == b.height &&
           ordalis::canonicalEquals(a.title, b.title) && a.opened == b.opened &&
           a.isHidden == b.isHidden && a.isMovedToFramework == b.isMovedToFramework &&
           a.type == b.type && sameSubNodeIds(a, b) && samePadding(a, b) &&
           a.hierarchyLevel == b.hierarchyLevel && a.parentNodeIdentifier == b.parentNodeIdentifier;
}

bool operator<(const NodeViewModel& a, const NodeViewModel& b) {
    return a.id < b.id;
}

std::size_t NodeViewModelHash::operator()(const NodeViewModel& node) const {
    // Equal nodes have equal ids, so the id suffices; nodes that differ only in other fields
    // collide and equality separates them.
    return NodeIdentifierHash{}(node.id);
}

std::size_t NodeViewModelHash::operator()(const NodeViewModelPtr& node) const {
    return node ? (*this)(*node) : 0;
}

bool NodeViewModelEqual::operator()(const NodeViewModelPtr& a, const NodeViewModelPtr& b) const {
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

} // namespace pelidor
