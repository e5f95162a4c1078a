#pragma once

#include "graph/model/AdditionalPadding.h"
#include "graph/model/NodeIdentifier.h"
#include "graph/model/NodeType.h"

#include <ordalis/support/JsonError.h>
#include <ordalis/support/Result.h>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelidor {

class NodeViewModel;
using NodeViewModelPtr = std::shared_ptr<NodeViewModel>;

/// One node of the displayed graph: a module, group, source file or entity with its position,
/// size and display state. Nodes are shared objects whose identity matters: the same object sits
/// in its parent's `subNodes` and in the lists of `GraphViewModel`, and edits through one holder
/// are seen by all. A parent owns its children through `subNodes`; `parentViewModel` is weak.
/// Made only through `create`, so that every node is owned by a `std::shared_ptr`. Not
/// synchronised: one thread at a time.
class NodeViewModel final : public std::enable_shared_from_this<NodeViewModel> {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    /// A closed, shown node without padding, parent or sub-nodes, and with no drag offsets.
    static NodeViewModelPtr create(NodeIdentifier id, double xPosition, double yPosition,
                                   std::int64_t xColumn, std::int64_t yLayer, double width,
                                   double height, std::string title, NodeType type,
                                   std::int64_t hierarchyLevel);

    NodeViewModel(Passkey, NodeIdentifier id, double xPosition, double yPosition,
                  std::int64_t xColumn, std::int64_t yLayer, double width, double height,
                  std::string title, NodeType type, std::int64_t hierarchyLevel);
    NodeViewModel(const NodeViewModel&) = delete;
    NodeViewModel& operator=(const NodeViewModel&) = delete;

    NodeIdentifier id;
    /// Column and layer among the siblings in the parent's layout.
    std::int64_t xColumn = 0;
    std::int64_t yLayer = 0;
    /// Position in graph coordinates (points).
    double xPosition = 0.0;
    double yPosition = 0.0;
    /// Accumulated offsets of the user's moves.
    double xDiff = 0.0;
    double yDiff = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::string title;
    /// A container shows its sub-nodes.
    bool opened = false;
    /// Hidden by the user.
    bool isHidden = false;
    /// Moved into a framework column.
    bool isMovedToFramework = false;
    NodeType type = NodeType::entity;
    /// Extra room on the left caused by a moved sub-node; null when there is none.
    std::shared_ptr<AdditionalPadding> additionalLeftPadding;
    /// Depth in the project hierarchy; a module is 1.
    std::int64_t hierarchyLevel = 0;
    /// Id of the parent node, if any.
    std::optional<NodeIdentifier> parentNodeIdentifier;
    /// The parent node object; empty when there is none or it is gone.
    std::weak_ptr<NodeViewModel> parentViewModel;
    /// The children, in order.
    std::vector<NodeViewModelPtr> subNodes;

    /// Not hidden, not moved to a framework, not inside a closed or invisible parent; a
    /// container must also hold at least one sub-node that is not hidden.
    bool isVisible() const;

    /// Appends `child` to `subNodes` and points its parent id and link at this node. Does not
    /// check whether `child` is already here or belongs to another parent.
    void addSubNode(const NodeViewModelPtr& child);

    /// The JSON object of this node without sub-nodes; absent optionals are written as null.
    /// Fails on a non-finite number or on padding triggers nested too deep.
    ordalis::Result<nlohmann::json, ordalis::JsonError> toJson() const;
    /// Reads the form above; the node read has no sub-nodes and no parent link.
    static ordalis::Result<NodeViewModelPtr, ordalis::JsonError>
    fromJson(const nlohmann::json& json, const std::string& codingPath = {});

    /// Field-wise equality: the ids of the sub-nodes are compared (not the sub-nodes), the
    /// parent link is not; doubles compare with floating-point equality.
    friend bool operator==(const NodeViewModel& a, const NodeViewModel& b);
    /// The order of the ids.
    friend bool operator<(const NodeViewModel& a, const NodeViewModel& b);
};

/// Hashes a node (or the node a pointer holds) by its id, in agreement with node equality.
struct NodeViewModelHash {
    std::size_t operator()(const NodeViewModel& node) const;
    std::size_t operator()(const NodeViewModelPtr& node) const;
};

/// Node equality through pointers, for containers of `NodeViewModelPtr`; two null pointers are
/// equal.
struct NodeViewModelEqual {
    bool operator()(const NodeViewModelPtr& a, const NodeViewModelPtr& b) const;
};

} // namespace pelidor
