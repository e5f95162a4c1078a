/*
 * Builds a fixed sample project in two halves that belong together: the node tree of one group
 * with three Swift files, and the code entities said to live in those files. The halves are tied
 * by file name alone, since each entity repeats a name from the tree, so renaming a file means
 * changing both functions. Dependencies also name their targets as plain text.
 */
#include "workflow/analysis/DemoProject.h"

namespace pelidor {

ordalis::NodeList demoProjectStructure() {
    using ordalis::Node;
    return {Node::group("App", "1",
                        {Node::sourceFile("ViewController.swift", "2"),
                         Node::sourceFile("Service.swift", "3"),
                         Node::sourceFile("Repository.swift", "4")})};
}

ordalis::CodeEntityList demoEntities(const ordalis::Location& location) {
    using ordalis::CodeEntity;
    using ordalis::CodeEntityType;
    using ordalis::DependencyConnection;
    using Type = ordalis::StructuralDependencyType;
    // Each call turns (target, kind) pairs into connections whose source is the entity itself.
    // `location` is captured by reference, which is enough because the lambda is used up before
    // the function returns.
    const auto entity = [&](std::string name, CodeEntityType type, std::string file,
                            std::vector<std::pair<std::string, Type>> dependencies) {
        std::vector<DependencyConnection> connections;
        // `name` is passed unmoved here because each connection needs it and `make` takes it
        // afterwards; the pairs are not used again and are moved out.
        for (auto& [dependency, dependencyType] : dependencies)
            connections.emplace_back(name, std::move(dependency), std::move(dependencyType),
                                     location);
        return CodeEntity::make(std::move(name), type, std::move(file), std::move(connections));
    };
    return {
        entity("UIViewController", CodeEntityType::unknown, "ViewController.swift", {}),
        entity("ViewController", CodeEntityType::unknown, "ViewController.swift",
               {{"UIViewController", Type::inheritance()}, {"ServiceProtocol", Type::unknown()}}),
        entity("ServiceProtocol", CodeEntityType::unknown, "Service.swift", {}),
        entity("ServiceImplementation", CodeEntityType::unknown, "Service.swift",
               {{"ServiceProtocol", Type::inheritance()},
                {"RepositoryProtocol", Type::aggregation("repo")}}),
        entity("RepositoryProtocol", CodeEntityType::protocol, "Repository.swift", {}),
        entity("RepositoryImplementation", CodeEntityType::unknown, "Repository.swift",
               {{"RepositoryProtocol", Type::inheritance()}}),
    };
}

} // namespace pelidor
