/*
 * Checks the outline tree, the flat list made from it, and their JSON form. Trees come either from
 * nested calls of the test helpers or from JSON literals; most checks then compare names in list
 * order, or compare pointers to show that the tree, the list and the framework entries share one
 * object per element. The JSON tests read a text, look at the links between elements and often
 * write the result again. Parents are weak links, so a test has to keep the root or the model
 * alive for as long as it asks an element for its path.
 */
#include "content/OutlineViewModel.h"

#include "Pelidor/content/OutlineTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

using namespace pelidor;
using pelidor::testing::entityElement;
using pelidor::testing::names;
using pelidor::testing::outline;
using Type = pelidor::ProjectStructureType;

namespace {

// A chain of `depth` nested groups, as JSON text of one outline.
std::string chainText(std::size_t depth) {
    // The innermost element counts as the first level, so the loop below adds depth - 1 groups
    // around it: a depth of 3 gives g, g, leaf. A depth of 0 gives the same text as 1.
    nlohmann::json element = {{"name", "leaf"},
                              {"type", "group"},
                              {"highlighted", false},
                              {"children", nlohmann::json::array()}};
    // The braces around `element` make an array of one item, which is the form that "children"
    // needs. The right side is built in full before it replaces the old value.
    for (std::size_t i = 1; i < depth; ++i)
        element = {
            {"name", "g"}, {"type", "group"}, {"highlighted", false}, {"children", {element}}};
    return nlohmann::json{{"elements", {element}},
                          {"elementsAsList", nlohmann::json::array()},
                          {"elementsMovedToFramework", nlohmann::json::object()}}
        .dump();
}

// Spells out the coding path of a deep element: ".children[0]" taken 256 times after "elements[0]"
// names the 257th level.
std::string repeated(const std::string& text, std::size_t count) {
    std::string result;
    for (std::size_t i = 0; i < count; ++i)
        result += text;
    return result;
}

} // namespace

TEST(OutlineViewModel, ListsTheRootsThenTheDescendantsLevelByLevelPerRoot) {
    auto x = entityElement("x");
    const OutlineViewModel model(
        {outline("A", Type::module, {outline("a1", Type::group, {x}), outline("a2", Type::group)}),
         outline("B", Type::module, {outline("b1", Type::group)})});
    // Both roots come first, then everything below A, then everything below B. That is why x, two
    // levels down in A, stands before b1, which is only one level down in B.
    EXPECT_EQ(names(model.elementsAsList), "A,B,a1,a2,x,b1");
    // The list holds the element itself, not a copy of it.
    EXPECT_EQ(model.elementsAsList[4], x);
    EXPECT_TRUE(model.elementsMovedToFramework.empty());
    EXPECT_TRUE(OutlineViewModel({}).elementsAsList.empty());
}

TEST(OutlineElement, PathDepthEqualityAndDescriptionFollowTheParents) {
    auto entity = entityElement("Car");
    auto file = outline("Car.swift", Type::sourcefile, {entity});
    // The root must stay in a variable: children are owned by their parents, but a parent is held
    // only weakly. Without `root` the chain above `file` would be gone, and with it the path and
    // the depth checked below.
    auto root = outline("App", Type::module, {outline("Sources", Type::group, {file})});
    EXPECT_EQ(entity->path(), "App/Sources/Car.swift/Car");
    // Depth counts the elements above: Car.swift, Sources and App make 3, so a root has depth 0.
    // The description indents by the same number of tabs.
    EXPECT_EQ(entity->depth(), 3u);
    EXPECT_EQ(root->path(), "App");
    EXPECT_EQ(root->description(),
              "App: module\n\tSources: group\n\t\tCar.swift: sourcefile\n\t\t\tCar: entity\n");

    // Equality looks at names and children only.
    auto other = outline("Car.swift", Type::group, {entityElement("Car")});
    // By now `other` differs from `file` in type and in highlight and must still be equal. The two
    // checks after it change the children and the name, one at a time, and each must break the
    // equality.
    other->highlighted = true;
    EXPECT_TRUE(*other == *file);
    EXPECT_FALSE(*outline("Car.swift", Type::sourcefile) == *file);
    EXPECT_FALSE(*outline("Bus.swift", Type::sourcefile, {entityElement("Car")}) == *file);
    // Names compare by canonical equivalence: a precomposed "é" equals "e" with a combining accent.
    EXPECT_TRUE(*entityElement("Caf\u00e9") == *entityElement("Cafe\u0301"));
}

