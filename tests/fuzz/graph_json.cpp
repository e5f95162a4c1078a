// Feeds arbitrary bytes to the graph view model reader. A document that reads must also write,
// read back to the same nodes and edges, and survive the tree walks of the model.
#include "graph/model/EdgeCacheService.h"
#include "graph/model/GraphViewModel.h"
#include "graph/model/NodeCacheService.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto graph = pelidor::GraphViewModel::fromJsonText(text);
    if (!graph.ok())
        return 0;
    const auto written = graph->toJsonText();
    if (!written.ok())
        std::abort();
    const auto reread = pelidor::GraphViewModel::fromJsonText(written.value());
    if (!reread.ok() || reread->nodesAsList.size() != graph->nodesAsList.size() ||
        reread->nodes.size() != graph->nodes.size() || reread->edges != graph->edges)
        std::abort();
    // Relinking makes every node the sub-node of one parent at most.
    std::size_t subNodes = 0;
    for (std::size_t i = 0; i < graph->nodesAsList.size(); ++i) {
        const auto& node = graph->nodesAsList[i];
        subNodes += node->subNodes.size();
        if (node->isVisible() != reread->nodesAsList[i]->isVisible())
            std::abort();
    }
    pelidor::GraphViewModel::flatten(graph->nodes);
    const auto nodes = pelidor::NodeCacheService().buildCache(graph->nodes);
    const auto edges = pelidor::EdgeCacheService().buildCache(graph->edges, true);
    if (subNodes > graph->nodesAsList.size() || nodes.size() > graph->nodesAsList.size() ||
        edges->sourceCache.size() > graph->edges.size())
        std::abort();
    return 0;
}
