#pragma once

#include "graph/layout/CodeEntityPlacingStrategy.h"
#include "graph/layout/CycleRemovingStrategy.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace pelidor {

/// Layers by walking breadth first from every start vertex (one without incoming edges other
/// than self-loops; the first vertex when there is none), in vertex order. A reached vertex gets
/// one more than the highest layer among its predecessors, and never less than it had; the walks
/// accumulate, except that each start is reset to layer 0 when its own walk begins. Within a
/// layer, names are ordered canonically (for ASCII, byte order) to give the columns.
/// One object serves one run on one thread.
class SimplePlacingStrategy final : public CodeEntityPlacingStrategy {
public:
    explicit SimplePlacingStrategy(std::unique_ptr<CycleRemovingStrategy> cycleRemovingStrategy);

    /// Clears `currentLevelization`, breaks the cycles of `graph` with the cycle-removing
    /// strategy and returns the new levelization, which is kept in `currentLevelization`.
    Levelization levelize(DependencyGraph& graph) override;
    Positioning positions(const Levelization& levelization) const override;

    /// The result of the last `levelize`; empty before the first.
    const Levelization& currentLevelization() const { return m_currentLevelization; }

private:
    std::vector<std::size_t> startVertices(const DependencyGraph& graph) const;

    Levelization m_currentLevelization;
    std::unique_ptr<CycleRemovingStrategy> m_cycleRemovingStrategy;
};

} // namespace pelidor
