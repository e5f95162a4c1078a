#pragma once

#include <ordalis/model/Module.h>
#include <ordalis/model/ProjectHierarchyElement.h>
#include <ordalis/support/Export.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ordalis {

class Node;

/// A list of shared hierarchy nodes (the top-level modules, or a node's children).
using NodeList = std::vector<std::shared_ptr<Node>>;

/// A node of the project hierarchy: modules at the top, groups below, source files as leaves.
/// A shared object, always held by `std::shared_ptr` (made only by `make` and the factories).
/// Children are held strongly, the parent weakly: a node whose parent is no longer held anywhere
/// reads as a root. The tree must stay acyclic (never add a node below itself). Not
/// synchronised: build a tree on one thread, then hand it on.
class ORDALIS_EXPORT Node : public std::enable_shared_from_this<Node> {
    // The explicit constructor keeps `{}` from standing in for a key outside the class.
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    /// Use `make`; the key keeps every node behind a `std::shared_ptr`.
    Node(Passkey, std::unique_ptr<ProjectHierarchyElement> value);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// A node holding a copy of `value`, with no children and no parent.
    static std::shared_ptr<Node> make(const ProjectHierarchyElement& value);
    /// A leaf holding `SourceFile(name, uuid)`.
    static std::shared_ptr<Node> sourceFile(std::string name, std::string uuid);
    /// A node holding `Group(name, uuid)` with `children` added in order.
    static std::shared_ptr<Node> group(std::string name, std::string uuid, NodeList children);
    /// A node holding `Module(name, type, uuid)` with `children` added in order.
    static std::shared_ptr<Node> module(std::string name, Module::ModuleType type, std::string uuid,
                                        NodeList children);

    /// The element, held by value.
    const ProjectHierarchyElement& value() const { return *m_value; }
    ProjectHierarchyElement& value() { return *m_value; }
    void setValue(const ProjectHierarchyElement& value);
    /// The element as a `Module`, `Group` or `SourceFile`, or null when it is another kind.
    template <typename Element> const Element* valueAs() const {
        return dynamic_cast<const Element*>(m_value.get());
    }
    template <typename Element> Element* valueAs() { return dynamic_cast<Element*>(m_value.get()); }

    const NodeList& children() const { return m_children; }
    /// Replaces the list as it is; the parents of the nodes are not touched.
    void setChildren(NodeList children);

    /// The node this one was added to, or null when there is none or it is gone.
    std::shared_ptr<Node> parent() const { return m_parent.lock(); }
    void setParent(const std::shared_ptr<Node>& parent);

    /// Appends `child` to the children and makes this node its parent. The child stays in the
    /// children of any node it was added to before.
    void add(std::shared_ptr<Node> child);

    /// The nodes from the root down to this node, this node last.
    NodeList hierarchyNodes() const;
    /// The names of `hierarchyNodes`, joined with "/" (names are not escaped).
    std::string hierarchyPath() const;

    /// The first node of this subtree, in pre-order, whose name equals `name`; null when none.
    std::shared_ptr<Node> find(std::string_view name) const;

    /// Sorts the direct children in ascending node order (stable).
    void sort();
    /// `sort()`, then this same node.
    std::shared_ptr<Node> sorted();

    /// Same number of children, equal names and uuids, and children equal pairwise in order.
    /// The kind of element, a module's type and the parents are not compared.
    bool operator==(const Node& other) const;
    /// By name, then uuid, then fewer children first.
    bool operator<(const Node& other) const;
    bool operator>(const Node& other) const { return other < *this; }
    bool operator<=(const Node& other) const { return !(other < *this); }
    bool operator>=(const Node& other) const { return !(*this < other); }
    /// Name and uuid; agrees with `==`.
    std::size_t hash() const;

    /// One line per node of the subtree, "<tabs><name> (<uuid>)\n", one tab per depth.
    std::string description() const;
    /// The subtree as calls of the factories ("ProjectHierarchy.group(...)"), starting with
    /// `level` tabs. A source file without a parent (or not among its parent's children) is
    /// written as a last child, without a trailing comma.
    std::string testDescription(int level = 0) const;

private:
    void appendDescription(std::string& text, int depth) const;
    bool isLastChildOfParent() const;

    std::unique_ptr<ProjectHierarchyElement> m_value;
    NodeList m_children;
    std::weak_ptr<Node> m_parent;
};

/// The name the factories carry in the call text.
using ProjectHierarchy = Node;

/// Hash and equality of nodes behind pointers, by value (for maps keyed by node).
struct NodeValueHash {
    std::size_t operator()(const std::shared_ptr<Node>& node) const {
        return node ? node->hash() : 0;
    }
};

struct NodeValueEqual {
    bool operator()(const std::shared_ptr<Node>& a, const std::shared_ptr<Node>& b) const {
        return a && b ? *a == *b : a == b;
    }
};

} // namespace ordalis

template <> struct std::hash<ordalis::Node> {
    std::size_t operator()(const ordalis::Node& value) const { return value.hash(); }
};