TEST(OutlineViewModelJson, WritesEachElementOnceAndNeverAHighlight) {
    auto entity = entityElement("Car");
    entity->highlighted = true;
    auto file = outline("Car.swift", Type::sourcefile, {entity});
    auto sources = outline("Sources", Type::group, {file});
    OutlineViewModel model({outline("App", Type::module, {sources})});
    // The move is imitated by hand: the entity goes into the framework list and out of the file's
    // children, while its parent link stays. That link is where the written path
    // App/Sources/Car.swift comes from. Left in the children, the entity would stand in the
    // document twice.
    model.elementsMovedToFramework["Kit"] = {entity};
    std::erase(file->children, entity);

    const nlohmann::json json = model.toJson().value();
    const auto& root = json["elements"][0];
    EXPECT_FALSE(root.contains("parent"));
    // A child's parent is where it stands; only a moved entry names its parent.
    EXPECT_FALSE(root["children"][0]["children"][0].contains("parent"));
    // The list can be rebuilt from the tree and the moved entries, so it is written empty. The key
    // itself must remain, because the reader refuses a document without it.
    EXPECT_TRUE(json["elementsAsList"].empty());
    const auto& moved = json["elementsMovedToFramework"]["Kit"][0];
    EXPECT_EQ(moved["highlighted"], false);
    EXPECT_EQ(moved["parent"]["fullPath"], "App/Sources/Car.swift");

    const auto read = OutlineViewModel::fromJsonText(model.toJsonText().value());
    ASSERT_TRUE(read.ok()) << read.error().description();
    const OutlineViewModel& copy = *read.value();
    // The list is the tree, then the moved entries; tree and list share their elements.
    EXPECT_EQ(names(copy.elementsAsList), "App,Sources,Car.swift,Car");
    EXPECT_EQ(copy.elementsAsList[0], copy.elements[0]);
    const OutlineElementPtr& car = copy.elementsAsList[3];
    // One object serves the list and the framework entry, so a change made through either is seen
    // in both.
    EXPECT_EQ(car, copy.elementsMovedToFramework.at("Kit")[0]);
    EXPECT_FALSE(car->highlighted);
    EXPECT_EQ(car->type, Type::entity);
    // Reading turns the stored path back into a link: App/Sources/Car.swift is looked up in the
    // tree, and the file found becomes the parent, although Car is not among its children.
    EXPECT_EQ(car->parent.lock(), copy.elementsAsList[2]);
    EXPECT_EQ(car->path(), "App/Sources/Car.swift/Car");
    EXPECT_EQ(copy.elementsAsList[2]->parent.lock(), copy.elementsAsList[1]);
    EXPECT_TRUE(*copy.elements[0] == *model.elements[0]);
    // Writing the copy gives the same JSON again, so nothing that the reader rebuilds, such as the
    // list, leaks into the document.
    EXPECT_EQ(copy.toJson().value(), json);
}

// The list entries in the text add nothing of their own: A.swift is there twice more and must
// still become one element. E and G are in the result because a framework holds them.
TEST(OutlineViewModelJson, AFormWithEveryListEntryInFullReadsAsTheTree) {
    // As earlier versions wrote it: every list entry again with its subtree, every element with
    // its parent's path.
    const auto read = OutlineViewModel::fromJsonText(R"({"elements": [
        {"name": "App", "type": "module", "highlighted": false, "children": [
          {"name": "A.swift", "type": "sourcefile", "highlighted": false,
           "parent": {"fullPath": "App"}, "children": []}]}],
      "elementsAsList": [
        {"name": "App", "type": "module", "highlighted": false, "children": [
          {"name": "A.swift", "type": "sourcefile", "highlighted": false,
           "parent": {"fullPath": "App"}, "children": []}]},
        {"name": "A.swift", "type": "sourcefile", "highlighted": false,
         "parent": {"fullPath": "App"}, "children": []},
        {"name": "E", "type": "entity", "highlighted": false,
         "parent": {"fullPath": "App/A.swift"}, "children": []}],
      "elementsMovedToFramework": {"Kit": [
        {"name": "E", "type": "entity", "highlighted": false,
         "parent": {"fullPath": "App/A.swift"}, "children": []}],
        "Gone": [{"name": "G", "type": "entity", "highlighted": false,
         "parent": {"fullPath": "No/Where"}, "children": []}]}})");
    ASSERT_TRUE(read.ok()) << read.error().description();
    const OutlineViewModel& model = *read.value();
    // Moved entries follow the tree by framework name, not in the order of the text: Gone sorts
    // before Kit, so G comes before E.
    EXPECT_EQ(names(model.elementsAsList), "App,A.swift,G,E");
    EXPECT_EQ(model.elementsAsList[1], model.elements[0]->children[0]);
    EXPECT_EQ(model.elementsAsList[3]->parent.lock(), model.elementsAsList[1]);
    // No element has the path No/Where, so the link stays empty, yet the entry is kept and
    // remembers the path it came with.
    EXPECT_TRUE(model.elementsAsList[2]->parent.expired());
    EXPECT_EQ(model.elementsAsList[2]->parentNodeIdentifier->fullPath, "No/Where");
}

