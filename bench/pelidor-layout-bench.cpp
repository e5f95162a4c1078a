// Times the layout of one large container (graph building, cycle removal, layers, columns), the
// edges that the dependencies of a generated project give in the graph view model, and the whole
// conversion and placing of a module whose groups all have the same path. Prints one JSON object.

#include "graph/convert/CodeEntityConverterImpl.h"
#include "graph/convert/Supernode.h"
#include "graph/convert/SupernodeToGraphViewModelConverterImpl.h"
#include "graph/layout/DependencyGraph.h"
#include "graph/layout/DFSCycleRemovingStrategy.h"
#include "graph/layout/GraphConverterImpl.h"
#include "graph/layout/SimplePlacingStrategy.h"

#include <ordalis/model/CodeEntity.h>
#include <ordalis/model/Node.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Measures three parts of the graph layout and prints them as one JSON object. measureLayering
// takes a container from dependency graph to positions, printAncestorPairs times makeEdges on a
// generated project, and printSameNamedGroups times convert and then position on a module of
// equally named groups. The inputs are built before the clock starts, and random ones use a fixed
// seed. The two print functions write bare members without the outer braces or the commas between
// them; main adds those, so its calls and its separators must be changed together.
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
            // The last child has no later one and must take the backwards branch; otherwise count
            // - index - 1 would be 0 and the modulo below would divide by zero. The random test
            // comes first, so an edge uses two random numbers on either branch.
            bool backwards = random() % 10 == 0 || index + 1 == count;
            // A forward target lies between index + 1 and count - 1: for index 10 of 250 it is 11
            // plus 0 to 238, so 11 to 249. A backwards target can be any child, even the child
            // itself or a later one.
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

// The fastest of `runs` runs, each from a fresh graph.
LayeringFigure measureLayering(std::size_t count, int runs) {
    // Seeding with the count gives each size its own container, which is the same at every start.
    std::mt19937 random(static_cast<unsigned>(count));
    auto entities = makeContainer(count, random);
    LayeringFigure figure{count, 0, 1e9};
    for (int run = 0; run < runs; ++run) {
        // The timed part covers building the graph, creating the strategy, levelling and placing.
        // The entities are made once and shared by the runs.
        auto start = Clock::now();
        auto graph = pelidor::GraphConverterImpl().convert(entities);
        figure.edges = graph.edgeCount();
        pelidor::SimplePlacingStrategy strategy(
            std::make_unique<pelidor::DFSCycleRemovingStrategy>());
        auto positioning = strategy.positions(strategy.levelize(graph));
        figure.seconds = std::min(figure.seconds, secondsSince(start));
        // A run that places fewer children has done less work, so its time would not be
        // comparable. The check follows the clock reading, and the warning goes to standard error
        // to keep the JSON on standard output parseable.
        if (positioning.size() != count)
            std::fprintf(stderr, "warning: %zu of %zu children placed\n", positioning.size(),
                         count);
    }
    return figure;
}

// A generated project: one module, four levels of groups (2, 2, 5 and 5 wide), five files in
// each innermost group (500, at hierarchy level 6) and ten entities per file (5,000), each with
// three dependencies on entities anywhere in the project.
struct GeneratedProject {
    std::vector<pelidor::SupernodePtr> roots;
    // Both counters also number the names: addFiles uses the value before the increment, so names
    // run from Type0 and File0.swift upwards and stay unique across the project.
    std::size_t entities = 0;
    std::size_t files = 0;
};

// A null parent makes a root at hierarchy level 1 whose path is its name. Otherwise path and level
// continue those of the parent, as in App/Group0 at level 2, so a tree has to be built from the
// top down.
pelidor::SupernodePtr addSupernode(const pelidor::SupernodePtr& parent, const std::string& name,
                                   pelidor::SupernodeType type) {
    std::string path = parent ? parent->path + "/" + name : name;
    auto entity = ordalis::CodeEntity::make(name, ordalis::CodeEntityType::unknown, path);
    auto supernode = std::make_shared<pelidor::Supernode>(
        entity, ordalis::CodeEntityList{}, parent, type, std::nullopt,
        parent ? parent->hierarchyLevel + 1 : 1, path, std::vector<pelidor::SupernodePtr>{});
    if (parent)
        parent->childSupernodes.push_back(supernode);
    return supernode;
}

void addFiles(GeneratedProject& project, const pelidor::SupernodePtr& group, std::mt19937& random) {
    // Must equal the number of entities in the whole project, 100 innermost groups * 5 files * 10
    // entities. Dependencies are drawn by number before most of their targets exist, and a larger
    // value would name types that are never made.
    constexpr std::size_t totalEntities = 5000;
    for (int file = 0; file < 5; ++file) {
        auto name = "File" + std::to_string(project.files++) + ".swift";
        auto supernode = addSupernode(group, name, pelidor::SupernodeType::sourcefile);
        ordalis::CodeEntityList entities;
        for (int entity = 0; entity < 10; ++entity) {
            std::string entityName = "Type" + std::to_string(project.entities++);
            std::vector<ordalis::DependencyConnection> dependencies;
            for (int dependency = 0; dependency < 3; ++dependency)
                dependencies.push_back(
                    connection(entityName, "Type" + std::to_string(random() % totalEntities)));
            entities.push_back(ordalis::CodeEntity::make(
                entityName, ordalis::CodeEntityType::class_, name, std::move(dependencies)));
        }
        supernode->childEntities = std::move(entities);
    }
}

