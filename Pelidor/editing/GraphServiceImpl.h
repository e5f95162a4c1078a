#pragma once

#include "editing/GraphService.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelidor {

class AnalysisContent;

/// The graph service of one document, made when the document's interaction service is built and
/// kept for the life of the document. Shares the document's content.
class GraphServiceImpl final : public GraphService {
public:
    /// Points between a container's edge and its sub-nodes, and between neighbouring sub-nodes.
    static constexpr double nodeSpacing = 70.0;
    /// The x of every framework column node.
    static constexpr double frameworkNodeXPosition = 100.0;
    /// The vertical distance from one new framework column to the next.
    static constexpr double frameworkNodeYDistance = 150.0;

    /// `content` must not be null. No edge cache yet; both framework counters start at 0.
    explicit GraphServiceImpl(std::shared_ptr<AnalysisContent> content);

    const std::optional<GraphViewModel>& graphViewModel() const override;
    void setGraphViewModel(std::optional<GraphViewModel> graphViewModel) override;
    std::shared_ptr<const EdgeCache> edgeCache() override;
    void adoptEdgeCache(std::shared_ptr<const EdgeCache> cache) override;
    /// The cache `edgeCache` would build for `graph`; reads only `graph`, any thread.
    static std::shared_ptr<const EdgeCache> projectEdgeCache(const GraphViewModel& graph);
    /// The edges `addFrameworkEdges` adds for the names of `frameworks` (framework name to entity
    /// names) over `cache`: room to make in the edge list beforehand.
    static std::size_t
    frameworkEdgeCount(const EdgeCache& cache,
                       const std::map<std::string, std::vector<std::string>>& frameworks);

    void fitToSubNodes(NodeViewModel& node, double marginX, double marginY) override;
    double xPosition(const NodeViewModel& node, const NodeViewModel& parent, std::int64_t column,
                     std::int64_t layer) const override;
    double yPosition(const NodeViewModel& parent, std::int64_t layer,
                     double spacing) const override;
    void placeNode(NodeViewModel& node, NodeViewModel& parent) override;
    void openNode(NodeViewModel& node) override;
    void closeNode(NodeViewModel& node) override;
    void shiftSiblings(NodeViewModel& node, bool closing, double oldWidth,
                       double oldHeight) override;
    bool moveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) override;

    std::vector<NodeViewModelPtr>
    nodes(const std::vector<NodeIdentifier>& identifiers) const override;
    std::vector<NodeViewModelPtr>
    nodes(const std::vector<TitlePattern>& expressions) const override;
    std::vector<NodeViewModelPtr>
    nodes(const GraphViewModel& graph, const std::vector<TitlePattern>& expressions) const override;
    void setNodes(const std::vector<TitlePattern>& expressions, bool visible) override;

    void addFrameworkNode(const std::string& name) override;
    void removeFrameworkNode(const std::string& name) override;
    void renameFrameworkNode(const std::string& from, const std::string& to) override;
    void setPreviousFrameworkNodeYPosition(double y) override {
        m_previousFrameworkNodeYPosition = y;
    }
    void addEntities(const std::string& entity, const std::string& framework) override;
    void restoreNodes(const std::string& entity, const std::string& framework) override;
    void removeFrameworkEntityEdges(const std::string& entity,
                                    const std::string& framework) override;
    void moveNodes(const std::string& entity, const std::string& framework) override;
    void addFrameworkEdges(const std::string& entity, const std::string& framework,
                           const EdgeCache& cache) override;
    void addFrameworkEntityNode(const std::string& entity, NodeViewModel& column) override;

    /// The y of the last framework column made, or derived from the columns present.
    double previousFrameworkNodeYPosition() const { return m_previousFrameworkNodeYPosition; }
    /// The layer the next framework entity node gets.
    std::int64_t previousFrameworkEntityYLayer() const { return m_previousFrameworkEntityYLayer; }

private:
    /// The move itself, without checks.
    void shiftNodes(const std::vector<NodeViewModelPtr>& moved, QPointF offset);
    /// The content's graph, or `scratch` when it holds none.
    GraphViewModel& graphOr(GraphViewModel& scratch) const;

    // Opening and closing, on `graph`.
    void open(GraphViewModel& graph, NodeViewModel& node);
    void close(GraphViewModel& graph, NodeViewModel& node);

    // Visibility and framework steps, on `graph`.
    void setVisible(GraphViewModel& graph, NodeViewModel& node, bool visible);
    void relayout(GraphViewModel& graph, NodeViewModel& container);
    void addColumn(GraphViewModel& graph, const std::string& name);
    void removeColumn(GraphViewModel& graph, const std::string& name);
    void addToFramework(GraphViewModel& graph, const std::string& entity,
                        const std::string& framework);
    void restore(GraphViewModel& graph, const std::string& entity, const std::string& framework);
    void removeEdges(GraphViewModel& graph, const std::string& entity,
                     const std::string& framework);
    void moveNamed(GraphViewModel& graph, const std::string& entity, const std::string& framework);
    void addEdges(GraphViewModel& graph, const std::string& entity, const std::string& framework,
                  const EdgeCache& cache);
    void addEntityNode(GraphViewModel& graph, const std::string& entity, NodeViewModel& column);
    std::shared_ptr<const EdgeCache> cacheFor(const GraphViewModel& graph);
    void deriveFrameworkCounters(const GraphViewModel& graph);

    std::shared_ptr<AnalysisContent> m_content;
    std::shared_ptr<const EdgeCache> m_edgeCache;
    /// The first node of the graph the edge cache was built from (empty for an empty graph).
    std::weak_ptr<NodeViewModel> m_edgeCacheAnchor;
    double m_previousFrameworkNodeYPosition = 0.0;
    std::int64_t m_previousFrameworkEntityYLayer = 0;
};

} // namespace pelidor
