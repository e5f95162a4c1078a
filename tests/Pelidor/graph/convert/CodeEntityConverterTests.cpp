#include "graph/convert/CodeEntityConverterImpl.h"

#include "graph/convert/SupernodeToGraphViewModelConverterImpl.h"

#include "Pelidor/graph/convert/SupernodeTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace pelidor {
namespace {

using testing::addSupernode;
using testing::makeEntity;

std::string positioningText(const std::optional<Positioning>& positioning) {
    return positioning ? testing::positioningText(*positioning) : "none";
}

// M { A -> B { Inner }, B, S.swift: X -> Y, Y { Odd } }: every supernode is placed over its own
// children only, a source file over its entities rather than its child supernodes.
TEST(CodeEntityConverterTest, PlaceRecursivelyPlacesEveryContainersOwnChildren) {
    auto module = addSupernode(nullptr, "M", SupernodeType::module);
    auto a =
        addSupernode(module, "A", SupernodeType::group, {}, makeEntity("A", {"B", "Inner"}, "M/A"));
    auto b = addSupernode(module, "B", SupernodeType::group);
    auto source = addSupernode(module, "S.swift", SupernodeType::sourcefile,
                               {makeEntity("X", {"Y"}), makeEntity("Y")});
    auto inner = addSupernode(a, "Inner", SupernodeType::group);
    auto odd = addSupernode(source, "Odd", SupernodeType::group);

    CodeEntityConverterImpl().placeRecursively(*module);

    EXPECT_EQ(positioningText(module->childPositioning), "A(0,0) B(0,1) S.swift(1,0)");
    EXPECT_EQ(positioningText(a->childPositioning), "Inner(0,0)");
    EXPECT_EQ(positioningText(b->childPositioning), "");
    EXPECT_EQ(positioningText(source->childPositioning), "X(0,0) Y(0,1)");
    EXPECT_EQ(positioningText(inner->childPositioning), "");
    EXPECT_EQ(positioningText(odd->childPositioning), "");
}

TEST(CodeEntityConverterTest, PlacedTreeGivesTheNodesTheirGridPoints) {
    auto module = addSupernode(nullptr, "M", SupernodeType::module);
    addSupernode(module, "A", SupernodeType::group, {}, makeEntity("A", {"B"}, "M/A"));
    addSupernode(module, "B", SupernodeType::group);
    addSupernode(module, "S.swift", SupernodeType::sourcefile,
                 {makeEntity("X", {"Y"}), makeEntity("Y")});

    CodeEntityConverterImpl().placeRecursively(*module);
    auto graph = SupernodeToGraphViewModelConverterImpl().convert({module});

    std::map<std::string, std::pair<std::int64_t, std::int64_t>> grid;
    for (const auto& node : graph.nodesAsList)
        grid[node->id.fullPath] = {node->xColumn, node->yLayer};
    std::map<std::string, std::pair<std::int64_t, std::int64_t>> expected = {
        {"M", {0, 0}},         {"M/A", {0, 0}},         {"M/B", {0, 1}},
        {"M/S.swift", {1, 0}}, {"M/S.swift/X", {0, 0}}, {"M/S.swift/Y", {0, 1}},
    };
    EXPECT_EQ(grid, expected);
}

} // namespace
} // namespace pelidor