TEST(OutlineViewModelJson, AMovedEntryFindsTheFirstElementOfItsParentPath) {
    // Names may hold "/": "a/b" under "R" and "b" under "R/a"... both have the path "R/a/b".
    const auto read = OutlineViewModel::fromJsonText(R"({"elements": [
        {"name": "R", "type": "module", "highlighted": false, "children": [
          {"name": "a", "type": "group", "highlighted": false, "children": [
            {"name": "b", "type": "group", "highlighted": false, "children": []}]},
          {"name": "a/b", "type": "group", "highlighted": false, "children": []}]},
        {"name": "R/a", "type": "module", "highlighted": false, "children": []}],
      "elementsAsList": [],
      "elementsMovedToFramework": {"K": [
        {"name": "x", "type": "entity", "highlighted": false,
         "parent": {"fullPath": "R/a/b"}, "children": []},
        {"name": "y", "type": "entity", "highlighted": false,
         "parent": {"fullPath": "R/a"}, "children": []},
        {"name": "z", "type": "entity", "highlighted": false,
         "parent": {"fullPath": "R/a/"}, "children": []}]}})");
    ASSERT_TRUE(read.ok()) << read.error().description();
    const auto& moved = read.value()->elementsMovedToFramework.at("K");
    // In list order: R, R/a, then R's children a and a/b, then b.
    EXPECT_EQ(moved[0]->parent.lock(), read.value()->elements[0]->children[1]);
    // Two elements have the path R/a: the second root, and the group a below R. Roots are listed
    // first, so the root is taken.
    EXPECT_EQ(moved[1]->parent.lock(), read.value()->elements[1]);
    // Paths are compared as they stand: the "/" at the end is not dropped, so nothing matches and
    // z has no parent.
    EXPECT_TRUE(moved[2]->parent.expired());
}

// With the parent's path written for each child, 6000 children times 200000 characters would come
// to 1.2 billion characters.
TEST(OutlineViewModelJson, ALongNamedRootWithManyChildrenStaysItsSizeWhenWrittenAgain) {
    // Every child's path carries the root's name: building or writing it per child is quadratic.
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < 6000; ++i)
        children.push_back({{"name", "F" + std::to_string(i) + ".swift"},
                            {"type", "sourcefile"},
                            {"highlighted", false},
                            {"children", nlohmann::json::array()}});
    const std::string text = nlohmann::json{{"elements",
                                             {{{"name", std::string(200000, 'r')},
                                               {"type", "group"},
                                               {"highlighted", false},
                                               {"children", children}}}},
                                            {"elementsAsList", nlohmann::json::array()},
                                            {"elementsMovedToFramework", nlohmann::json::object()}}
                                 .dump();
    const auto read = OutlineViewModel::fromJsonText(text);
    ASSERT_TRUE(read.ok()) << read.error().description();
    // The 6000 files and their root.
    EXPECT_EQ(read.value()->elementsAsList.size(), 6001u);
    const auto written = read.value()->toJsonText();
    ASSERT_TRUE(written.ok());
    // The input names no parents and leaves the list empty, just as the writer does, so the two
    // texts must have the same length. One extra key per child would already show.
    EXPECT_EQ(written.value().size(), text.size());
}

// The tree is empty, so App/Car.swift cannot be found and there is no parent to take the path
// from. The text that was read has to be kept on the element, or a second write would lose where
// Car belongs.
TEST(OutlineViewModelJson, AReadElementKeepsItsParentPathWhenWrittenAgain) {
    const auto read = OutlineViewModel::fromJsonText(
        R"({"elements": [], "elementsAsList": [], "elementsMovedToFramework": {"Kit": [
            {"name": "Car", "type": "entity", "highlighted": false,
             "parent": {"fullPath": "App/Car.swift"}, "children": []}]}})");
    ASSERT_TRUE(read.ok());
    const auto json = read.value()->toJson().value();
    EXPECT_EQ(json["elementsMovedToFramework"]["Kit"][0]["parent"]["fullPath"], "App/Car.swift");
}

