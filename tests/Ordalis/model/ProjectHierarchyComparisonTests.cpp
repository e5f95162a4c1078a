/*
 * Checks two ways of comparing project trees. `equals` asks whether two lists hold the same trees
 * whatever the order of siblings, and `diff` lists the nodes of the first list that have no
 * namesake in the second. `equals` reorders the children of the nodes passed in, so callers see
 * their trees sorted afterwards, whereas `diff` hands back the very nodes it was given.
 */
#include <ordalis/model/ProjectHierarchyComparison.h>

#include "Ordalis/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ordalis;
using ordalis::testing::names;
using ModuleType = Module::ModuleType;
using FrameworkType = Module::ExternalFrameworkType;

namespace {

// The uuid is left empty, so files made here are equal whenever their names are.
std::shared_ptr<Node> file(const char* name) {
    return Node::sourceFile(name, "");
}

} // namespace

TEST(ProjectHierarchyComparison, EqualsIgnoresSiblingOrderAtAnyDepth) {
    auto a = NodeList{Node::module("M", ModuleType::analyzed(), "1",
                                   {Node::group("G", "g", {file("b"), file("a")}), file("c")}),
                      Node::module("N", ModuleType::dependent(), "2", {})};
    auto b = NodeList{Node::module("N", ModuleType::dependent(), "2", {}),
                      Node::module("M", ModuleType::analyzed(), "1",
                                   {file("c"), Node::group("G", "g", {file("a"), file("b")})})};
    EXPECT_TRUE(equals(a, b));
    // The compared nodes were sorted in place; the lists themselves were not.
    EXPECT_EQ(names(a), (std::vector<std::string>{"M", "N"}));
    // "G" and "c" were already in order, as capitals sort first here; the b, a pair inside G is
    // what had to move.
    EXPECT_EQ(names(a[0]->children()), (std::vector<std::string>{"G", "c"}));
    EXPECT_EQ(names(a[0]->children()[0]->children()), (std::vector<std::string>{"a", "b"}));
}

TEST(ProjectHierarchyComparison, EqualsComparesOnlyExternalFrameworkPairs) {
    auto external = [](const char* path, FrameworkType type, NodeList children) {
        return Node::module("X", ModuleType::externalFramework(path, type), "u",
                            std::move(children));
    };
    // Path and type count when both sides are external frameworks. Analyzed against dependent, or
    // a module against a group, still passes because plain node equality ignores them. The last
    // row starts with an equal external pair, so stopping there would miss the Y and Z that
    // follow.
    struct Case {
        const char* what;
        NodeList a;
        NodeList b;
        bool equal;
    } cases[] = {
        {"both empty", {}, {}, true},
        {"empty and one", {}, {file("a")}, false},
        {"same external",
         {external("/p", FrameworkType::project, {file("a")})},
         {external("/p", FrameworkType::project, {file("a")})},
         true},
        {"external paths differ",
         {external("/p", FrameworkType::project, {})},
         {external("/q", FrameworkType::project, {})},
         false},
        {"external types differ",
         {external("/p", FrameworkType::project, {})},
         {external("/p", FrameworkType::directory, {})},
         false},
        {"external children differ",
         {external("/p", FrameworkType::project, {file("a")})},
         {external("/p", FrameworkType::project, {file("b")})},
         false},
        {"analyzed and dependent",
         {Node::module("X", ModuleType::analyzed(), "u", {file("a")})},
         {Node::module("X", ModuleType::dependent(), "u", {file("a")})},
         true},
        {"module and group",
         {Node::module("X", ModuleType::analyzed(), "u", {})},
         {Node::group("X", "u", {})},
         true},
        {"uuid differs", {Node::group("X", "u", {})}, {Node::group("X", "v", {})}, false},
        {"later pair differs",
         {external("/p", FrameworkType::project, {}), Node::group("Y", "", {})},
         {external("/p", FrameworkType::project, {}), Node::group("Z", "", {})},
         false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(equals(c.a, c.b), c.equal);
    }
}

TEST(ProjectHierarchyComparison, DiffListsWhatTheOtherLacksByName) {
    // Missing from `theirs`, so it is listed as a whole; its child "deep" gets no entry of its
    // own.
    auto g2 = Node::group("G2", "", {file("deep")});
    auto n = Node::module("N", ModuleType::analyzed(), "", {});
    NodeList mine{Node::module("M", ModuleType::analyzed(), "1", {Node::group("G1", "", {}), g2}),
                  n};
    // M and G1 differ from their namesakes in uuid, and M in module type too, but names alone are
    // matched. Neither is listed, and the search goes on into M's children.
    NodeList theirs{
        Node::module("M", ModuleType::dependent(), "other", {Node::group("G1", "x", {})})};
    const NodeList result = diff(mine, theirs);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0], g2);
    EXPECT_EQ(result[1], n);

    // The comparison runs one way: nodes found just in the second list are not reported.
    EXPECT_TRUE(diff({}, theirs).empty());
    // Only the first namesake is used to descend.
    NodeList twoNamesakes{Node::group("M", "", {}), Node::group("M", "", {file("a")})};
    NodeList withChild{Node::group("M", "", {file("a")})};
    // The first M in the second list is empty, so "a" counts as missing although the second M has
    // it.
    EXPECT_EQ(names(diff(withChild, twoNamesakes)), std::vector<std::string>{"a"});
}
