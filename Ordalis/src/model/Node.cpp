/*
 * Builds and walks a tree in which a node owns a clone of its element, shares ownership of its
 * children and points back to its parent weakly, so links in both directions form no ownership
 * cycle. The factories create nodes under a shared_ptr, which shared_from_this() needs in
 * hierarchyNodes, find and sorted. Comparison and hashing look at names and uuids, with children
 * added where noted.
 */
#include <ordalis/model/Node.h>

#include "model/RecordSupport.h"

#include <ordalis/model/Group.h>
#include <ordalis/model/SourceFile.h>

#include <algorithm>

namespace ordalis {

Node::Node(Passkey, std::unique_ptr<ProjectHierarchyElement> value)
    : m_value(std::move(value)) {}

// Cloning lets callers pass a temporary, as the factories below do, and keeps later changes to the
// argument out of the node.
std::shared_ptr<Node> Node::make(const ProjectHierarchyElement& value) {
    return std::make_shared<Node>(Passkey{}, value.clone());
}

std::shared_ptr<Node> Node::sourceFile(std::string name, std::string uuid) {
    return make(SourceFile(std::move(name), std::move(uuid)));
}

std::shared_ptr<Node> Node::group(std::string name, std::string uuid, NodeList children) {
    auto node = make(Group(std::move(name), std::move(uuid)));
    for (auto& child : children)
        node->add(std::move(child));
    return node;
}

std::shared_ptr<Node> Node::module(std::string name, Module::ModuleType type, std::string uuid,
                                   NodeList children) {
    auto node = make(Module(std::move(name), std::move(type), std::move(uuid)));
    for (auto& child : children)
        node->add(std::move(child));
    return node;
}

void Node::setValue(const ProjectHierarchyElement& value) {
    m_value = value.clone();
}

// Replaces the list without touching the parent links of old or new children; add() is the call
// that sets both sides.
void Node::setChildren(NodeList children) {
    m_children = std::move(children);
}

void Node::setParent(const std::shared_ptr<Node>& parent) {
    m_parent = parent;
}

// The child must not be null. It is not taken out of the list of a parent it already had.
void Node::add(std::shared_ptr<Node> child) {
    child->m_parent = weak_from_this();
    m_children.push_back(std::move(child));
}

// Climbs from this node to the root, then reverses, so the root comes first and this node last.
NodeList Node::hierarchyNodes() const {
    NodeList nodes;
    auto node = std::const_pointer_cast<Node>(shared_from_this());
    // The parent chain of a well-formed tree never repeats; stopping at a repeat keeps a
    // mis-built one from looping forever.
    while (node && std::find(nodes.begin(), nodes.end(), node) == nodes.end()) {
        nodes.push_back(node);
        node = node->parent();
    }
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

// A root "App" holding "Sources" holding "A.swift" gives "App/Sources/A.swift" for the leaf, with
// no leading slash.
std::string Node::hierarchyPath() const {
    std::string path;
    bool first = true;
    for (const auto& node : hierarchyNodes()) {
        if (!first)
            path += '/';
        path += node->value().name();
        first = false;
    }
    return path;
}

// Searches depth first, starting with this node, and returns the first match; a deep match under
// an early child wins over a later direct child.
std::shared_ptr<Node> Node::find(std::string_view name) const {
    if (canonicalEquals(m_value->name(), name))
        return std::const_pointer_cast<Node>(shared_from_this());
    for (const auto& child : m_children) {
        if (auto found = child->find(name))
            return found;
    }
    return nullptr;
}

// Reorders direct children only; grandchildren keep their order.
void Node::sort() {
    std::stable_sort(m_children.begin(), m_children.end(),
                     [](const auto& a, const auto& b) { return *a < *b; });
}

std::shared_ptr<Node> Node::sorted() {
    sort();
    return shared_from_this();
}

// Children are compared pairwise by position, so the same children in another order make the nodes
// unequal. The parent and the kind of element play no part.
bool Node::operator==(const Node& other) const {
    if (m_children.size() != other.m_children.size() ||
        !canonicalEquals(m_value->name(), other.m_value->name()) ||
        !canonicalEquals(m_value->uuid(), other.m_value->uuid()))
        return false;
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (!(*m_children[i] == *other.m_children[i]))
            return false;
    }
    return true;
}

bool Node::operator<(const Node& other) const {
    if (const int order = canonicalCompare(m_value->name(), other.m_value->name()); order != 0)
        return order < 0;
    if (const int order = canonicalCompare(m_value->uuid(), other.m_value->uuid()); order != 0)
        return order < 0;
    return m_children.size() < other.m_children.size();
}

// Children are left out, which keeps equal nodes hashing alike; nodes that differ only in their
// children collide.
std::size_t Node::hash() const {
    Hasher hasher;
    hasher.combineName(m_value->name());
    hasher.combineName(m_value->uuid());
    return hasher.value();
}

} // namespace ordalis
