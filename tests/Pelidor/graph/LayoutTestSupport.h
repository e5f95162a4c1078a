#pragma once

#include "graph/Supernode.h"

#include <ordalis/model/CodeEntity.h>

#include <map>
#include <string>
#include <vector>

namespace pelidor::testing {

/// A class entity with one inheritance connection per name of `dependencies`.
inline std::shared_ptr<ordalis::CodeEntity>
makeEntity(const std::string& name, const std::vector<std::string>& dependencies = {},
           const std::string& filename = "F.swift") {
    std::vector<ordalis::DependencyConnection> connections;
    for (const auto& dependency : dependencies)
        connections.emplace_back(name, dependency, ordalis::StructuralDependencyType::inheritance(),
                                 ordalis::Location());
    return ordalis::CodeEntity::make(name, ordalis::CodeEntityType::class_, filename,
                                     std::move(connections));
}

/// A supernode named `name` below `parent` (appended to its children), or a module when
/// `parent` is null; its entity is a fresh entity without dependencies whose file name is the
/// supernode's path. Not placed yet.
inline SupernodePtr addSupernode(const SupernodePtr& parent, const std::string& name,
                                 SupernodeType type, ordalis::CodeEntityList childEntities = {},
                                 std::shared_ptr<ordalis::CodeEntity> codeEntity = nullptr) {
    std::string path = parent ? parent->path + "/" + name : name;
    std::int64_t level = parent ? parent->hierarchyLevel + 1 : 1;
    if (!codeEntity)
        codeEntity = makeEntity(name, {}, path);
    auto supernode =
        std::make_shared<Supernode>(std::move(codeEntity), std::move(childEntities), parent, type,
                                    std::nullopt, level, path, std::vector<SupernodePtr>{});
    if (parent)
        parent->childSupernodes.push_back(supernode);
    return supernode;
}

/// "A(0,0) B(0,1)": column and layer of each name, sorted by name.
inline std::string positioningText(const Positioning& positioning) {
    std::map<std::string, QPointF> sorted(positioning.begin(), positioning.end());
    std::string text;
    for (const auto& [name, point] : sorted) {
        text += (text.empty() ? "" : " ") + name + "(" + std::to_string(int(point.x())) + "," +
                std::to_string(int(point.y())) + ")";
    }
    return text;
}

} // namespace pelidor::testing
