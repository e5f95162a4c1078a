/*
 * Checks how a node hierarchy and a list of code entities become a tree of supernodes, and when
 * two supernodes are equal. The local convert() derives the hierarchy's own entities, appends the
 * analysed ones and builds the tree from both. The two smaller tree tests compare the result as
 * text from dump(), so the order of supernodes and of child entities counts as much as their
 * content.
 */
#include "graph/convert/CodeEntityToSupernodeConverterImpl.h"
#include "graph/convert/ProjectHierarchyToCodeEntityConverterImpl.h"

#include "Pelidor/graph/convert/HierarchyTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace pelidor;
using namespace pelidor::testing;
using ordalis::CodeEntityList;

namespace {

const char* typeName(SupernodeType type) {
    switch (type) {
    case SupernodeType::module:
        return "module";
    case SupernodeType::group:
        return "group";
    case SupernodeType::sourcefile:
        return "sourcefile";
    }
    return "?";
}

// One line per supernode, indented by depth: "path type level entity: child entities".
void dump(const std::vector<SupernodePtr>& supernodes, std::string& text, int depth = 0) {
    for (const auto& s : supernodes) {
        // The indentation follows the recursion depth, while the level is read from the supernode,
        // so a wrong level shows in the text. Depth 0 goes with level 1: App/UI is printed after
        // two spaces with level 2.
        text += std::string(2 * depth, ' ') + s->path + " " + typeName(s->type) + " " +
                std::to_string(s->hierarchyLevel) + " " + s->codeEntity->name() + ":";
        for (const auto& e : s->childEntities)
            text += " " + e->name();
        text += "\n";
        dump(s->childSupernodes, text, depth + 1);
    }
}

std::string dump(const std::vector<SupernodePtr>& supernodes) {
    std::string text;
    dump(supernodes, text);
    return text;
}

// The tree as the analysis workflow builds it: hierarchy entities first, then the analysed ones.
std::vector<SupernodePtr> convert(const ordalis::NodeList& hierarchy, CodeEntityList analysed) {
    // The analysed entities are needed here because their dependencies are summed up per
    // container. The result holds hierarchy entities only, so the analysed ones have to be
    // appended below, or the source files would get no child entities.
    CodeEntityList entities =
        ProjectHierarchyToCodeEntityConverterImpl().convertHierarchy(hierarchy, analysed).entities;
    entities.insert(entities.end(), analysed.begin(), analysed.end());
    return CodeEntityToSupernodeConverterImpl().convert(hierarchy, entities, nullptr);
}

} // namespace

TEST(CodeEntityToSupernodeConverter, BuildsTheTreeWithEntitiesInTheirFiles) {
    const ordalis::NodeList hierarchy = {
        module("App", {group("App", {file("A.swift")}), group("UI", {file("A.swift")}),
                       file("Path.swift")}),
        externalModule("Pkg", {file("P.swift")})};
    // Loose has no filename, and Ext lies in a file of the external module Pkg, for which no
    // hierarchy entity is made, so neither Loose, Ext nor Pkg appears in the tree.
    const auto tree = convert(hierarchy, {entity("Foo", "A.swift"), entity("Bar", "A.swift"),
                                          entity("Deep", "App/Path.swift"),
                                          entity("Loose", std::nullopt), entity("Ext", "P.swift")});
    // The group App is not a child entity of the module App (same name), but has a supernode;
    // both files named A.swift get both entities; a filename with "/" matches no file name,
    // but its directory part App makes Deep a child entity of the module App.
    EXPECT_EQ(dump(tree), "App module 1 App: UI Path.swift Deep\n"
                          "  App/App group 2 App: A.swift\n"
                          "    App/App/A.swift sourcefile 3 A.swift: Foo Bar\n"
                          "  App/UI group 2 UI: A.swift\n"
                          "    App/UI/A.swift sourcefile 3 A.swift: Foo Bar\n"
                          "  App/Path.swift sourcefile 2 Path.swift:\n");
    // The link to the parent is weak, so it can be locked only while the tree still owns the
    // parent.
    EXPECT_EQ(tree[0]->childSupernodes[1]->parentSupernode.lock(), tree[0]);
    EXPECT_TRUE(tree[0]->parentSupernode.expired());
    EXPECT_FALSE(tree[0]->childPositioning.has_value());
}

