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
    nlohmann::json element = {{"name", "leaf"},
                              {"type", "group"},
                              {"highlighted", false},
                              {"children", nlohmann::json::array()}};
    for (std::size_t i = 1; i < depth; ++i)
        element = {
            {"name", "g"}, {"type", "group"}, {"highlighted", false}, {"children", {element}}};
    return nlohmann::json{{"elements", {element}},
                          {"elementsAsList", nlohmann::json::array()},
                          {"elementsMovedToFramework", nlohmann::json::object()}}
        .dump();
}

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
    EXPECT_EQ(names(model.elementsAsList), "A,B,a1,a2,x,b1");
    EXPECT_EQ(model.elementsAsList[4], x);
    EXPECT_TRUE(model.elementsMovedToFramework.empty());
    EXPECT_TRUE(OutlineViewModel({}).elementsAsList.empty());
}

TEST(OutlineElement, PathDepthEqualityAndDescriptionFollowTheParents) {
    auto entity = entityElement("Car");
    auto file = outline("Car.swift", Type::sourcefile, {entity});
    auto root = outline("App", Type::module, {outline("Sources", Type::group, {file})});
    EXPECT_EQ(entity->path(), "App/Sources/Car.swift/Car");
    EXPECT_EQ(entity->depth(), 3u);
    EXPECT_EQ(root->path(), "App");
    EXPECT_EQ(root->description(),
              "App: module\n\tSources: group\n\t\tCar.swift: sourcefile\n\t\t\tCar: entity\n");

    // Equality looks at names and children only.
    auto other = outline("Car.swift", Type::group, {entityElement("Car")});
    other->highlighted = true;
    EXPECT_TRUE(*other == *file);
    EXPECT_FALSE(*outline("Car.swift", Type::sourcefile) == *file);
    EXPECT_FALSE(*outline("Bus.swift", Type::sourcefile, {entityElement("Car")}) == *file);
    // Names compare by canonical equivalence: a precomposed "é" equals "e" with a combining accent.
    EXPECT_TRUE(*entityElement("Caf\u00e9") == *entityElement("Cafe\u0301"));
}

TEST(OutlineViewModelJson, WritesEveryOccurrenceInFullAndNeverAHighlight) {
    auto entity = entityElement("Car");
    entity->highlighted = true;
    auto sources =
        outline("Sources", Type::group, {outline("Car.swift", Type::sourcefile, {entity})});
    OutlineViewModel model({outline("App", Type::module, {sources})});
    model.elementsMovedToFramework["Kit"] = {entity};

    const nlohmann::json json = model.toJson().value();
    const auto& root = json["elements"][0];
    EXPECT_FALSE(root.contains("parent"));
    EXPECT_EQ(root["children"][0]["children"][0]["parent"],
              nlohmann::json({{"fullPath", "App/Sources"}}));
    EXPECT_EQ(json["elementsAsList"].size(), 4u);
    EXPECT_EQ(json["elementsAsList"][3], json["elementsMovedToFramework"]["Kit"][0]);
    EXPECT_EQ(json["elementsAsList"][3]["highlighted"], false);
    EXPECT_EQ(json["elementsAsList"][3]["parent"]["fullPath"], "App/Sources/Car.swift");

    const auto read = OutlineViewModel::fromJsonText(model.toJsonText().value());
    ASSERT_TRUE(read.ok()) << read.error().description();
    const OutlineViewModel& copy = *read.value();
    EXPECT_EQ(names(copy.elementsAsList), "App,Sources,Car.swift,Car");
    EXPECT_FALSE(copy.elementsAsList[3]->highlighted);
    EXPECT_EQ(copy.elementsAsList[3]->parentNodeIdentifier->fullPath, "App/Sources/Car.swift");
    EXPECT_TRUE(copy.elementsAsList[3]->parent.expired());
    EXPECT_EQ(copy.elementsAsList[3]->type, Type::entity);
    // Every occurrence is its own object.
    EXPECT_NE(copy.elementsAsList[0], copy.elements[0]);
    EXPECT_EQ(copy.elementsMovedToFramework.at("Kit").size(), 1u);
    EXPECT_TRUE(*copy.elementsAsList[0] == *model.elements[0]);
}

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
    const std::string list = R"(, "elementsAsList": [], "elementsMovedToFramework": {}})";
    const auto element = [](const std::string& fields) {
        return R"({"elements": [{"name": "A", )" + fields + "}]";
    };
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
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().kind, c.kind) << read.error().description();
        EXPECT_EQ(read.error().codingPath, c.codingPath) << read.error().description();
    }
}

TEST(OutlineViewModelJson, ReadsAndWritesExactlyTheDeepestAllowedNesting) {
    const auto read = OutlineViewModel::fromJsonText(chainText(OutlineViewModel::maxNestingDepth));
    ASSERT_TRUE(read.ok()) << read.error().description();
    EXPECT_TRUE(read.value()->toJsonText().ok());

    // One level more cannot be written either, so nothing written is unreadable.
    auto deepest = read.value()->elements[0];
    while (!deepest->children.empty())
        deepest = deepest->children[0];
    deepest->children.push_back(entityElement("x"));
    const auto written = read.value()->toJson();
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().kind, ordalis::JsonError::Kind::invalidValue);
}

TEST(OutlineViewModelJson, ACodingPathLeadsTheErrorOfANestedOutline) {
    const auto read = OutlineViewModel::fromJson(nlohmann::json::parse(R"({"elements": 1})"),
                                                 "projectStructureViewModel");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().codingPath, "projectStructureViewModel.elements");
}
