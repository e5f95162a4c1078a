#pragma once

#include "graph/layout/CycleRemovingStrategy.h"

namespace pelidor {

/// Breaks cycles by reversing edges, never deleting them. An acyclic graph is left as it is.
/// Otherwise a depth-first walk runs from vertex 0, and again from every vertex that it has not
/// reached, reversing each edge that leads back to a vertex pushed since the last dead end; the
/// reversed edge goes to the end of its new source's edge list. Whatever cycles that walk leaves
/// are broken by reversing the back edges of a plain depth-first search. Self-loops stay.
class DFSCycleRemovingStrategy final : public CycleRemovingStrategy {
public:
    DependencyGraph& removeCycles(DependencyGraph& graph) const override;
};

} // namespace pelidor
