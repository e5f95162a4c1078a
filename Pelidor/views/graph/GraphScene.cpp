#include "views/graph/GraphScene.h"

#include "views/graph/GraphView.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace pelidor {

namespace {

// Below these sizes on the device a label cannot be read; a node whose corners round off less
// than a pixel (its outline is thinner still) cannot be told from a plain rectangle; an arrow
// head a pixel or two wide is not seen, and its shaft is thinner than its one-pixel outline.
constexpr double smallestLabelPixels = 4.0;
constexpr double smallestCornerPixels = 1.0;
constexpr double smallestArrowHeadPixels = 2.0;
constexpr double arrowHeadWidth = 23.0;
constexpr double arrowHalfWidth = arrowHeadWidth / 2;
// Antialiasing and the one-pixel outlines reach this far past a shape's exact outline.
constexpr double deviceMargin = 3.0;
constexpr double labelMargin = 4.0;

bool hasDrawableSize(const NodeViewModel& node) {
    return std::isfinite(node.width) && std::isfinite(node.height) && node.width > 0.0 &&
           node.height > 0.0;
}

const NodeViewModel* lookUp(const NodeCache& cache, const NodeIdentifier& id) {
    const auto found = cache.find(id);
    return found == cache.end() ? nullptr : found->second.get();
}

// The order in which containers are layered: modules, groups, source files.
int containerRank(NodeType type) {
    switch (type) {
    case NodeType::module:
        return 0;
    case NodeType::group:
        return 1;
    case NodeType::sourceFile:
        return 2;
    case NodeType::entity:
        break;
    }
    return 3;
}

QRectF united(const QRectF& a, const QRectF& b) {
    return a.isNull() ? b : a.united(b);
}

} // namespace

GraphScene::GraphScene(const GraphViewModel& viewModel, const EdgeDrawMode& edgeDrawMode,
                       const NodeCache* cache, Indexing indexing)
    : m_indexed(indexing == Indexing::spatial)
    , m_font(GraphView::labelFont()) {
    // Opened modules, groups, source files; closed ones; entities: each kept in list order.
    std::vector<NodeViewModelPtr> ranked[7];
    for (const NodeViewModelPtr& node : viewModel.nodes) {
        if (!node || !node->isVisible())
            continue;
        if (!hasDrawableSize(*node)) {
            ++m_skippedNodeCount;
            continue;
        }
        const int rank = containerRank(node->type);
        ranked[rank == 3 ? 6 : (node->opened ? rank : rank + 3)].push_back(node);
    }
    // A bound on a label line's width from its length, not its measure: measuring (shaping)
    // every label was most of the cost of preparing a large graph, and asking the font engine
    // for metrics here leaves its caches behind at exit. No printable ASCII glyph of a text
    // font is wider than 1.25 ems; a character another font has to show gets 2 ems per UTF-16
    // unit.
    const double em = GraphView::labelFontPixelSize;
    const double lineHeight = 1.5 * em;
    auto widthOf = [&](const QString& line) {
        double sum = 0.0;
        for (const QChar unit : line)
            sum += unit.unicode() >= ' ' && unit.unicode() < 127 ? 1.25 * em : 2.0 * em;
        return sum;
    };
    for (std::size_t rank = 0; rank < 7; ++rank) {
        if (rank == 3)
            m_openedCount = m_nodes.size();
        for (NodeViewModelPtr& node : ranked[rank]) {
            NodeItem item;
            const std::string label = GraphView::labelText(node->title);
            item.labelLines = QString::fromStdString(label).split(QLatin1Char('\n'));
            const NodeLook look = lookOf(*node, nullptr);
            const QPointF origin =
                GraphView::labelOrigin({node->xPosition, node->yPosition}, label);
            double width = 0.0;
            for (const QString& line : item.labelLines)
                width = std::max(width, widthOf(line));
            const QRectF labelBounds(origin.x() - labelMargin, origin.y() - labelMargin,
                                     width + 2 * labelMargin,
                                     double(item.labelLines.size()) * lineHeight + 2 * labelMargin);
            item.bounds = look.frame.adjusted(-look.half, -look.half, look.half, look.half)
                              .united(labelBounds);
            item.node = std::move(node);
            m_bounds = united(m_bounds, item.bounds);
            m_nodes.push_back(std::move(item));
        }
    }
    if (cache && !cache->empty())
        for (const EdgeViewModel& edge : viewModel.edges) {
            const NodeViewModel* source = lookUp(*cache, edge.sourceNodeID);
            const NodeViewModel* destination = lookUp(*cache, edge.destinationNodeID);
            if (!source || !destination ||
                !GraphView::shouldDrawEdge(
                    *source, *destination, lookUp(*cache, edge.originalSourceNodeID),
                    lookUp(*cache, edge.originalDestinationNodeID), edgeDrawMode))
                continue;
            const auto line = GraphView::edgeLine(*source, *destination);
            const auto arrow = line ? GraphView::arrowLine(line->p1(), line->p2()) : std::nullopt;
            if (!arrow)
                continue;
            const QRectF bounds =
                QRectF(arrow->p1(), arrow->p2())
                    .normalized()
                    .adjusted(-arrowHalfWidth, -arrowHalfWidth, arrowHalfWidth, arrowHalfWidth);
            m_bounds = united(m_bounds, bounds);
            m_edges.push_back({*line, bounds});
        }
    if (!m_indexed)
        return;
    std::vector<SpatialIndex::Entry> entries;
    entries.reserve(m_nodes.size() + m_edges.size());
    auto add = [&](const QRectF& bounds) {
        entries.push_back({bounds, static_cast<std::uint32_t>(entries.size())});
    };
    for (std::size_t index = 0; index < m_openedCount; ++index)
        add(m_nodes[index].bounds);
    for (const EdgeItem& edge : m_edges)
        add(edge.bounds);
    for (std::size_t index = m_openedCount; index < m_nodes.size(); ++index)
        add(m_nodes[index].bounds);
    m_index = SpatialIndex(std::move(entries));
}

