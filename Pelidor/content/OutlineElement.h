#pragma once

#include "content/ProjectStructureType.h"
#include "graph/model/NodeIdentifier.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelidor {

class OutlineElement;
using OutlineElementPtr = std::shared_ptr<OutlineElement>;

/// One row of the project-structure outline: a module, group, source file or entity. Elements
/// are shared objects whose identity matters: the same object sits in its parent's `children`,
/// in `OutlineViewModel::elementsAsList` and possibly in `elementsMovedToFramework`. A parent owns
/// its children; `parent` is weak. Made only through `create`. Not synchronised: one thread at a
/// time.
class OutlineElement final {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    /// An element without `parentNodeIdentifier`. The children are stored as given; their
    /// parent links are not touched (see `addChild`).
    static OutlineElementPtr create(std::string name, ProjectStructureType type,
                                    bool highlighted = false,
                                    const OutlineElementPtr& parent = nullptr,
                                    std::vector<OutlineElementPtr> children = {});

    OutlineElement(Passkey, std::string name, ProjectStructureType type, bool highlighted,
                   const OutlineElementPtr& parent, std::vector<OutlineElementPtr> children);
    OutlineElement(const OutlineElement&) = delete;
    OutlineElement& operator=(const OutlineElement&) = delete;

    /// The module, group or file name, or the entity name.
    std::string name;
    /// Set while the element's node is presented; never stored.
    bool highlighted = false;
    ProjectStructureType type = ProjectStructureType::entity;
    /// The enclosing element; empty at the root or when it is gone.
    std::weak_ptr<OutlineElement> parent;
    /// The parent's identity as read from a document; none in every element built in memory.
    std::optional<NodeIdentifier> parentNodeIdentifier;
    /// The enclosed elements, in order; owned.
    std::vector<OutlineElementPtr> children;

    /// The names from the root down to this element, joined with "/"; just `name` without a
    /// parent. The same form as a graph node's `NodeIdentifier::fullPath`.
    std::string path() const;
    /// The number of ancestors: 0 at the root.
    std::size_t depth() const;

    /// Appends `child` to `children` and makes this element its parent.
    static void addChild(const OutlineElementPtr& parent, const OutlineElementPtr& child);

    /// "<name>: <type>\n", then the description of each child behind `depth()` tabs.
    std::string description() const;

    /// Equal names (by canonical equivalence) and children pairwise equal in order; type,
    /// highlight and parents are not compared.
    friend bool operator==(const OutlineElement& a, const OutlineElement& b);
};

} // namespace pelidor
