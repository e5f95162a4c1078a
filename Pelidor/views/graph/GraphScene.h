#pragma once

#include "views/graph/GraphShapes.h"
#include "views/graph/SpatialIndex.h"

#include "graph/model/EdgeDrawMode.h"
#include "graph/model/GraphViewModel.h"
#include "graph/model/NodeCacheService.h"
#include "views/style/ColorProvider.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pelidor {

/// What one drawing of a graph paints, in its order: the visible nodes sorted into opened
/// containers (modules, groups, source files), edges, closed containers and entities, each with
/// the graph-space rectangle it may paint on, and a spatial index over those rectangles. Paints
/// any area of the graph at any scale, touching only what meets the area. Holds the nodes it
/// shows (shared); positions are read when it is made, so make a new one after a change.
class GraphScene final {
public:
    /// Whether the scene keeps a spatial index (for painting parts of the graph) or is painted
    /// whole once.
    enum class Indexing { none, spatial };

    GraphScene() = default;
    /// The scene of `viewModel`; edge ends are looked up in `cache` (no edges without one).
    GraphScene(const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode,
               const NodeCache* cache, Indexing indexing);

    /// Paints on the painter what meets `deviceArea` (device pixels) under its transform, which
    /// maps graph points (y up) to device pixels, onto a ground the caller made. Labels smaller
    /// than 4 pixels are left out, nodes whose corners would round off less than a pixel are
    /// plain rectangles, and arrows whose head would be under 2 pixels wide are one-pixel lines.
    /// Long arrows are cut into bands on a grid from the device point `bandOrigin`: parts painted
    /// with the same grid match the whole.
    void paint(QPainter& painter, const QRectF& deviceArea, QPointF bandOrigin,
               const ColorProvider* colorProvider, SpriteCache& sprites) const;

    /// The union of what the scene may paint on, in graph points; null for an empty scene.
    QRectF bounds() const { return m_bounds; }
    /// The visible nodes left out because their width or height is not a positive finite number.
    std::size_t skippedNodeCount() const { return m_skippedNodeCount; }
    std::size_t nodeCount() const { return m_nodes.size(); }
    std::size_t edgeCount() const { return m_edges.size(); }

private:
    struct NodeItem {
        NodeViewModelPtr node;
        QStringList labelLines;
        QRectF bounds;
    };
    struct EdgeItem {
        QLineF line; // centre to centre on its lane, before the arrow is cut short
        QRectF bounds;
    };

    void paintNode(QPainter& painter, const NodeItem& item, double scale,
                   const ColorProvider* colorProvider, SpriteCache& sprites) const;

    std::vector<NodeItem> m_nodes; // opened containers first, then closed ones and entities
    std::size_t m_openedCount = 0;
    std::vector<EdgeItem> m_edges;
    SpatialIndex m_index; // of the items in painting order: opened, edges, the rest
    bool m_indexed = false;
    QRectF m_bounds;
    std::size_t m_skippedNodeCount = 0;
    QFont m_font;
};

} // namespace pelidor
