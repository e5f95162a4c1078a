/*
 * Checks the project tree: building and linking nodes, walking up and down, sorting, comparing and
 * printing. Nodes are made by factory functions and held by shared pointers; a parent owns its
 * children, while a child refers back to its parent weakly. Several tests therefore depend on
 * which local pointers are still alive. Comparison looks at name, uuid and children and leaves out
 * the kind of value, so a group and a file can be equal.
 */
#include <ordalis/model/Node.h>

#include <ordalis/model/Group.h>
#include <ordalis/model/SourceFile.h>

#include "Ordalis/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ordalis;
using ordalis::testing::names;
using ModuleType = Module::ModuleType;

namespace {

// A node made outside `make` (on the stack, say) has no owner, so every operation that hands
// out the node itself would throw.
template <typename T>
concept ConstructibleWithBracedKey = requires(std::unique_ptr<ProjectHierarchyElement> value) {
    // Empty braces stand in for the first argument, so this would be satisfied if outside code
    // could create that argument without naming its type.
    T({}, std::move(value));
};

} // namespace

// Checked while compiling, so making the constructor reachable breaks the build instead of a test
// run.
static_assert(!ConstructibleWithBracedKey<Node>, "nodes are made only by Node::make");

TEST(Node, AddAppendsAndSetsTheWeakParent) {
    auto parent = Node::group("G", "g", {});
    auto child = Node::sourceFile("a.swift", "f");
    parent->add(child);
    // Adding the same child again is not filtered out: the list then holds it twice.
    parent->add(child);
    EXPECT_EQ(parent->children().size(), 2u);
    EXPECT_EQ(child->parent(), parent);
    EXPECT_EQ(child->valueAs<SourceFile>()->uuid(), "f");
    // Asking for a kind the node does not hold gives null, so callers have to test the result.
    EXPECT_EQ(child->valueAs<Group>(), nullptr);

    // Moving a child to another node leaves it among the old node's children.
    auto other = Node::group("H", "h", {});
    other->add(child);
    EXPECT_EQ(parent->children().size(), 2u);
    // The child now points to H while G still lists it, so walking down from G and up from the
    // child give different answers.
    EXPECT_EQ(child->parent(), other);
}

TEST(Node, HierarchyPathFollowsLiveParents) {
    auto file = Node::sourceFile("b.swift", "F");
    auto sources = Node::group("Sources", "G", {file});
    // Passing nodes to a factory also sets their parent, which is what lets the file climb to App
    // below.
    auto app = Node::module("App", ModuleType::analyzed(), "M", {sources});
    EXPECT_EQ(app->hierarchyPath(), "App");
    EXPECT_EQ(file->hierarchyPath(), "App/Sources/b.swift");
    EXPECT_EQ(names(file->hierarchyNodes()),
              (std::vector<std::string>{"App", "Sources", "b.swift"}));
    // Releases the last owner of App. The local pointer keeps the Sources group alive, so the path
    // just loses its first part.
    app.reset();
    EXPECT_EQ(file->hierarchyPath(), "Sources/b.swift");
    // This frees the group because App is already gone; with App alive, its child list would still
    // own the group and the file would keep its parent.
    sources.reset();
    EXPECT_EQ(file->parent(), nullptr);
    EXPECT_EQ(file->hierarchyPath(), "b.swift");
}

TEST(Node, HierarchyPathStopsOnAMisbuiltParentCycle) {
    auto a = Node::group("A", "", {});
    auto b = Node::group("B", "", {});
    // Each node becomes the other's parent. From A the climb reaches B, then meets A again and has
    // to stop, which gives "B/A" instead of an endless loop.
    a->setParent(b);
    b->setParent(a);
    EXPECT_EQ(a->hierarchyPath(), "B/A");
}

