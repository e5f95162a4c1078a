#pragma once

#include <ordalis/support/CanonicalString.h>

#include <QPointF>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace pelidor {

class DependencyGraph;

/// Entity name to layer, 0 being the top layer. Entities of the same name share one entry.
using Levelization =
    std::unordered_map<std::string, std::int64_t, ordalis::CanonicalHash, ordalis::CanonicalEqual>;

/// Entity name to grid point: x is the column within the layer (0-based), y the layer.
using Positioning =
    std::unordered_map<std::string, QPointF, ordalis::CanonicalHash, ordalis::CanonicalEqual>;

/// Places the vertices of a container's dependency graph on a grid of layers and columns.
class CodeEntityPlacingStrategy {
public:
    virtual ~CodeEntityPlacingStrategy() = default;

    /// Breaks the cycles of `graph` in place, then gives every vertex it reaches a layer.
    virtual Levelization levelize(DependencyGraph& graph) = 0;
    /// The grid point of every name of `levelization`.
    virtual Positioning positions(const Levelization& levelization) const = 0;
};

} // namespace pelidor
