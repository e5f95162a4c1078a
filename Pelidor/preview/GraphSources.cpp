/*
 * Supplies the previews with graphs and answers questions about them. A graph comes from the text
 * of a stored document or from a fresh run of the analysis workflow, and every reader hands back
 * either the value or a message ready to show. The document readers share one text reader and one
 * parser, and the path is put in front of the message at the outermost step. The remaining
 * functions work on a finished graph: one opens its containers level by level, the others measure
 * its nodes to find where the view starts and which entity to probe.
 */
#include "GraphSources.h"

#include "content/AnalysisContent.h"
#include "editing/GraphServiceImpl.h"
#include "workflow/analysis/AnalysisServiceImpl.h"
#include "workflow/analysis/InMemoryCrashLocationStore.h"
#include "workflow/analysis/ProjectHierarchyConverterImpl.h"
#include "workflow/run/AnalysisWorkflowImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include <ordalis/support/JsonCoding.h>
#include <ordalis/analysis/SwiftSyntaxAnalyzer.h>
#include <ordalis/structure/XcodeProjectAnalyzer.h>
#include <ordalis/structure/XcodeWorkspaceAnalyzer.h>

#include <QUuid>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

namespace pelidor::preview {

namespace {

// A failure that is not a StructureAnalyzerError is taken to be a FileSystemError; std::get would
// throw on any further alternative, so a new one needs its own branch here.
std::string describe(const ordalis::StructureFailure& failure) {
    if (const auto* error = std::get_if<ordalis::StructureAnalyzerError>(&failure))
        return "the project file " + error->path + " cannot be read";
    return std::get<ordalis::FileSystemError>(failure).localizedDescription();
}

/// The file's bytes; none when it cannot be opened.
std::optional<std::string> readText(const std::string& path) {
    // Binary mode keeps the bytes as stored, without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    // An empty file inserts nothing and sets the fail bit of the text stream, yet str() still
    // gives an empty string, so it reaches the parser and is not reported as unopenable.
    text << file.rdbuf();
    return text.str();
}

ordalis::Result<std::shared_ptr<AnalysisContent>, std::string>
readContentText(std::string_view text) {
    auto content = AnalysisContent::fromJsonText(text);
    if (!content.ok())
        return content.error().codingPath + ": " + content.error().message;
    return std::move(content).value();
}

} // namespace

ordalis::Result<std::shared_ptr<AnalysisContent>, std::string>
readDocument(const std::string& path) {
    const auto text = readText(path);
    if (!text)
        return "cannot open " + path;
    auto content = readContentText(*text);
    if (!content.ok())
        return path + ": " + content.error();
    return content;
}

ordalis::Result<GraphViewModel, std::string> readDocumentGraph(const std::string& path) {
    const auto text = readText(path);
    if (!text)
        return "cannot open " + path;
    auto graph = readDocumentGraphText(*text);
    if (!graph.ok())
        return path + ": " + graph.error();
    return graph;
}

// Works without a path, so its messages carry none; readDocumentGraph adds it.
ordalis::Result<GraphViewModel, std::string> readDocumentGraphText(std::string_view text) {
    auto content = readContentText(text);
    if (!content.ok())
        return content.error();
    if (!content.value()->graphViewModel)
        return std::string("no \"graphViewModel\" in the document");
    // The graph is moved out of the content, which is dropped on return.
    return std::move(*content.value()->graphViewModel);
}

ordalis::Result<GraphViewModel, std::string> analyzeProjectGraph(const std::string& projectPath,
                                                                 const std::string& targetName) {
    // Declared before the workflow, so it is destroyed after the service that was built with it.
    InMemoryCrashLocationStore crashLocations;
    std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> readers;
    readers.push_back(std::make_unique<ordalis::XcodeProjectAnalyzer>());
    readers.push_back(std::make_unique<ordalis::XcodeWorkspaceAnalyzer>());
    AnalysisWorkflowImpl workflow(
        std::make_unique<AnalysisServiceImpl>(
            std::move(readers), [] { return std::make_unique<ordalis::SwiftSyntaxAnalyzer>(); },
            crashLocations),
        std::make_unique<ProjectHierarchyConverterImpl>(),
        std::make_unique<TrackingDataConverterImpl>());
    // One identifier ties both phases together: the visualisation gets the same run as the source
    // analysis.
    const QUuid run = QUuid::createUuid();
    auto result = workflow.runSourceAnalysis(projectPath, targetName, run);
    if (!result.ok())
        return describe(result.error());
    if (!result->codeAnalysisErrors.empty())
        std::fprintf(stderr, "%zu source files or folders could not be analysed\n",
                     result->codeAnalysisErrors.size());
    return std::move(workflow.runVisualization(*result, run).second);
}

// Each pass takes the node list anew. With depth 2, pass 1 opens the closed level 1 containers and
// pass 2 finds the level 2 nodes this added. A depth of 0 or less opens nothing.
GraphViewModel openToDepth(GraphViewModel graph, std::int64_t depth) {
    auto content = std::make_shared<AnalysisContent>(false);
    GraphServiceImpl service(content);
    service.setGraphViewModel(std::move(graph));
    for (std::int64_t level = 1; level <= depth; ++level) {
        // A snapshot: opening adds the sub-nodes to the service's list.
        const std::vector<NodeViewModelPtr> nodes = service.graphViewModel()->nodes;
        for (const NodeViewModelPtr& node : nodes)
            if (node->hierarchyLevel == level && node->type != NodeType::entity && !node->opened &&
                !node->subNodes.empty())
                service.openNode(*node);
    }
    return *service.graphViewModel();
}

std::optional<std::pair<double, double>> visibleTopLeft(const GraphViewModel& graph) {
    std::optional<std::pair<double, double>> corner;
    for (const NodeViewModelPtr& node : graph.nodes)
        if (node->isVisible()) {
            // The y axis points up, so a node's top is its position plus its height. Nodes at (10,
            // 0) and (30, 40) with heights 20 and 10 give the corner (10, 50), which belongs to
            // neither of them.
            const double top = node->yPosition + node->height;
            corner = corner ? std::pair{std::min(corner->first, node->xPosition),
                                        std::max(corner->second, top)}
                            : std::pair{node->xPosition, top};
        }
    return corner;
}

const NodeViewModel* entityNearestTopLeft(const GraphViewModel& graph) {
    const auto corner = visibleTopLeft(graph);
    if (!corner)
        return nullptr;
    const NodeViewModel* nearest = nullptr;
    double nearestDistance = 0.0;
    for (const NodeViewModelPtr& node : graph.nodes) {
        if (node->type != NodeType::entity || !node->isVisible())
            continue;
        // For that same pair the upper-left corners (10, 20) and (30, 50) lie 30 and 20 from (10,
        // 50), so the second node wins if both are entities.
        const double distance = std::hypot(node->xPosition - corner->first,
                                           node->yPosition + node->height - corner->second);
        if (!nearest || distance < nearestDistance) {
            nearest = node.get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

// Walks nodesAsList, not the nodes list that the functions above use.
std::int64_t deepestLevel(const GraphViewModel& graph) {
    std::int64_t deepest = 0;
    for (const NodeViewModelPtr& node : graph.nodesAsList)
        deepest = std::max(deepest, node->hierarchyLevel);
    return deepest;
}

} // namespace pelidor::preview
