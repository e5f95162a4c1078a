#pragma once

#include "graph/layout/DependencyGraph.h"

#include <memory>
#include <vector>

namespace pelidor {

/// Builds the dependency graph of a list of sibling code entities.
class GraphConverter {
public:
    virtual ~GraphConverter() = default;

    /// A graph whose vertices are `entities` in the given order, with an edge e -> t for every
    /// entity t whose name e depends on. Entities must not be null. Only reads the entities:
    /// implementations must be safe to call on several threads at once.
    virtual DependencyGraph
    convert(const std::vector<std::shared_ptr<ordalis::CodeEntity>>& entities) const = 0;
};

} // namespace pelidor
