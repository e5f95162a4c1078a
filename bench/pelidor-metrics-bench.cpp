// Runs one complete metrics calculation on a generated graph of 5,000 entities in 500 files (6
// levels: module, three groups, file, entity) with 20,000 dependencies and their ancestor edges,
// and prints the time of each step as one JSON object. The calculation runs on the calling
// thread through the queue double, so the figures are those of one core.
#include "graph/model/GraphViewModel.h"
#include "metrics/calculator/MetricsCalculatorImpl.h"
#include "support/ManualQueue.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace pelidor;

namespace {

using Clock = std::chrono::steady_clock;

// Times one complete metrics calculation, step by step, on a generated graph. generate builds the
// node tree and its edges, and main passes the graph to calculate and then drains the queue, which
// runs the submitted work on the same thread. Two sinks add a time to the shared list marks
// whenever the calculator reports something, and the printed steps are the gaps between
// neighbouring times. The figures therefore depend on the number and the order of those reports.
double secondsBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

NodeViewModelPtr makeNode(const std::string& path, const std::string& title, NodeType type,
                          std::int64_t level) {
    return NodeViewModel::create(NodeIdentifier{path}, 0, 0, 0, 0, 100, 100, title, type, level);
}

struct Generated {
    GraphViewModel graph;
    std::size_t entities = 0;
};

Generated generate() {
    // These give 2 * 5 * 5 * 5 = 250 innermost groups, 500 files and 5,000 entities.
    constexpr int modules = 2, groupsPerLevel = 5, filesPerGroup = 2, entitiesPerFile = 10;
    constexpr int dependencies = 20000;
    std::vector<NodeViewModelPtr> roots;
    std::vector<std::vector<std::string>> entityAncestry; // self first, then ancestors
    auto child = [](const NodeViewModelPtr& parent, const std::string& name, NodeType type) {
        auto node =
            makeNode(parent->id.fullPath + "/" + name, name, type, parent->hierarchyLevel + 1);
        parent->addSubNode(node);
        return node;
    };
    for (int m = 0; m < modules; ++m) {
        auto module = makeNode("Module" + std::to_string(m), "Module" + std::to_string(m),
                               NodeType::module, 1);
        roots.push_back(module);
        for (int a = 0; a < groupsPerLevel; ++a) {
            auto g1 = child(module, "G" + std::to_string(a), NodeType::group);
            for (int b = 0; b < groupsPerLevel; ++b) {
                auto g2 = child(g1, "H" + std::to_string(b), NodeType::group);
                for (int c = 0; c < groupsPerLevel; ++c) {
                    auto g3 = child(g2, "K" + std::to_string(c), NodeType::group);
                    for (int f = 0; f < filesPerGroup; ++f) {
                        auto file =
                            child(g3, "File" + std::to_string(f) + ".swift", NodeType::sourceFile);
                        for (int e = 0; e < entitiesPerFile; ++e) {
                            // Titles such as Type0 recur in every file; only the full path tells
                            // two entities apart, and the edges below are built from paths.
                            auto entity = child(file, "Type" + std::to_string(e), NodeType::entity);
                            entityAncestry.push_back({entity->id.fullPath, file->id.fullPath,
                                                      g3->id.fullPath, g2->id.fullPath,
                                                      g1->id.fullPath, module->id.fullPath});
                        }
                    }
                }
            }
        }
    }
    // The engine's numbers are fixed by the C++ standard, but the way uniform_int_distribution
    // maps them is not, so another standard library may produce other edges from the same seed.
    std::mt19937 random(2001);
    std::uniform_int_distribution<std::size_t> pick(0, entityAncestry.size() - 1);
    std::vector<EdgeViewModel> edges;
    for (int d = 0; d < dependencies; ++d) {
        const auto& from = entityAncestry[pick(random)];
        const auto& to = entityAncestry[pick(random)];
        // A draw of the same entity twice is dropped and not repeated, so slightly fewer than
        // 20,000 dependencies can remain.
        if (from[0] == to[0])
            continue;
        // Each dependency joins all six levels of one side with all six of the other, except equal
        // paths. Entities in different modules give 36 edges; two in the same file share five
        // ancestors and give 36 - 5 = 31. Repeated pairs are kept, and the last two fields name
        // the entities that the edge stems from.
        for (const auto& source : from) {
            for (const auto& destination : to) {
                if (source != destination)
                    edges.push_back({{source}, {destination}, {from[0]}, {to[0]}});
            }
        }
    }
    Generated generated{GraphViewModel(std::move(roots), std::move(edges)), entityAncestry.size()};
    return generated;
}

} // namespace

int main() {
    const Generated generated = generate();
    ManualQueue queue;
    MetricsCalculatorImpl calculator(queue);
    // Declared before the sinks, which refer to it, so that it is destroyed after them.
    std::vector<Clock::time_point> marks;
    auto events = calculator.metricsCalculationEvents().sink([&](MetricCalculationEvent event) {
        // This event marks no finished step; recording it would shift the indices used in the
        // printout.
        if (event != MetricCalculationEvent::previousMetricsOutdated)
            marks.push_back(Clock::now());
    });
    auto models = calculator.calculatedMetrics().sink(
        [&](const InformationViewModel&) { marks.push_back(Clock::now()); });

    const auto start = Clock::now();
    calculator.calculate(MetricCalculationType::complete, generated.graph);
    const auto submitted = Clock::now();
    queue.drain();
    const auto end = Clock::now();
    // The printout reads marks[0] to marks[3] by position, so any other number of reports would
    // give wrong steps or read past the end.
    if (marks.size() != 5) {
        std::fprintf(stderr, "unexpected events\n");
        return 1;
    }
    // The total runs until the queue is empty and so includes what follows the fourth mark; the
    // single steps add up to less than it.
    std::printf("{\"entities\": %zu, \"edges\": %zu, \"secondsSnapshot\": %.3f, "
                "\"secondsCaches\": %.3f, \"secondsContent\": %.3f, \"secondsEdges\": %.3f, "
                "\"secondsDependencies\": %.3f, \"secondsTotal\": %.3f}\n",
                generated.entities, generated.graph.edges.size(), secondsBetween(start, submitted),
                secondsBetween(submitted, marks[0]), secondsBetween(marks[0], marks[1]),
                secondsBetween(marks[1], marks[2]), secondsBetween(marks[2], marks[3]),
                secondsBetween(start, end));
    return 0;
}