TEST(Node, FindReturnsTheFirstMatchInPreOrder) {
    auto deep = Node::sourceFile("x", "deep");
    auto shallow = Node::sourceFile("x", "shallow");
    // Both files are named "x". The group g is listed before `shallow`, so going depth first finds
    // `deep`; a search level by level would return `shallow`.
    auto root = Node::group("root", "", {Node::group("g", "", {deep}), shallow});
    EXPECT_EQ(root->find("x"), deep);
    // The search includes the node it starts from.
    EXPECT_EQ(root->find("root"), root);
    EXPECT_EQ(root->find("missing"), nullptr);
}

TEST(Node, SortedOrdersOnlyDirectChildrenStably) {
    auto grandB = Node::sourceFile("b", "");
    auto grandA = Node::sourceFile("a", "");
    auto twinFirst = Node::group("t", "u", {});
    auto twinSecond = Node::sourceFile("t", "u");
    // The children start as z, t, m, m, t, with the two m files in descending uuid order, so both
    // name and uuid have work to do.
    auto root = Node::group("r", "",
                            {Node::group("z", "", {grandB, grandA}), twinFirst,
                             Node::sourceFile("m", "2"), Node::sourceFile("m", "1"), twinSecond});
    // Sorts the node itself and returns it, not a copy.
    EXPECT_EQ(root->sorted(), root);
    EXPECT_EQ(names(root->children()), (std::vector<std::string>{"m", "m", "t", "t", "z"}));
    EXPECT_EQ(root->children()[0]->value().uuid(), "1");
    // The twins agree in name, uuid and child count, so they tie and must keep the order they were
    // given in, although one is a group and the other a file.
    EXPECT_EQ(root->children()[2], twinFirst);
    EXPECT_EQ(root->children()[3], twinSecond);
    // The grandchildren stay b, a: sorting does not go below the first level.
    EXPECT_EQ(names(root->children()[4]->children()), (std::vector<std::string>{"b", "a"}));
}