void GraphScene::paint(QPainter& painter, const QRectF& deviceArea, QPointF bandOrigin,
                       const ColorProvider* colorProvider, SpriteCache& sprites) const {
    const QTransform toDevice = painter.transform();
    const double scale = std::sqrt(std::abs(toDevice.determinant()));
    if (!(scale > 0.0) || !std::isfinite(scale))
        return;
    const std::size_t total = m_nodes.size() + m_edges.size();
    std::vector<std::uint32_t> found;
    if (m_indexed) {
        const QRectF area = toDevice.inverted().mapRect(
            deviceArea.adjusted(-deviceMargin, -deviceMargin, deviceMargin, deviceMargin));
        found = m_index.query(area);
    } else {
        found.resize(total);
        for (std::size_t index = 0; index < total; ++index)
            found[index] = static_cast<std::uint32_t>(index);
    }
    const std::size_t edgesEnd = m_openedCount + m_edges.size();
    const bool thinArrows = arrowHeadWidth * scale < smallestArrowHeadPixels;
    std::optional<ArrowPainter> arrows;
    for (const std::uint32_t index : found) {
        if (index >= m_openedCount && index < edgesEnd) {
            if (!arrows)
                arrows.emplace(painter, deviceArea, bandOrigin, sprites);
            const QLineF& line = m_edges[index - m_openedCount].line;
            if (thinArrows)
                arrows->drawThin(line.p1(), line.p2());
            else
                arrows->draw(line.p1(), line.p2());
            continue;
        }
        arrows.reset();
        paintNode(painter, m_nodes[index < m_openedCount ? index : index - m_edges.size()], scale,
                  colorProvider, sprites);
    }
}

void GraphScene::paintNode(QPainter& painter, const NodeItem& item, double scale,
                           const ColorProvider* colorProvider, SpriteCache& sprites) const {
    const NodeViewModel& node = *item.node;
    const NodeLook look = lookOf(node, colorProvider);
    if (GraphView::nodeCornerRadius * scale < smallestCornerPixels) {
        const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.fillRect(look.frame, look.fill);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
    } else {
        drawFrame(painter, look, &sprites);
    }
    if (GraphView::labelFontPixelSize * scale >= smallestLabelPixels)
        GraphView::drawLabelLines(painter, item.labelLines, m_font,
                                  QPointF(node.xPosition, node.yPosition));
}

} // namespace pelidor
