// Times the layout of one large container (graph building, cycle removal, layers, columns) and
// the edges that the dependencies of a generated project give in the graph view model. Prints
// one JSON object.

#include "graph/DFSCycleRemovingStrategy.h"
#include "graph/DependencyGraph.h"
#include "graph/GraphConverterImpl.h"
#include "graph/SimplePlacingStrategy.h"

#include <ordalis/CodeEntity.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

ordalis::DependencyConnection connection(const std::string& origin, const std::string& target) {
    return {origin, target, ordalis::StructuralDependencyType::inheritance(), ordalis::Location()};
}

// n children with four dependencies each: mostly on later children, one in ten on any child,
// which closes cycles.
ordalis::CodeEntityList makeContainer(std::size_t count, std::mt19937& random) {
    ordalis::CodeEntityList entities;
    for (std::size_t index = 0; index < count; ++index) {
        std::string name = "Child" + std::to_string(index);
        std::vector<ordalis::DependencyConnection> dependencies;
        for (int edge = 0; edge < 4; ++edge) {
            bool backwards = random() % 10 == 0 || index + 1 == count;
            std::size_t target =
                backwards ? random() % count : index + 1 + random() % (count - index - 1);
            dependencies.push_back(connection(name, "Child" + std::to_string(target)));
        }
        entities.push_back(ordalis::CodeEntity::make(name, ordalis::CodeEntityType::class_,
                                                     "Container.swift", std::move(dependencies)));
    }
    return entities;
}

struct LayeringFigure {
    std::size_t count = 0;
    std::size_t edges = 0;
    double seconds = 0.0;
};

// The fastest of a few runs, each from a fresh graph.
LayeringFigure measureLayering(std::size_t count) {
    std::mt19937 random(static_cast<unsigned>(count));
    auto entities = makeContainer(count, random);
    LayeringFigure figure{count, 0, 1e9};
    for (int run = 0; run < 5; ++run) {
        auto start = Clock::now();
        auto graph = pelidor::GraphConverterImpl().convert(entities);
        figure.edges = graph.edgeCount();
        pelidor::SimplePlacingStrategy strategy(
            std::make_unique<pelidor::DFSCycleRemovingStrategy>());
        auto positioning = strategy.positions(strategy.levelize(graph));
        figure.seconds = std::min(figure.seconds, secondsSince(start));
        if (positioning.size() != count)
            std::fprintf(stderr, "warning: %zu of %zu children placed\n", positioning.size(),
                         count);
    }
    return figure;
}

} // namespace

int main() {
    std::printf("{\"layering\": [");
    const char* separator = "";
    for (std::size_t count : {250u, 1000u, 4000u}) {
        auto figure = measureLayering(count);
        std::printf("%s{\"n\": %zu, \"edges\": %zu, \"seconds\": %.6f}", separator, figure.count,
                    figure.edges, figure.seconds);
        separator = ", ";
    }
    std::printf("]}\n");
    return 0;
}
