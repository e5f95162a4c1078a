/*
 * Feeds hand-built project nodes and code entities to the converter and compares the outline it
 * returns, written out as text, with the full expected text. Because the list is turned into one
 * string of paths and types, a single comparison checks which elements exist, where they hang,
 * what type they have and in which order they come. The first test covers a whole project, the
 * second the inputs that give an empty or unusual outline.
 */
#include "workflow/analysis/ProjectHierarchyConverterImpl.h"

#include "Pelidor/content/OutlineTestSupport.h"
#include "Pelidor/graph/convert/HierarchyTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace pelidor;
using namespace pelidor::testing;

namespace {

// Each list entry as "<path> (<type>)", one per line.
std::string listText(const OutlineViewModel& model) {
    std::string text;
    for (const auto& element : model.elementsAsList)
        text += element->path() + " (" + std::string(rawValue(element->type)) + ")\n";
    return text;
}

} // namespace

TEST(ProjectHierarchyConverter, BuildsTheOutlineOfModulesGroupsFilesAndTheirEntities) {
    // Car.swift occurs in three places on purpose: in two groups of App and in a top-level
    // external module. The top-level Package is left out of the outline with all it holds, while
    // Nested, external too but inside App, stays as a module.
    const ordalis::NodeList nodes = {
        module("App",
               {group("Sources", {file("Car.swift"), file("Empty.swift")}),
                group("Old", {file("Car.swift")}), externalModule("Nested", {file("Kit.swift")})}),
        externalModule("Package", {file("Car.swift")}),
    };
    // Entities find their file by name, not by path, so Car and Wheel appear under both Car.swift
    // files. Bus has no file, and no file here has an empty name, so it is dropped.
    const ordalis::CodeEntityList entities = {
        entity("Car", "Car.swift"), entity("Bus", std::nullopt), entity("Wheel", "Car.swift"),
        entity("Kit", "Kit.swift")};
    const auto model = ProjectHierarchyConverterImpl().convert(nodes, entities);
    // The children of one element stand together before the list goes down into the first of them:
    // Car.swift and Empty.swift come before Car and Wheel, and these before anything in Old.
    EXPECT_EQ(listText(*model), "App (module)\n"
                                "App/Sources (group)\n"
                                "App/Old (group)\n"
                                "App/Nested (module)\n"
                                "App/Sources/Car.swift (sourcefile)\n"
                                "App/Sources/Empty.swift (sourcefile)\n"
                                "App/Sources/Car.swift/Car (entity)\n"
                                "App/Sources/Car.swift/Wheel (entity)\n"
                                "App/Old/Car.swift (sourcefile)\n"
                                "App/Old/Car.swift/Car (entity)\n"
                                "App/Old/Car.swift/Wheel (entity)\n"
                                "App/Nested/Kit.swift (sourcefile)\n"
                                "App/Nested/Kit.swift/Kit (entity)\n");
    EXPECT_EQ(names(model->elements), "App");
    EXPECT_TRUE(model->elements[0]->parent.expired());
    // Counting from 0, index 6 is App/Sources/Car.swift/Car, the first entity in the list.
    EXPECT_FALSE(model->elementsAsList[6]->parentNodeIdentifier);
}

TEST(ProjectHierarchyConverter, EdgeCases) {
    const struct Case {
        const char* what;
        ordalis::NodeList nodes;
        ordalis::CodeEntityList entities;
        const char* expected;
    } cases[] = {
        {"no nodes", {}, {entity("Car", "Car.swift")}, ""},
        {"only an external module",
         {externalModule("Package", {file("Car.swift")})},
         {entity("Car", "Car.swift")},
         ""},
        {"a file named \"\" lists the entities without a file",
         {module("App", {file(""), file("Car.swift")})},
         {entity("Bus", std::nullopt)},
         "App (module)\nApp/ (sourcefile)\nApp/Car.swift (sourcefile)\nApp//Bus (entity)\n"},
    };
    // In the last case Bus, without a file, matches the file named "". Its path is "App", an empty
    // name and "Bus" joined by slashes, hence "App//Bus".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto model = ProjectHierarchyConverterImpl().convert(c.nodes, c.entities);
        EXPECT_EQ(listText(*model), c.expected);
        EXPECT_TRUE(model->elementsMovedToFramework.empty());
    }
}
