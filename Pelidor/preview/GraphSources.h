#pragma once

#include "content/AnalysisContent.h"
#include "graph/model/GraphViewModel.h"

#include <ordalis/support/Result.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <string_view>

namespace pelidor::preview {

/// The document at `path`, read through the content's own reader, or why it cannot be read.
ordalis::Result<std::shared_ptr<AnalysisContent>, std::string>
readDocument(const std::string& path);

/// The graph stored under "graphViewModel" in the document at `path`, or why it cannot be read.
ordalis::Result<GraphViewModel, std::string> readDocumentGraph(const std::string& path);
/// The same for the document's text. Untrusted input: every fault is an error, never a throw.
ordalis::Result<GraphViewModel, std::string> readDocumentGraphText(std::string_view text);

/// The laid-out graph of `targetName` in the project or workspace at `projectPath`, as the
/// analysis workflow's source and visualisation phases leave it, or why the project could not
/// be read. Source files that do not analyse are counted on standard error, not a stop.
ordalis::Result<GraphViewModel, std::string> analyzeProjectGraph(const std::string& projectPath,
                                                                 const std::string& targetName);

/// Opens, through the graph service, every closed container down to hierarchy level `depth`,
/// shallowest first; returns the graph as the service leaves it.
GraphViewModel openToDepth(GraphViewModel graph, std::int64_t depth);

/// The upper-left corner of the visible nodes (graph coordinates: their smallest x and largest
/// top), where the graph preview starts; none without a visible node.
std::optional<std::pair<double, double>> visibleTopLeft(const GraphViewModel& graph);

/// The visible entity whose upper-left corner lies nearest `visibleTopLeft`, the first of equals
/// in list order: the one the graph preview's probes look at, which is in view; null when none.
const NodeViewModel* entityNearestTopLeft(const GraphViewModel& graph);

/// The largest `hierarchyLevel` of the graph's nodes; 0 when it has none.
std::int64_t deepestLevel(const GraphViewModel& graph);

} // namespace pelidor::preview
