/*
 * Builds small node trees and code entities for the converter tests. The node helpers nest, with
 * the children passed as an argument, and leave the uuid empty, so two groups or files made from
 * the same name and children are equal. An entity is tied to such a tree only by its filename,
 * which the converters match against file names or paths.
 */
#pragma once

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/DependencyConnection.h>
#include <ordalis/model/Module.h>
#include <ordalis/model/Node.h>

#include <optional>
#include <string>
#include <vector>

namespace pelidor::testing {

using ordalis::Module;
using ordalis::Node;

inline std::shared_ptr<Node> module(std::string name, ordalis::NodeList children,
                                    Module::ModuleType type = Module::ModuleType::analyzed()) {
    return Node::module(std::move(name), std::move(type), "", std::move(children));
}

inline std::shared_ptr<Node> externalModule(std::string name, ordalis::NodeList children) {
    return module(
        std::move(name), std::move(children),
        Module::ModuleType::externalFramework("/pkg", Module::ExternalFrameworkType::directory));
}

inline std::shared_ptr<Node> group(std::string name, ordalis::NodeList children) {
    return Node::group(std::move(name), "", std::move(children));
}

inline std::shared_ptr<Node> file(std::string name) {
    return Node::sourceFile(std::move(name), "");
}

/// An analysed class in `filename` with an inheritance dependency on each of `dependencies`.
inline std::shared_ptr<ordalis::CodeEntity> entity(std::string name,
                                                   std::optional<std::string> filename,
                                                   std::vector<std::string> dependencies = {}) {
    std::vector<ordalis::DependencyConnection> connections;
    for (auto& dependency : dependencies)
        connections.emplace_back(name, std::move(dependency),
                                 ordalis::StructuralDependencyType::inheritance(),
                                 ordalis::Location(filename, 7));
    return ordalis::CodeEntity::make(std::move(name), ordalis::CodeEntityType::class_,
                                     std::move(filename), std::move(connections));
}

} // namespace pelidor::testing
