/*
 * Follows child entities through the layout steps: dependency names become graph edges, cycles are
 * broken by turning edges round, vertices get layers, and layers become rows with columns.
 * Vertices are told apart by entity value while layers are kept by name, so several vertices can
 * share one layer entry, and many cases here turn on that difference. Levelizing changes the graph
 * it is given, so checks on the graph afterwards see the turned edges. Hand-written cases pin
 * exact results, and a slow, direct version of the layering walk serves as the reference for
 * random and name-heavy graphs.
 */
#include "graph/layout/DependencyGraph.h"
#include "graph/layout/DFSCycleRemovingStrategy.h"
#include "graph/layout/GraphConverterImpl.h"
#include "graph/layout/SimplePlacingStrategy.h"

#include "Pelidor/graph/layout/LayoutTestSupport.h"

#include <ordalis/model/CodeEntity.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace pelidor {
namespace {

// The default file name matters: two children with the same name and dependencies are equal
// entities unless they are given different files.
struct ChildEntity {
    std::string name;
    std::vector<std::string> dependencies;
    std::string filename = "F.swift";
};

ordalis::CodeEntityList makeEntities(const std::vector<ChildEntity>& children) {
    ordalis::CodeEntityList result;
    for (const auto& child : children)
        result.push_back(testing::makeEntity(child.name, child.dependencies, child.filename));
    return result;
}

// "A->B B->C": all edges in stored order, by vertex name.
std::string edgesText(const DependencyGraph& graph) {
    // Two vertices with one name look alike in this text, so an edge to each of two B vertices
    // prints as "A->B A->B".
    std::string text;
    for (const auto& edge : graph.edges()) {
        text += text.empty() ? "" : " ";
        text += graph.vertexAt(edge.source)->name() + "->" + graph.vertexAt(edge.target)->name();
    }
    return text;
}

// "A:0 B:1", sorted by name.
std::string levelsText(const Levelization& levelization) {
    // Sorting first makes the text independent of the order in which the levelization is iterated.
    std::map<std::string, std::int64_t> sorted(levelization.begin(), levelization.end());
    std::string text;
    for (const auto& [name, layer] : sorted)
        text += (text.empty() ? "" : " ") + name + ":" + std::to_string(layer);
    return text;
}

SimplePlacingStrategy makeStrategy() {
    return SimplePlacingStrategy(std::make_unique<DFSCycleRemovingStrategy>());
}

// Edges are ordered by the position of the target in the entity list, not by the order in which a
// dependency is named: A naming C before B still gives A->B first. Repeated names add nothing, but
// two entities called B each get an edge.
TEST(GraphConverterTest, EdgesFollowDependencyNamesInListOrder) {
    struct Case {
        const char* title;
        std::vector<ChildEntity> entities;
        const char* edges;
    } cases[] = {
        {"chain", {{"A", {"B"}}, {"B", {"C"}}, {"C", {}}}, "A->B B->C"},
        {"a repeated name gives one edge", {{"A", {"B", "B", "B"}}, {"B", {}}}, "A->B"},
        {"targets in list order", {{"A", {"C", "B"}}, {"B", {}}, {"C", {}}}, "A->B A->C"},
        {"self-loop", {{"A", {"A"}}}, "A->A"},
        {"unknown names are ignored", {{"A", {"String", "Int"}}}, ""},
        {"a shared name reaches every bearer",
         {{"A", {"B"}}, {"B", {}, "One.swift"}, {"B", {}, "Two.swift"}},
         "A->B A->B"},
        {"canonically equal names match",
         {{"A", {"Cafe\u0301"}}, {"Caf\u00e9", {}}},
         "A->Caf\u00e9"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.title);
        auto graph = GraphConverterImpl().convert(makeEntities(testCase.entities));
        EXPECT_EQ(edgesText(graph), testCase.edges);
    }
}

TEST(GraphConverterTest, EqualEntitiesCollapseOntoTheFirst) {
    // The second and third entities are equal by value, and so are the first and the fourth.
    auto entities = makeEntities({{"A", {"B"}}, {"B", {}}, {"B", {}}, {"A", {"B"}}});
    auto graph = GraphConverterImpl().convert(entities);

    EXPECT_EQ(graph.vertexCount(), 4u);
    // Both A entities link to both B entities, giving 2 * 2 = 4 edges. Every end is stored as the
    // first equal vertex, so all four read 0 to 1 although four vertices exist.
    std::vector<DependencyGraph::Edge> expected = {{0, 1}, {0, 1}, {0, 1}, {0, 1}};
    EXPECT_EQ(graph.edges(), expected);
    EXPECT_EQ(graph.indexOf(*entities[2]), 1u);
    // The file name is part of an entity's value, so a B from another file is not found.
    EXPECT_EQ(graph.indexOf(*makeEntities({{"B", {}, "Other.swift"}})[0]), std::nullopt);
}

// Edges are turned round and not deleted, so parallel edges can appear. In the second case A->B
// B->C C->B becomes A->B B->C B->C, then A->B C->B C->B, and finally B->A C->B C->B. The text
// lists edges by source vertex, so a turned edge also moves in it.
TEST(DFSCycleRemovingStrategyTest, ReversesEdgesAndLeavesAcyclicGraphsAlone) {
    struct Case {
        const char* title;
        std::vector<ChildEntity> entities;
        const char* edges;
    } cases[] = {
        {"acyclic, unchanged", {{"A", {"C", "B"}}, {"B", {"C"}}, {"C", {}}}, "A->B A->C B->C"},
        {"C->B reversed, then both B->C, then A->B",
         {{"A", {"B"}}, {"B", {"C"}}, {"C", {"B"}}},
         "B->A C->B C->B"},
        {"a cycle the walk from the first vertex cannot reach",
         {{"A", {"B"}}, {"B", {}}, {"C", {"D"}}, {"D", {"C"}}},
         "A->B D->C D->C"},
        // The walk forgets C after the dead end at D and keeps C->A; the fallback reverses it.
        {"a cycle the walk misses after a dead end",
         {{"A", {"C"}}, {"B", {"D"}}, {"C", {"B", "A"}}, {"D", {}}},
         "A->C A->C B->D C->B"},
        {"a self-loop stays", {{"A", {"A", "B"}}, {"B", {"A"}}}, "A->A B->A B->A"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.title);
        auto graph = GraphConverterImpl().convert(makeEntities(testCase.entities));
        std::size_t edgeCount = graph.edgeCount();
        DFSCycleRemovingStrategy().removeCycles(graph);
        EXPECT_EQ(edgesText(graph), testCase.edges);
        EXPECT_EQ(graph.edgeCount(), edgeCount);
    }
}

// A target's layer is one more than the highest layer among the sources of its incoming edges. The
// broken cycle is layered after its edges have become B->A C->B C->B, hence C:0 B:1 A:2. In the
// case with X and Y, the walk from A puts B on 1, and the walk from X then puts Y on 1 and B on 2.
TEST(SimplePlacingStrategyTest, LayersAndColumns) {
    struct Case {
        const char* title;
        std::vector<ChildEntity> entities;
        const char* layers;
        const char* positions;
    } cases[] = {
        {"empty", {}, "", ""},
        {"chain", {{"A", {"B"}}, {"B", {"C"}}, {"C", {}}}, "A:0 B:1 C:2", "A(0,0) B(0,1) C(0,2)"},
        {"columns by name", {{"b", {}}, {"a", {}}}, "a:0 b:0", "a(0,0) b(1,0)"},
        {"upper case before lower case",
         {{"b", {}}, {"a", {}}, {"B", {}}},
         "B:0 a:0 b:0",
         "B(0,0) a(1,0) b(2,0)"},
        {"a self-loop raises its own start", {{"A", {"A"}}}, "A:1", "A(0,1)"},
        {"broken cycle",
         {{"A", {"B"}}, {"B", {"C"}}, {"C", {"B"}}},
         "A:2 B:1 C:0",
         "A(0,2) B(0,1) C(0,0)"},
        {"an unreachable cycle is placed too",
         {{"A", {"B"}}, {"B", {}}, {"C", {"D"}}, {"D", {"C"}}},
         "A:0 B:1 C:1 D:0",
         "A(0,0) B(0,1) C(1,1) D(1,0)"},
        {"a later walk raises what an earlier one set",
         {{"A", {"B"}}, {"X", {"Y"}}, {"Y", {"B"}}, {"B", {}}},
         "A:0 B:2 X:0 Y:1",
         "A(0,0) B(0,2) X(1,0) Y(0,1)"},
        {"one entry per name",
         {{"A", {"B"}}, {"B", {}, "One.swift"}, {"B", {}, "Two.swift"}},
         "A:0 B:1",
         "A(0,0) B(0,1)"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.title);
        auto strategy = makeStrategy();
        auto graph = GraphConverterImpl().convert(makeEntities(testCase.entities));
        auto levelization = strategy.levelize(graph);
        EXPECT_EQ(levelsText(levelization), testCase.layers);
        EXPECT_EQ(levelsText(strategy.currentLevelization()), testCase.layers);
        // Within a layer, columns follow the sorted names, counted from 0 for each layer: A and X
        // on layer 0 get columns 0 and 1.
        EXPECT_EQ(testing::positioningText(strategy.positions(levelization)), testCase.positions);
    }
}

// The same strategy object is used twice. Layers kept from the first graph would show up as A:0
// B:1 beside C:0.
TEST(SimplePlacingStrategyTest, LevelizeStartsFromAnEmptyLevelization) {
    auto strategy = makeStrategy();
    auto first = GraphConverterImpl().convert(makeEntities({{"A", {"B"}}, {"B", {}}}));
    strategy.levelize(first);
    auto second = GraphConverterImpl().convert(makeEntities({{"C", {}}}));
    EXPECT_EQ(levelsText(strategy.levelize(second)), "C:0");
    EXPECT_EQ(levelsText(strategy.currentLevelization()), "C:0");
}

// The layering walk as literally as it can be written: name-keyed map, whole-edge-list scans.
std::map<std::string, std::int64_t> literalLevels(const DependencyGraph& graph) {
    std::map<std::string, std::int64_t> levels;
    auto edges = graph.edges();
    // A name without a layer counts as 0. Asking through count first keeps the lookup from adding
    // the name to the result.
    auto level = [&](const std::string& name) { return levels.count(name) ? levels[name] : 0; };
    std::vector<std::size_t> starts;
    for (std::size_t vertex = 0; vertex < graph.vertexCount(); ++vertex) {
        // Self-loops do not count as being entered. The comparison is by value because edges point
        // at the first of several equal vertices, so a later copy counts as entered whenever the
        // first one is.
        bool entered = std::any_of(edges.begin(), edges.end(), [&](const auto& edge) {
            return edge.source != edge.target &&
                   *graph.vertexAt(edge.target) == *graph.vertexAt(vertex);
        });
        if (!entered)
            starts.push_back(vertex);
    }
    // When every vertex is entered, as in A->B with B->A, the walk still needs a place to begin.
    if (starts.empty() && graph.vertexCount() > 0)
        starts.push_back(0);
    for (std::size_t start : starts) {
        // Layers carry over from one start to the next, which lets a later walk raise an earlier
        // result. Only the start's own name is set back to 0, even if another vertex with that
        // name was raised before.
        levels[graph.vertexAt(start)->name()] = 0;
        std::deque<std::size_t> queue = {start};
        std::vector<std::size_t> expanded;
        while (!queue.empty()) {
            // Edges are stored under the first equal vertex, so a later copy has to be mapped to
            // it or it would seem to have no outgoing edges.
            std::size_t vertex = *graph.indexOf(*graph.vertexAt(queue.front()));
            queue.pop_front();
            // A vertex is expanded once per start. This ends the walk on self-loops, and it also
            // means that a vertex raised after its expansion does not have its outgoing edges gone
            // over again in that walk.
            if (std::find(expanded.begin(), expanded.end(), vertex) != expanded.end())
                continue;
            expanded.push_back(vertex);
            for (const auto& out : edges) {
                if (out.source != vertex)
                    continue;
                // All incoming edges count, including those from sources this walk has not
                // reached, which contribute the layer they have so far. It is worked out afresh
                // for each outgoing edge, so parallel self-loops raise a name once per edge.
                std::int64_t highest = 0;
                for (const auto& in : edges) {
                    if (in.target == out.target)
                        highest = std::max(highest, level(graph.vertexAt(in.source)->name()));
                }
                const auto& name = graph.vertexAt(out.target)->name();
                // A layer is not lowered here: the name may already stand higher because of an
                // earlier walk or another vertex that shares it.
                levels[name] = std::max(highest + 1, level(name));
                queue.push_back(out.target);
            }
        }
    }
    return levels;
}

// Up to a dozen children with parallel edges, self-loops, shared names, equal entities (exact
// copies of earlier children) and many cycles.
std::vector<ChildEntity> randomChildren(std::mt19937& random) {
    std::size_t count = 1 + random() % 12;
    std::vector<ChildEntity> children(count);
    for (std::size_t index = 0; index < count; ++index) {
        // The index check comes first because the first child has nothing to copy and a remainder
        // by 0 is undefined.
        if (index > 0 && random() % 4 == 0) {
            children[index] = children[random() % index];
            continue;
        }
        // Names run up to count + 1 but dependencies only up to count - 1. Drawing with
        // replacement leaves some names shared and others unused, so some dependencies match
        // several children and some match none.
        children[index].name = "E" + std::to_string(random() % (count + 2));
        std::size_t dependencyCount = random() % 5;
        for (std::size_t dependency = 0; dependency < dependencyCount; ++dependency)
            children[index].dependencies.push_back("E" + std::to_string(random() % count));
    }
    return children;
}

// Each layer's names sit in columns 0, 1, 2, ... of that layer's row.
void expectRowsWithoutGaps(const Levelization& levelization, const Positioning& positioning) {
    // A name that is placed but has no layer makes at() throw. The opposite case, a layered name
    // without a place, is caught by the caller's comparison of sizes.
    std::map<std::int64_t, std::vector<double>> columnsByLayer;
    for (const auto& [name, point] : positioning) {
        ASSERT_EQ(point.y(), double(levelization.at(name)));
        columnsByLayer[levelization.at(name)].push_back(point.x());
    }
    for (auto& [layer, columns] : columnsByLayer) {
        std::sort(columns.begin(), columns.end());
        // After sorting, column n must equal n, so a gap such as 0, 2 and a clash such as 0, 0
        // both fail at index 1.
        for (std::size_t column = 0; column < columns.size(); ++column)
            ASSERT_EQ(columns[column], double(column));
    }
}

// Afterwards only self-loops may close a cycle, no edge is lost, every child has a layer and a
// place on its layer's row, and the layers are those of the literal walk.
TEST(SimplePlacingStrategyTest, EveryRandomGraphEndsAcyclicWithEveryChildPlaced) {
    // The fixed seed and plain remainders give the same graphs on every run. One generator serves
    // all rounds, so reproducing a late round means drawing the earlier ones too.
    std::mt19937 random(20240611);
    for (int round = 0; round < 1000; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto children = randomChildren(random);
        auto graph = GraphConverterImpl().convert(makeEntities(children));
        std::size_t edgeCount = graph.edgeCount();
        auto strategy = makeStrategy();
        auto levelization = strategy.levelize(graph);
        auto positioning = strategy.positions(levelization);

        // Self-loops survive cycle removal and are not reported as back edges, so this list can be
        // empty while they remain.
        ASSERT_TRUE(graph.backEdges().empty()) << edgesText(graph);
        ASSERT_EQ(graph.edgeCount(), edgeCount);
        for (const auto& child : children) {
            ASSERT_EQ(levelization.count(child.name), 1u)
                << child.name << " in " << edgesText(graph);
        }
        using SortedLevels = std::map<std::string, std::int64_t>;
        // The literal walk does not break cycles itself, so it must be given the graph after
        // levelize has turned the edges.
        ASSERT_EQ(SortedLevels(levelization.begin(), levelization.end()), literalLevels(graph));
        ASSERT_EQ(positioning.size(), levelization.size());
        expectRowsWithoutGaps(levelization, positioning);
    }
}

// Many children under few names: equal copies (one vertex, a run of parallel self-loops), same
// names in different files (distinct vertices of one slot) and names many others depend on (a
// slot with many dependents). Each is layered as the literal walk does, and so is the large
// version of the first, which the walk must not take cubic time over.
TEST(SimplePlacingStrategyTest, ChildrenSharingNamesAreLayeredAsTheLiteralWalkDoes) {
    // No child is called Other, so that name gives no edge. With 12 copies each naming Shared, all
    // 12 * 12 = 144 edges are self-loops on the first vertex.
    const auto equalCopies = [](std::size_t count) {
        return std::vector<ChildEntity>(count, ChildEntity{"Shared", {"Shared", "Other"}});
    };
    const auto sameNameInManyFiles = [](std::size_t count) {
        std::vector<ChildEntity> children;
        for (std::size_t index = 0; index < count; ++index)
            children.push_back({"Shared", {"Shared", "Leaf"}, std::to_string(index) + ".swift"});
        children.push_back({"Leaf", {}});
        return children;
    };
    // The third dependency forms rings among the E names: with 30 children, E0 leads to E3, E24,
    // E21 and back to E0. Hub and the Other in One.swift form one more cycle, and the second Other
    // shares its layer entry without depending on anything.
    const auto manyDependents = [](std::size_t count) {
        std::vector<ChildEntity> children;
        for (std::size_t index = 0; index < count; ++index) {
            const auto name = "E" + std::to_string(index);
            children.push_back(
                {name, {"Hub", "Other", "E" + std::to_string((index * 7 + 3) % count)}});
        }
        children.push_back({"Hub", {"Other"}});
        children.push_back({"Other", {"Hub"}, "One.swift"});
        children.push_back({"Other", {}, "Two.swift"});
        return children;
    };
    struct Case {
        const char* title;
        std::vector<ChildEntity> children;
    } cases[] = {
        {"equal copies", equalCopies(12)},
        {"one name in many files", sameNameInManyFiles(12)},
        {"a name many depend on", manyDependents(30)},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.title);
        auto graph = GraphConverterImpl().convert(makeEntities(testCase.children));
        auto levelization = makeStrategy().levelize(graph);
        using SortedLevels = std::map<std::string, std::int64_t>;
        EXPECT_EQ(SortedLevels(levelization.begin(), levelization.end()), literalLevels(graph));
    }

    // 1,000 copies: every copy starts a walk over the 1,000,000 parallel self-loops of the one
    // vertex they are equal to, each raising it by one.
    auto graph = GraphConverterImpl().convert(makeEntities(equalCopies(1000)));
    // Each start sets Shared back to 0 before its walk, so the 1,000 walks do not add up and the
    // result is the edge count of one walk.
    EXPECT_EQ(levelsText(makeStrategy().levelize(graph)), "Shared:1000000");
}

} // namespace
} // namespace pelidor