TEST(OutlineViewModelJson, BadInputFailsNamingTheKey) {
    // Closes the outer object that each text built with `element` leaves open. With `list` put
    // after it, the only fault in such a text is the one in its fields.
    const std::string list = R"(, "elementsAsList": [], "elementsMovedToFramework": {}})";
    const auto element = [](const std::string& fields) {
        return R"({"elements": [{"name": "A", )" + fields + "}]";
    };
    // A wrong value is reported at its own path, as in elements[0].type, but a missing key at the
    // object that lacks it, as in elements[0] when there are no children. Faults of the text as a
    // whole have an empty path. The 257-level chain is valid JSON and fails on the outline's own
    // limit, at the first element too deep; the run of open brackets fails as JSON.
    const struct Case {
        const char* what;
        std::string text;
        ordalis::JsonError::Kind kind;
        std::string codingPath;
    } cases[] = {
        {"unknown type",
         element(R"("type": "folder", "highlighted": false, "children": [])") + list,
         ordalis::JsonError::Kind::dataCorrupted, "elements[0].type"},
        {"type in other case",
         element(R"("type": "Module", "highlighted": false, "children": [])") + list,
         ordalis::JsonError::Kind::dataCorrupted, "elements[0].type"},
        {"number as name",
         R"({"elements": [{"name": 1, "type": "group", "highlighted": false, "children": []}])" +
             list,
         ordalis::JsonError::Kind::typeMismatch, "elements[0].name"},
        {"string as flag",
         element(R"("type": "group", "highlighted": "no", "children": [])") + list,
         ordalis::JsonError::Kind::typeMismatch, "elements[0].highlighted"},
        {"no children", element(R"("type": "group", "highlighted": false)") + list,
         ordalis::JsonError::Kind::keyNotFound, "elements[0]"},
        {"object as children",
         element(R"("type": "group", "highlighted": false, "children": {})") + list,
         ordalis::JsonError::Kind::typeMismatch, "elements[0].children"},
        {"parent without path",
         element(R"("type": "group", "highlighted": false, "parent": {}, "children": [])") + list,
         ordalis::JsonError::Kind::keyNotFound, "elements[0].parent"},
        {"frameworks as array",
         R"({"elements": [], "elementsAsList": [], "elementsMovedToFramework": []})",
         ordalis::JsonError::Kind::typeMismatch, "elementsMovedToFramework"},
        {"framework list as object",
         R"({"elements": [], "elementsAsList": [], "elementsMovedToFramework": {"Kit": {}}})",
         ordalis::JsonError::Kind::typeMismatch, "elementsMovedToFramework.Kit"},
        {"no list", R"({"elements": [], "elementsMovedToFramework": {}})",
         ordalis::JsonError::Kind::keyNotFound, ""},
        {"not an object", "[]", ordalis::JsonError::Kind::typeMismatch, ""},
        {"not JSON", "{\"elements\": [", ordalis::JsonError::Kind::dataCorrupted, ""},
        {"257 levels", chainText(257), ordalis::JsonError::Kind::dataCorrupted,
         "elements[0]" + repeated(".children[0]", 256)},
        {"deep JSON", std::string(100000, '['), ordalis::JsonError::Kind::dataCorrupted, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = OutlineViewModel::fromJsonText(c.text);
        // An ASSERT, because error() is read next and there is none when the text was accepted.
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, c.kind) << read.error().description();
        EXPECT_EQ(read.error().codingPath, c.codingPath) << read.error().description();
    }
}

// Reader and writer must share one limit. A chain of maxNestingDepth elements goes both ways, and
// one more element is refused by the writer just as the table above shows for the reader.
TEST(OutlineViewModelJson, ReadsAndWritesExactlyTheDeepestAllowedNesting) {
    const auto read = OutlineViewModel::fromJsonText(chainText(OutlineViewModel::maxNestingDepth));
    ASSERT_TRUE(read.ok()) << read.error().description();
    EXPECT_TRUE(read.value()->toJsonText().ok());

    // One level more cannot be written either, so nothing written is unreadable.
    auto deepest = read.value()->elements[0];
    while (!deepest->children.empty())
        deepest = deepest->children[0];
    // Put straight into the child list, so x has no parent link. The writer therefore has to find
    // the excess from the nesting itself, not from the depth that x would report.
    deepest->children.push_back(entityElement("x"));
    const auto written = read.value()->toJson();
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, ordalis::JsonError::Kind::invalidValue);
    // The writer names the element that the reader would refuse.
    EXPECT_EQ(written.error().codingPath, "elements[0]" + repeated(".children[0]", 256));
}

// The caller's path is put before the reader's own with a dot between, so an outline inside a
// larger document reports the full place of its fault.
TEST(OutlineViewModelJson, ACodingPathLeadsTheErrorOfANestedOutline) {
    const auto read = OutlineViewModel::fromJson(nlohmann::json::parse(R"({"elements": 1})"),
                                                 "projectStructureViewModel");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().codingPath, "projectStructureViewModel.elements");
}
