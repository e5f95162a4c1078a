#pragma once

#include "graph/convert/SharedEntityList.h"
#include "graph/convert/SupernodeType.h"
#include "graph/layout/CodeEntityPlacingStrategy.h"

#include <ordalis/model/CodeEntity.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelidor {

class Supernode;
using SupernodePtr = std::shared_ptr<Supernode>;

/// A module, group or source file of the project with the code entity that stands for it in its
/// parent's layout, the entities that lie directly in it and its child supernodes. A shared
/// object: the parent owns its children through `childSupernodes`, `parentSupernode` is weak.
/// Built and used on one thread; dropped once the graph view model is made.
class Supernode final {
public:
    Supernode(std::shared_ptr<ordalis::CodeEntity> codeEntity, SharedEntityList childEntities,
              const SupernodePtr& parentSupernode, SupernodeType type,
              std::optional<Positioning> childPositioning, std::int64_t hierarchyLevel,
              std::string path, std::vector<SupernodePtr> childSupernodes);
    Supernode(const Supernode&) = delete;
    Supernode& operator=(const Supernode&) = delete;

    /// The entity that stands for this supernode in its parent's layout. Never null.
    std::shared_ptr<ordalis::CodeEntity> codeEntity;
    /// The entities that lie directly in this supernode; supernodes of one folder share them.
    SharedEntityList childEntities;
    /// Empty at the roots.
    std::weak_ptr<Supernode> parentSupernode;
    SupernodeType type;
    /// Column (x) and layer (y) of each child by name, once the placing has run.
    std::optional<Positioning> childPositioning;
    /// The number of hierarchy nodes from the root to this node: 1 for a module.
    std::int64_t hierarchyLevel;
    /// Element names from the root module down, joined with "/".
    std::string path;
    /// In the order of the hierarchy's children.
    std::vector<SupernodePtr> childSupernodes;
    /// The connections of `childEntities` as the project has them: a hierarchy entity among them
    /// counts all the connections it stands for, not only the first of each name it keeps. Set
    /// by the conversion; 0 until then.
    std::size_t childEntityConnections = 0;

    /// Entities by value, children recursively, positionings exactly, type, path and the names
    /// of the parents' entities (both without parent count as equal). `hierarchyLevel` is not
    /// compared.
    friend bool operator==(const Supernode& a, const Supernode& b);
};

} // namespace pelidor
