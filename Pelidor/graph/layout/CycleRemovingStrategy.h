#pragma once

namespace pelidor {

class DependencyGraph;

/// Breaks the cycles of a dependency graph in place.
class CycleRemovingStrategy {
public:
    virtual ~CycleRemovingStrategy() = default;

    /// Changes `graph` so that it has no cycle other than self-loops, and returns it.
    virtual DependencyGraph& removeCycles(DependencyGraph& graph) const = 0;
};

} // namespace pelidor