TEST(CodeEntityToSupernodeConverter, LeavesOutNodesThatNoEntityNames) {
    const ordalis::NodeList hierarchy = {
        module("M", {group("Named", {file("F.swift")}), group("Nameless", {file("G.swift")})})};
    // A node gets a supernode through an entity whose filename is the node's hierarchy path.
    // M/Nameless has none, so the group is left out and its file with it, although there is an
    // entity for M/Nameless/G.swift.
    const CodeEntityList entities = {entity("M", "M"), entity("Named", "M/Named"),
                                     entity("F.swift", "M/Named/F.swift"),
                                     entity("G.swift", "M/Nameless/G.swift")};
    EXPECT_EQ(dump(CodeEntityToSupernodeConverterImpl().convert(hierarchy, entities, nullptr)),
              "M module 1 M: Named\n"
              "  M/Named group 2 Named: F.swift\n"
              "    M/Named/F.swift sourcefile 3 F.swift:\n");
    EXPECT_TRUE(CodeEntityToSupernodeConverterImpl().convert(hierarchy, {}, nullptr).empty());
    EXPECT_TRUE(CodeEntityToSupernodeConverterImpl().convert({}, entities, nullptr).empty());
}

TEST(Supernode, EqualityIgnoresTheHierarchyLevelButNotTheParentsName) {
    const auto entityA = entity("A", "M");
    const auto parent = std::make_shared<Supernode>(entity("P", "P"), CodeEntityList{}, nullptr,
                                                    SupernodeType::module, std::nullopt, 1, "P",
                                                    std::vector<SupernodePtr>{});
    // Each call makes a new entity E, so two results can be equal only if child entities are
    // compared by content and not by pointer.
    const auto make = [&](std::int64_t level, const SupernodePtr& parentNode) {
        return std::make_shared<Supernode>(entityA, CodeEntityList{entity("E", "F")}, parentNode,
                                           SupernodeType::group, std::nullopt, level, "P/A",
                                           std::vector<SupernodePtr>{});
    };
    EXPECT_EQ(*make(2, parent), *make(7, parent));
    EXPECT_FALSE(*make(2, parent) == *make(2, nullptr));
    const auto otherParent = std::make_shared<Supernode>(
        entity("Q", "Q"), CodeEntityList{}, nullptr, SupernodeType::module, std::nullopt, 1, "P",
        std::vector<SupernodePtr>{});
    EXPECT_FALSE(*make(2, parent) == *make(2, otherParent));

    auto placed = make(2, parent), unplaced = make(2, parent);
    placed->childPositioning = Positioning{{"E", QPointF(0, 1)}};
    EXPECT_FALSE(*placed == *unplaced);
    unplaced->childPositioning = Positioning{{"E", QPointF(0, 1)}};
    EXPECT_EQ(*placed, *unplaced);
    unplaced->childPositioning = Positioning{{"E", QPointF(0, 1.0000001)}};
    EXPECT_FALSE(*placed == *unplaced) << "points compare exactly";
}

// Groups with one path all take the entities of that folder; they share one list rather than a
// copy each, which for 20,000 such groups of one file each was 400,000,000 entries. A group
// whose path is the same but whose own name differs (a name with "/") leaves out other names.
TEST(CodeEntityToSupernodeConverter, GroupsSharingOneFolderShareOneListOfEntities) {
    constexpr std::size_t count = 20000;
    ordalis::NodeList groups;
    // All these groups have the path App/Shared, but each has its own uuid and file, so they are
    // different nodes.
    for (std::size_t i = 0; i < count; ++i)
        groups.push_back(Node::group("Shared", "G" + std::to_string(i),
                                     {Node::sourceFile("F" + std::to_string(i) + ".swift", "")}));
    // This group and the group b inside the next one both have the path App/Shared/b, but one is
    // named "Shared/b" and the other "b".
    groups.push_back(Node::group("Shared/b", "slash", {}));
    groups.push_back(group("Shared", {group("b", {})}));
    const auto tree =
        convert({module("App", std::move(groups))}, {entity("b", "App/Shared/b/B.swift")});
    ASSERT_EQ(tree.size(), 1u);
    const auto& children = tree[0]->childSupernodes;
    ASSERT_EQ(children.size(), count + 2);
    // The list follows the order of the hierarchy entities: F0.swift to F19999.swift, then the two
    // groups with the path App/Shared/b, which makes 20,002.
    const auto& first = children.front()->childEntities;
    EXPECT_EQ(first.size(), count + 2) << "every file of the folder and both groups named b";
    EXPECT_EQ(first[count - 1]->name(), "F" + std::to_string(count - 1) + ".swift");
    for (std::size_t i = 1; i < count; ++i)
        ASSERT_TRUE(children[i]->childEntities.sharesWith(first)) << i;

    // The analysed entity b lies in the directory App/Shared/b and so belongs to both groups of
    // that path. The group named "Shared/b" keeps it because the names differ; the group named "b"
    // leaves it out.
    const auto& slash = children[count]->childEntities;
    const auto& inner = children[count + 1]->childSupernodes.at(0)->childEntities;
    ASSERT_EQ(slash.size(), 1u);
    EXPECT_EQ(slash[0]->name(), "b");
    EXPECT_TRUE(inner.empty()) << "its own name";
}
