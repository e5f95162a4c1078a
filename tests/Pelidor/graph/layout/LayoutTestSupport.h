#pragma once

#include "graph/layout/CodeEntityPlacingStrategy.h"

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