TEST(Node, EqualityIgnoresKindAndModuleTypeButNotChildOrder) {
    // Builds the same small tree each time, with one switch for each property under test.
    auto tree = [](ModuleType type, bool fileAsGroup, bool swapped) {
        auto leaf =
            fileAsGroup ? Node::group("a.swift", "F1", {}) : Node::sourceFile("a.swift", "F1");
        NodeList children{leaf, Node::sourceFile("b.swift", "F2")};
        if (swapped)
            std::swap(children[0], children[1]);
        return Node::module("App", std::move(type), "M", std::move(children));
    };
    auto base = tree(ModuleType::analyzed(), false, false);
    struct Case {
        const char* what;
        std::shared_ptr<Node> other;
        bool equal;
    } cases[] = {
        {"module type", tree(ModuleType::dependent(), false, false), true},
        {"group for file", tree(ModuleType::analyzed(), true, false), true},
        {"child order", tree(ModuleType::analyzed(), false, true), false},
        {"uuid", Node::module("App", ModuleType::analyzed(), "N", {}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(*base == *c.other, c.equal);
        if (c.equal) {
            EXPECT_EQ(base->hash(), c.other->hash());
        }
    }
    // The module has two children and the group none, yet the hashes match: name and uuid are
    // enough, and unequal nodes may share a hash.
    EXPECT_EQ(base->hash(), Node::group("App", "M", {})->hash());
}

TEST(Node, OrdersByNameUuidThenChildCount) {
    auto leaf = [] { return Node::sourceFile("f", ""); };
    // The name wins over the uuid and the child count, both of which would put the first node
    // last.
    EXPECT_LT(*Node::group("a", "z", {leaf(), leaf()}), *Node::group("b", "a", {}));
    // The uuid wins over the child count, which decides just when name and uuid are equal.
    EXPECT_LT(*Node::group("a", "1", {leaf()}), *Node::group("a", "2", {}));
    EXPECT_LT(*Node::group("a", "1", {leaf()}), *Node::group("a", "1", {leaf(), leaf()}));
    auto one = Node::group("a", "1", {leaf()});
    auto same = Node::sourceFile("a", "1");
    // Gives the file a child as well, so that the two nodes differ in kind alone and must tie.
    same->add(leaf());
    EXPECT_FALSE(*one < *same);
    EXPECT_FALSE(*same < *one);
    EXPECT_TRUE(*one <= *same);
}

TEST(Node, DescriptionIndentsByDepth) {
    EXPECT_EQ(Node::sourceFile("a.swift", "F1")->description(), "a.swift (F1)\n");
    // Nested three deep to show one tab for each level below the node that is printed.
    auto app =
        Node::group("App", "G1", {Node::group("Sub", "G2", {Node::sourceFile("a.swift", "F1")})});
    EXPECT_EQ(app->description(), "App (G1)\n\tSub (G2)\n\t\ta.swift (F1)\n");
}

TEST(Node, TestDescriptionWritesFactoryCalls) {
    // `level` sets the number of leading tabs, on the closing line too. A last file gets no comma,
    // while a group ends in a comma and line break wherever it stands, so a last group leaves a
    // blank line before the closing bracket. A module ends without a line break, and quotes in the
    // framework path are escaped.
    struct Case {
        const char* what;
        std::shared_ptr<Node> node;
        int level;
        const char* text;
    } cases[] = {
        {"group of two files",
         Node::group("App", "G1",
                     {Node::sourceFile("a.swift", "F1"), Node::sourceFile("b.swift", "F2")}),
         0,
         "ProjectHierarchy.group(\"App\", uuid: \"G1\", [\n"
         "\tProjectHierarchy.sourceFile(\"a.swift\", uuid: \"F1\"),\n"
         "\tProjectHierarchy.sourceFile(\"b.swift\", uuid: \"F2\")\n"
         "]),\n"},
        {"analyzed module with a group",
         Node::module("App", ModuleType::analyzed(), "M",
                      {Node::group("G", "g", {Node::sourceFile("a", "f")})}),
         0,
         "ProjectHierarchy.module(\"App\", type: .analyzed, uuid: \"M\", [\n"
         "\tProjectHierarchy.group(\"G\", uuid: \"g\", [\n"
         "\t\tProjectHierarchy.sourceFile(\"a\", uuid: \"f\")\n"
         "\t]),\n"
         "\n"
         "]),"},
        {"external framework at level 1",
         Node::module(
             "Kit",
             ModuleType::externalFramework("/p/\"K\"", Module::ExternalFrameworkType::directory),
             "", {}),
         1,
         "\tProjectHierarchy.module(\"Kit\", type: .externalFramework(externalProjectPath: "
         "\"/p/\\\"K\\\"\", type: Ordalis.Module.ExternalFrameworkType.directory), uuid: \"\", [\n"
         "\n\t]),"},
        {"dependent module", Node::module("D", ModuleType::dependent(), "d", {}), 0,
         "ProjectHierarchy.module(\"D\", type: .dependent, uuid: \"d\", [\n\n]),"},
        {"file without parent", Node::sourceFile("x", "y"), 0,
         "ProjectHierarchy.sourceFile(\"x\", uuid: \"y\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.node->testDescription(c.level), c.text);
    }
}

TEST(Node, TestDescriptionDecidesTheLastChildByItsFirstEqualSibling) {
    // The same file added twice: its first position is not the last, so both get a comma.
    auto file = Node::sourceFile("a", "1");
    // Both entries find their first equal sibling at position 0, while the last position is 1, so
    // neither is treated as last. That explains the second comma and the blank line before the
    // closing bracket.
    auto group = Node::group("G", "", {file, file});
    EXPECT_EQ(group->testDescription(0), "ProjectHierarchy.group(\"G\", uuid: \"\", [\n"
                                         "\tProjectHierarchy.sourceFile(\"a\", uuid: \"1\"),\n"
                                         "\tProjectHierarchy.sourceFile(\"a\", uuid: \"1\"),\n"
                                         "\n]),\n");
}
