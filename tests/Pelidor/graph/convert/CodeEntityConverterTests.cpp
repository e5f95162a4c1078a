/*
 * Checks the way from a project hierarchy and its code entities to a graph with grid positions and
 * unique ids. Converting builds a tree of supernodes that have no positions yet; positioning then
 * fills the child positions of that same tree and returns the graph. Some checks place hand-made
 * supernodes directly, others run the whole chain or just the step that removes placeholder
 * entities. Results are mostly flattened to text, so that order and completeness are compared
 * along with content. Ids are interned process-wide, so the last check builds two graphs on two
 * threads at once.
 */
#include "graph/convert/CodeEntityConverterImpl.h"

#include "graph/convert/SupernodeToGraphViewModelConverterImpl.h"

#include "Pelidor/graph/convert/HierarchyTestSupport.h"
#include "Pelidor/graph/convert/SupernodeTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace pelidor {
namespace {

using testing::addSupernode;
using testing::makeEntity;

// Keeps two states apart: "none" means the supernode was never placed, while an empty text means
// it was placed and has no children to position.
std::string positioningText(const std::optional<Positioning>& positioning) {
    return positioning ? testing::positioningText(*positioning) : "none";
}

// M { A -> B { Inner }, B, S.swift: X -> Y, Y { Odd } }: every supernode is placed over its own
// children only, a source file over its entities rather than its child supernodes.
TEST(CodeEntityConverterTest, PlaceRecursivelyPlacesEveryContainersOwnChildren) {
    // A gets an entity with dependencies of its own, because addSupernode otherwise supplies one
    // without any and nothing would link A to B.
    auto module = addSupernode(nullptr, "M", SupernodeType::module);
    auto a =
        addSupernode(module, "A", SupernodeType::group, {}, makeEntity("A", {"B", "Inner"}, "M/A"));
    auto b = addSupernode(module, "B", SupernodeType::group);
    auto source = addSupernode(module, "S.swift", SupernodeType::sourcefile,
                               {makeEntity("X", {"Y"}), makeEntity("Y")});
    auto inner = addSupernode(a, "Inner", SupernodeType::group);
    auto odd = addSupernode(source, "Odd", SupernodeType::group);

    CodeEntityConverterImpl().placeRecursively(*module);

    // The dependency of A on B puts B one layer below A in the same column; S.swift has no link to
    // either and takes the next column. A also depends on Inner, but Inner is no child of M and
    // has no entry here.
    EXPECT_EQ(positioningText(module->childPositioning), "A(0,0) B(0,1) S.swift(1,0)");
    EXPECT_EQ(positioningText(a->childPositioning), "Inner(0,0)");
    EXPECT_EQ(positioningText(b->childPositioning), "");
    // Odd is missing because a source file is positioned from its entities, not from its child
    // supernodes.
    EXPECT_EQ(positioningText(source->childPositioning), "X(0,0) Y(0,1)");
    EXPECT_EQ(positioningText(inner->childPositioning), "");
    // Odd is still visited by the recursion: it has an empty positioning, not "none".
    EXPECT_EQ(positioningText(odd->childPositioning), "");
}

TEST(CodeEntityConverterTest, PlacedTreeGivesTheNodesTheirGridPoints) {
    auto module = addSupernode(nullptr, "M", SupernodeType::module);
    addSupernode(module, "A", SupernodeType::group, {}, makeEntity("A", {"B"}, "M/A"));
    addSupernode(module, "B", SupernodeType::group);
    addSupernode(module, "S.swift", SupernodeType::sourcefile,
                 {makeEntity("X", {"Y"}), makeEntity("Y")});

    // Placing has to come before the conversion, which reads the positions stored in the
    // supernodes.
    CodeEntityConverterImpl().placeRecursively(*module);
    auto graph = SupernodeToGraphViewModelConverterImpl().convert({module});

    std::map<std::string, std::pair<std::int64_t, std::int64_t>> grid;
    for (const auto& node : graph.nodesAsList)
        grid[node->id.fullPath] = {node->xColumn, node->yLayer};
    // The column comes from the x and the layer from the y of the position. M has no parent that
    // places it and gets (0,0). Comparing the whole map also rules out additional nodes.
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> expected = {
        {"M", {0, 0}},         {"M/A", {0, 0}},         {"M/B", {0, 1}},
        {"M/S.swift", {1, 0}}, {"M/S.swift/X", {0, 0}}, {"M/S.swift/Y", {0, 1}},
    };
    EXPECT_EQ(grid, expected);
}

TEST(CodeEntityConverterTest, SourceFileIsPlacedFromItsEntitiesAlone) {
    auto module = addSupernode(nullptr, "M", SupernodeType::module);
    auto source = addSupernode(module, "S.swift", SupernodeType::sourcefile,
                               {makeEntity("X", {"Y"}), makeEntity("Y"), makeEntity("Z", {"X"})});
    // Makes sure that the positions checked below cannot come from child supernodes.
    ASSERT_TRUE(source->childSupernodes.empty());

    CodeEntityConverterImpl().placeRecursively(*source);

    // Z depends on X and X on Y, so the chain runs Z, X, Y down layers 0, 1 and 2 of one column,
    // whatever the order in which the entities were given.
    EXPECT_EQ(positioningText(source->childPositioning), "X(0,1) Y(0,2) Z(0,0)");
}

TEST(CodeEntityConverterTest, PlacingAgainReplacesThePreviousPositioning) {
    auto source = addSupernode(nullptr, "S.swift", SupernodeType::sourcefile, {makeEntity("X")});
    // A leftover position for a name that is no longer a child; it would show up in the text below
    // if placing merged into the old map instead of replacing it.
    source->childPositioning = Positioning{{"Old", QPointF(3, 3)}};

    CodeEntityConverterImpl().placeRecursively(*source);

    EXPECT_EQ(positioningText(source->childPositioning), "X(0,0)");
}

// An entity without dependencies, for checks in which just the name and the type matter.
std::shared_ptr<ordalis::CodeEntity> typed(const std::string& name, ordalis::CodeEntityType type) {
    return ordalis::CodeEntity::make(name, type, "F.swift");
}

// "class A, B": the names and types of the kept entities, in order.
std::string entitiesText(const ordalis::CodeEntityList& entities) {
    std::string text;
    for (const auto& entity : entities) {
        text += (text.empty() ? "" : ", ") + std::string(ordalis::rawValue(entity->type())) + " " +
                entity->name();
    }
    return text;
}

TEST(CodeEntityConverterTest, KnownEntitiesReplacePlaceholdersOfTheirName) {
    using ordalis::CodeEntityType;
    const auto unknown = CodeEntityType::unknown;
    const auto class_ = CodeEntityType::class_;
    const auto struct_ = CodeEntityType::struct_;
    // A placeholder goes when a known entity of its name stands anywhere in the list, before or
    // after it. Without one, repeated placeholders all stay, and known entities of the same name
    // are never merged. In "replacement goes last" class A stays behind class B, where it stood,
    // and does not move up to where the unknown A was.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, CodeEntityType>> input;
        const char* expected;
    } cases[] = {
        {"placeholder first", {{"A", unknown}, {"A", class_}}, "class A"},
        {"placeholder after", {{"A", class_}, {"A", unknown}}, "class A"},
        {"two placeholders", {{"A", unknown}, {"A", unknown}}, "unknown A, unknown A"},
        {"two known", {{"A", class_}, {"A", struct_}}, "class A, struct A"},
        {"replacement goes last",
         {{"A", unknown}, {"B", class_}, {"A", class_}},
         "class B, class A"},
        {"all placeholders go",
         {{"A", unknown}, {"A", unknown}, {"B", unknown}, {"A", struct_}, {"A", unknown}},
         "unknown B, struct A"},
        {"later known kept", {{"A", unknown}, {"A", class_}, {"A", struct_}}, "class A, struct A"},
        {"nothing", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ordalis::CodeEntityList input;
        for (const auto& [name, type] : c.input)
            input.push_back(typed(name, type));
        EXPECT_EQ(entitiesText(CodeEntityConverterImpl::removingPlaceholderDuplicates(input)),
                  c.expected);
    }
}

TEST(CodeEntityConverterTest, KeepsTheEntityObjectsItKeeps) {
    auto placeholder = typed("A", ordalis::CodeEntityType::unknown);
    auto known = typed("A", ordalis::CodeEntityType::class_);
    auto result = CodeEntityConverterImpl::removingPlaceholderDuplicates({placeholder, known});
    ASSERT_EQ(result.size(), 1u);
    // Compares the shared pointers, so an equal copy of the known entity would fail here.
    EXPECT_EQ(result[0], known);
}

// The whole chain: module M { G { F.swift } } with F.swift declaring A -> B and a placeholder B
// that the known B replaces; the graph holds each node once and the edge between the entities.
TEST(CodeEntityConverterTest, ConvertAndPositionBuildTheGraphOfTheProject) {
    // The entities refer to their file by name alone; the conversion has to find F.swift two
    // levels down, inside G.
    const ordalis::NodeList hierarchy = {
        testing::module("M", {testing::group("G", {testing::file("F.swift")})})};
    auto placeholder = ordalis::CodeEntity::make("B", ordalis::CodeEntityType::unknown, "F.swift");
    const ordalis::CodeEntityList entities = {testing::entity("A", "F.swift", {"B"}), placeholder,
                                              testing::entity("B", "F.swift")};
    CodeEntityConverterImpl converter;

    auto roots = converter.convert(hierarchy, entities);
    ASSERT_EQ(roots.size(), 1u);
    // Converting leaves the tree unplaced; the check after the call to position shows that this
    // step fills in the same supernodes the caller holds.
    EXPECT_FALSE(roots[0]->childPositioning.has_value());
    auto graph = converter.position(roots);

    std::vector<std::string> paths;
    for (const auto& node : graph.nodesAsList)
        paths.push_back(node->id.fullPath);
    // The full list is compared, so a second node for the placeholder B would fail the check as
    // surely as a missing one.
    EXPECT_EQ(paths, (std::vector<std::string>{"M", "M/G", "M/G/F.swift", "M/G/F.swift/A",
                                               "M/G/F.swift/B"}));
    EXPECT_TRUE(roots[0]->childPositioning.has_value());
    const auto& file = roots[0]->childSupernodes.at(0)->childSupernodes.at(0);
    EXPECT_EQ(positioningText(file->childPositioning), "A(0,0) B(0,1)");
    // The graph may hold other edges too, such as those between containers, so the loop looks for
    // this one instead of comparing the whole list.
    bool entityEdge = false;
    for (const auto& edge : graph.edges)
        entityEdge |= edge.sourceNodeID.fullPath == "M/G/F.swift/A" &&
                      edge.destinationNodeID.fullPath == "M/G/F.swift/B";
    EXPECT_TRUE(entityEdge);
}

// Repeated paths: the first node of a path in pre-order keeps it, a later one gets one more "/"
// before its name, and its descendants extend that id; the name stays the id's last part. A
// path that only one node has stays its id, even one with an empty part of its own.
TEST(CodeEntityConverterTest, EveryNodeOfTheGraphGetsAnIdOfItsOwn) {
    using testing::file;
    using testing::group;
    using testing::module;
    struct Case {
        const char* name;
        ordalis::NodeList hierarchy;
        ordalis::CodeEntityList entities;
        const char* ids;                // of `nodesAsList`, in order
        std::vector<std::string> edges; // "source>destination" among the edges
    };
    // The ids list siblings before their descendants: both groups of M come before the file of the
    // first. In the last case the second G cannot become M//G, since that is the plain path of the
    // G inside the group with the empty name; it takes one more slash and becomes M///G. In the
    // second case both files receive both entities, which makes four entity nodes.
    const Case cases[] = {
        {"two groups of one name",
         {module("M", {group("G", {file("F.swift")}), group("G", {file("H.swift")})})},
         {testing::entity("A", "F.swift", {"B"}), testing::entity("B", "H.swift")},
         "M M/G M//G M/G/F.swift M/G/F.swift/A M//G/H.swift M//G/H.swift/B",
         {"M/G/F.swift/A>M//G/H.swift/B", "M/G>M//G", "M/G/F.swift>M"}},
        {"a file twice, an entity twice in it",
         {module("M", {file("F.swift"), file("F.swift")})},
         {testing::entity("E", "F.swift"), testing::entity("E", "F.swift")},
         "M M/F.swift M//F.swift M/F.swift/E M/F.swift//E M//F.swift/E M//F.swift//E",
         {}},
        {"two modules of one name",
         {module("M", {file("a.swift")}), module("M", {file("b.swift")})},
         {testing::entity("A", "a.swift", {"B"}), testing::entity("B", "b.swift")},
         "M /M M/a.swift M/a.swift/A /M/b.swift /M/b.swift/B",
         {"M/a.swift/A>/M/b.swift/B", "M>/M"}},
        {"an unusual path of one node keeps it",
         {module("M", {group("G", {}), group("G", {}), group("", {group("G", {})})})},
         {},
         "M M/G M///G M/ M//G",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each call uses a fresh converter, so the second build below cannot reuse anything that
        // the first converter kept.
        const auto build = [&] {
            CodeEntityConverterImpl converter;
            return converter.position(converter.convert(c.hierarchy, c.entities));
        };
        const GraphViewModel graph = build();
        std::string ids;
        for (const auto& node : graph.nodesAsList) {
            ids += (ids.empty() ? "" : " ") + node->id.fullPath;
            // A node with an empty title is skipped: its id ends in "/", and the last part of such
            // an id is not the empty title.
            if (!node->title.empty()) {
                EXPECT_EQ(node->id.name(), node->title);
            }
        }
        EXPECT_EQ(ids, c.ids);
        // Only the drawn ends are collected, and the expected edges need just be among them. They
        // must use the adjusted ids: an edge to the second G has to end at M//G, not at M/G.
        std::set<std::string> edges;
        for (const auto& edge : graph.edges)
            edges.insert(edge.sourceNodeID.fullPath + ">" + edge.destinationNodeID.fullPath);
        for (const auto& edge : c.edges)
            EXPECT_TRUE(edges.contains(edge)) << edge;

        // The first graph is still alive here, so its ids are already interned; that must not make
        // the second build add further slashes.
        std::string again;
        for (const auto& node : build().nodesAsList)
            again += (again.empty() ? "" : " ") + node->id.fullPath;
        EXPECT_EQ(again, ids) << "the same project gives the same ids";
    }
}

// Ids are interned in one table of the process: two runs that build the graph of one project at
// the same time intern the same new paths at once. Each gets the whole graph, and the ids they
// share are the same immutable texts (a data race here shows under ThreadSanitizer).
TEST(CodeEntityConverterTest, TwoGraphsOfOneProjectBuiltAtOnceAreEqual) {
    // 40 files with 5 entities each give 200 entities, so that the two builds have enough paths to
    // overlap in time.
    ordalis::NodeList files;
    ordalis::CodeEntityList entities;
    for (int i = 0; i < 40; ++i) {
        // A decomposed accent: the interning also makes the canonical form of each path.
        const std::string file = "Conc\u0065\u0301rrent" + std::to_string(i) + ".swift";
        files.push_back(testing::file(file));
        for (int j = 0; j < 5; ++j) {
            const std::string name = "T" + std::to_string(i) + "x" + std::to_string(j);
            // Both links wrap around, so each dependency names an existing entity: T39x4 depends
            // on T0x4 and T6x0. They cross files, which also gives edges between containers.
            entities.push_back(testing::entity(
                name, file,
                {"T" + std::to_string((i + 1) % 40) + "x" + std::to_string(j),
                 "T" + std::to_string((i + 7) % 40) + "x" + std::to_string((j + 1) % 5)}));
        }
    }
    const ordalis::NodeList hierarchy = {
        testing::module("Parallel", {testing::group("Shared", files)})};
    // Both threads read the same hierarchy and entities through this lambda, but each has its own
    // converter.
    const auto build = [&] {
        CodeEntityConverterImpl converter;
        return converter.position(converter.convert(hierarchy, entities));
    };
    // Writes nodes and edges in list order with all four ends of an edge, so equal texts also mean
    // equal order. The comparison by index below relies on that.
    const auto text = [](const GraphViewModel& graph) {
        std::string dump;
        for (const auto& node : graph.nodesAsList)
            dump += node->id.fullPath + "\n";
        for (const auto& edge : graph.edges)
            dump += edge.sourceNodeID.fullPath + ">" + edge.destinationNodeID.fullPath + " " +
                    edge.originalSourceNodeID.fullPath + ">" +
                    edge.originalDestinationNodeID.fullPath + "\n";
        return dump;
    };
    GraphViewModel first;
    // The other thread writes first while this one builds second; first may be read only after the
    // join.
    std::thread other([&] { first = build(); });
    const GraphViewModel second = build();
    other.join();

    // Without edges the identity loop below would pass without comparing anything.
    ASSERT_FALSE(second.edges.empty());
    EXPECT_EQ(text(first), text(second));
    // A fatal check, because the loop uses one index for both lists and would run past the end of
    // a shorter second one.
    ASSERT_EQ(first.edges.size(), second.edges.size());
    for (std::size_t i = 0; i < first.edges.size(); ++i) {
        // Equal characters are already established by the text comparison; this asks for the same
        // interned text, which two separate copies of one path would not satisfy.
        ASSERT_EQ(first.edges[i].sourceNodeID.fullPath.identity(),
                  second.edges[i].sourceNodeID.fullPath.identity());
    }
}

} // namespace
} // namespace pelidor