GeneratedProject makeProject() {
    std::mt19937 random(5000);
    GeneratedProject project;
    auto module = addSupernode(nullptr, "App", pelidor::SupernodeType::module);
    project.roots.push_back(module);
    std::vector<pelidor::SupernodePtr> groups = {module};
    // Each pass replaces groups with the level below, from 1 module to 2, 4, 20 and finally 100
    // groups at hierarchy levels 2 to 5. Only the innermost ones receive files.
    for (int width : {2, 2, 5, 5}) {
        std::vector<pelidor::SupernodePtr> next;
        for (const auto& parent : groups) {
            for (int index = 0; index < width; ++index)
                next.push_back(addSupernode(parent, "Group" + std::to_string(index),
                                            pelidor::SupernodeType::group));
        }
        groups = std::move(next);
    }
    for (const auto& group : groups)
        addFiles(project, group, random);
    return project;
}

void printAncestorPairs() {
    auto project = makeProject();
    pelidor::SupernodeToGraphViewModelConverterImpl converter;
    double seconds = 1e9;
    std::size_t edges = 0;
    for (int run = 0; run < 3; ++run) {
        auto start = Clock::now();
        auto made = converter.makeEdges(project.roots);
        // The edges are still alive when the clock is read, so freeing them is not part of the
        // time.
        seconds = std::min(seconds, secondsSince(start));
        edges = made.size();
    }
    std::printf("\"ancestorPairs\": {\"entities\": %zu, \"files\": %zu, \"edges\": %zu, "
                "\"seconds\": %.6f}",
                project.entities, project.files, edges, seconds);
}

// One module of `count` groups that are all named "Shared", each holding one file whose class
// depends on the class of the next file: every group has the same hierarchy path.
struct SameNamedGroups {
    ordalis::NodeList hierarchy;
    ordalis::CodeEntityList entities;
};

SameNamedGroups makeSameNamedGroups(std::size_t count) {
    SameNamedGroups project;
    ordalis::NodeList groups;
    for (std::size_t index = 0; index < count; ++index) {
        const std::string file = "File" + std::to_string(index) + ".swift";
        groups.push_back(
            ordalis::Node::group("Shared", "G" + std::to_string(index),
                                 {ordalis::Node::sourceFile(file, "F" + std::to_string(index))}));
        const std::string name = "Type" + std::to_string(index);
        // The modulo closes the chain into a ring: with 300 groups Type299 depends on Type0, so
        // each type has exactly one dependency and is the target of exactly one.
        project.entities.push_back(ordalis::CodeEntity::make(
            name, ordalis::CodeEntityType::class_, file,
            {connection(name, "Type" + std::to_string((index + 1) % count))}));
    }
    project.hierarchy.push_back(ordalis::Node::module(
        "App", ordalis::Module::ModuleType::analyzed(), "", std::move(groups)));
    return project;
}

void printSameNamedGroups() {
    std::printf("\"sameNamedGroups\": [");
    const char* separator = "";
    // The sizes roughly double, which shows how the cost grows: from 2,500 to 5,000 a linear step
    // takes about twice as long, a quadratic one about four times. Each size is run once, so
    // single figures are noisier than those of the other sections.
    for (std::size_t count : {300u, 600u, 1250u, 2500u, 5000u}) {
        const auto project = makeSameNamedGroups(count);
        pelidor::CodeEntityConverterImpl converter;
        auto start = Clock::now();
        const auto roots = converter.convert(project.hierarchy, project.entities);
        const double convertSeconds = secondsSince(start);
        // The clock restarts because position works on the roots from convert, whose time is
        // reported separately.
        start = Clock::now();
        const auto graph = converter.position(roots);
        const double positionSeconds = secondsSince(start);
        std::printf("%s{\"groups\": %zu, \"nodes\": %zu, \"convertSeconds\": %.6f, "
                    "\"positionSeconds\": %.6f}",
                    separator, count, graph.nodesAsList.size(), convertSeconds, positionSeconds);
        separator = ", ";
        // Shows each finished size at once, even when the output is a pipe and a larger size is
        // still running.
        std::fflush(stdout);
    }
    std::printf("]");
}

} // namespace

int main() {
    std::printf("{\"layering\": [");
    const char* separator = "";
    for (std::size_t count : {250u, 1000u, 4000u}) {
        // The largest size gets 10 runs in place of 40 to limit the total time; the fastest run is
        // reported in either case.
        auto figure = measureLayering(count, count < 4000 ? 40 : 10);
        std::printf("%s{\"n\": %zu, \"edges\": %zu, \"seconds\": %.6f}", separator, figure.count,
                    figure.edges, figure.seconds);
        separator = ", ";
    }
    std::printf("], ");
    printAncestorPairs();
    std::printf(", ");
    printSameNamedGroups();
    std::printf("}\n");
    return 0;
}
