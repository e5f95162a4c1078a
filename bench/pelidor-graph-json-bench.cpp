// Writes and reads the JSON form of a generated graph of 50,000 nodes and 200,000 edges and
// reports the throughput (bytes of JSON text per second) both ways.
#include "graph/model/GraphViewModel.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace pelidor;

// Times the graph's JSON writer and reader on one generated graph through the benchmark library.
// graph() builds the graph on its first call and text() turns it into JSON once, so both
// benchmarks share one input, which the fixed seed keeps the same from start to start. Both byte
// totals use the size of text(), so the two rates refer to the same number of bytes per iteration.
constexpr std::size_t nodeCount = 50000;
constexpr std::size_t edgeCount = 200000;

NodeViewModelPtr makeChild(const NodeViewModelPtr& parent, const std::string& name, NodeType type) {
    auto node = NodeViewModel::create(NodeIdentifier{parent->id.fullPath + "/" + name}, 0.0, 0.0, 0,
                                      0, 100.0, 100.0, name, type, parent->hierarchyLevel + 1);
    parent->addSubNode(node);
    return node;
}

// 10 modules of 20 groups of 10 files, filled with entities up to `nodeCount` nodes.
GraphViewModel makeGraph() {
    std::mt19937 random(7);
    std::vector<NodeViewModelPtr> roots, entities;
    std::size_t count = 0;
    for (int m = 0; m < 10; ++m, ++count) {
        const std::string name = "Module" + std::to_string(m);
        roots.push_back(NodeViewModel::create(NodeIdentifier{name}, 480.25, 512.5, 0, 0, 100.0,
                                              100.0, name, NodeType::module, 1));
    }
    std::vector<NodeViewModelPtr> files;
    for (const auto& module : roots) {
        // With the 10 modules counted above, 200 groups and 2,000 files bring count to 2,210, so
        // 47,790 entities follow, 23 or 24 per file.
        for (int g = 0; g < 20; ++g, ++count) {
            auto group = makeChild(module, "Group" + std::to_string(g), NodeType::group);
            for (int f = 0; f < 10; ++f, ++count)
                files.push_back(
                    makeChild(group, "File" + std::to_string(f) + ".swift", NodeType::sourceFile));
        }
    }
    for (std::size_t e = 0; count < nodeCount; ++e, ++count) {
        auto entity =
            makeChild(files[e % files.size()], "Entity" + std::to_string(e), NodeType::entity);
        // Gives columns 0 to 7 and layers 0 to 4. These draws come from the same engine as the
        // edges, so adding or removing one shifts the numbers the edges are made from.
        entity->xColumn = static_cast<std::int64_t>(random() % 8);
        entity->yLayer = static_cast<std::int64_t>(random() % 5);
        entities.push_back(entity);
    }
    std::vector<EdgeViewModel> edges;
    edges.reserve(edgeCount);
    // Four edges per node on average; the two ends are drawn independently and may be the same
    // entity.
    for (std::size_t i = 0; i < edgeCount; ++i) {
        const auto& from = entities[random() % entities.size()]->id;
        const auto& to = entities[random() % entities.size()]->id;
        edges.push_back(EdgeViewModel{from, to, from, to});
    }
    return GraphViewModel(std::move(roots), std::move(edges));
}

// The local static is initialised once and lives until the process exits, so the returned
// reference stays valid.
const GraphViewModel& graph() {
    static const GraphViewModel instance = makeGraph();
    return instance;
}

const std::string& text() {
    static const std::string instance = graph().toJsonText().value();
    return instance;
}

void writeGraph(benchmark::State& state) {
    for (auto _ : state) {
        auto written = graph().toJsonText();
        if (!written.ok())
            state.SkipWithError(written.error().description().c_str());
        // Keeps the optimiser from dropping the work, as nothing else needs the complete result.
        benchmark::DoNotOptimize(written);
    }
    // The library expects the total over all iterations and derives bytes per second from it.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
    state.counters["MB"] = static_cast<double>(text().size()) / 1e6;
}

void readGraph(benchmark::State& state) {
    for (auto _ : state) {
        auto read = GraphViewModel::fromJsonText(text());
        if (!read.ok())
            state.SkipWithError(read.error().description().c_str());
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text().size()));
    state.counters["nodes"] = static_cast<double>(graph().nodesAsList.size());
}

// The library chooses the iteration count so that each benchmark is measured for at least about
// two seconds.
BENCHMARK(writeGraph)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(readGraph)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
