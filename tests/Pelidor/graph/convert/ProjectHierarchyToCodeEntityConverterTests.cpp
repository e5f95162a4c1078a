#include "graph/convert/ProjectHierarchyToCodeEntityConverterImpl.h"

#include "Pelidor/graph/convert/HierarchyTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace pelidor;
using namespace pelidor::testing;
using ordalis::CodeEntityList;

namespace {

// One line per hierarchy entity: "name [filename] count: dependency ..." where a connection with
// an original destination shows as "dependency>originalDestination".
std::string dump(const HierarchyEntities& converted) {
    std::string text;
    EXPECT_EQ(converted.connectionCounts.size(), converted.entities.size());
    for (std::size_t i = 0; i < converted.entities.size(); ++i) {
        const auto& e = converted.entities[i];
        text += e->name() + " [" + e->filename().value_or("-") + "] " +
                std::to_string(converted.connectionCounts.at(i)) + ":";
        for (const auto& d : e->dependencies())
            text +=
                " " + d.dependency + (d.originalDestination ? ">" + *d.originalDestination : "");
        text += "\n";
    }
    return text;
}

ordalis::NodeList project() {
    return {module("App", {group("Sources", {file("A.swift"), group("Models", {file("B.swift")})}),
                           group("Empty", {})}),
            module("Lib", {file("C.swift")}, ordalis::Module::ModuleType::dependent()),
            externalModule("Pkg", {group("PkgSources", {file("D.swift")})})};
}

} // namespace

TEST(ProjectHierarchyToCodeEntityConverter, SumsUpDependenciesAndNamesTheContainersOfTargets) {
    const CodeEntityList analysed = {
        entity("Foo", "A.swift", {"Bar", "Int", "Ext"}), entity("Bar", "B.swift", {"Baz"}),
        entity("Baz", "C.swift"), entity("Ext", "D.swift"), entity("Loose", std::nullopt, {"Foo"})};
    ProjectHierarchyToCodeEntityConverterImpl converter;
    const HierarchyEntities converted = converter.convertHierarchy(project(), analysed);
    const CodeEntityList& result = converted.entities;

    // No entity for the external module Pkg, its group or file; its file is still searched.
    EXPECT_EQ(dump(converted),
              "App [App] 13: Bar Int Ext Baz App>Bar Sources>Bar Models>Bar B.swift>Bar Pkg>Ext "
              "PkgSources>Ext D.swift>Ext Lib>Baz C.swift>Baz\n"
              "Sources [App/Sources] 13: Bar Int Ext Baz App>Bar Sources>Bar Models>Bar "
              "B.swift>Bar Pkg>Ext PkgSources>Ext D.swift>Ext Lib>Baz C.swift>Baz\n"
              "A.swift [App/Sources/A.swift] 10: Bar Int Ext App>Bar Sources>Bar Models>Bar "
              "B.swift>Bar Pkg>Ext PkgSources>Ext D.swift>Ext\n"
              "Models [App/Sources/Models] 3: Baz Lib>Baz C.swift>Baz\n"
              "B.swift [App/Sources/Models/B.swift] 3: Baz Lib>Baz C.swift>Baz\n"
              "Empty [App/Empty] 0:\n"
              "Lib [Lib] 0:\n"
              "C.swift [Lib/C.swift] 0:\n");
    const auto& connection = result[0]->dependencies()[4];
    EXPECT_EQ(connection.origin, "App");
    EXPECT_EQ(connection.location, ordalis::Location("A.swift", 7));
    EXPECT_EQ(result[0]->type(), ordalis::CodeEntityType::unknown);
    EXPECT_TRUE(analysed[0]->dependencies().size() == 3) << "analysed entities stay unchanged";

    ASSERT_TRUE(converter.sourcefileDictionary().has_value());
    EXPECT_EQ(converter.sourcefileDictionary()->at("").front()->name(), "Loose");
    EXPECT_TRUE(converter.convertHierarchy({}, analysed).entities.empty());
}

TEST(ProjectHierarchyToCodeEntityConverter, FirstEntityAndFirstFileOfANameWin) {
    // Two files named Same.swift; two entities named T, the first in Other.swift.
    const ordalis::NodeList hierarchy = {
        module("M", {group("G", {file("Same.swift")}), file("Same.swift"), file("Other.swift")})};
    const CodeEntityList analysed = {entity("S", "Same.swift", {"T", "S"}),
                                     entity("T", "Other.swift"), entity("T", "Same.swift")};
    ProjectHierarchyToCodeEntityConverterImpl converter;
    EXPECT_EQ(dump(converter.convertHierarchy(hierarchy, analysed)),
              // Both Same.swift entities see S's dependencies twice (once per file of the name);
              // the target file is always the first Same.swift, in group G. M is counted for
              // each of the 14 connections "T S T S M>T Other.swift>T M>S G>S Same.swift>S"
              // (twice) but kept once, with the first original destination.
              "M [M] 14: T S M>T Other.swift>T G>S Same.swift>S\n"
              "G [M/G] 7: T S M>T Other.swift>T G>S Same.swift>S\n"
              "Same.swift [M/G/Same.swift] 7: T S M>T Other.swift>T G>S Same.swift>S\n"
              "Same.swift [M/Same.swift] 7: T S M>T Other.swift>T G>S Same.swift>S\n"
              "Other.swift [M/Other.swift] 0:\n");
}

TEST(ProjectHierarchyToCodeEntityConverter, KeepsTheFirstConnectionOfEachNameByteForByte) {
    // X names Y twice, a name in two Unicode forms, and the group G, which also holds the
    // targets; a summed-up connection comes before the chained ones of its name.
    const ordalis::NodeList hierarchy = {
        module("M", {group("G", {file("A.swift"), file("B.swift")})})};
    auto x = entity("X", "A.swift", {"Y", "Y", "Caf\u00e9", "Cafe\u0301", "G"});
    x->dependencies()[1].location = ordalis::Location("A.swift", 9);
    const CodeEntityList analysed = {x, entity("Y", "B.swift", {"X"})};
    ProjectHierarchyToCodeEntityConverterImpl converter;
    const HierarchyEntities converted = converter.convertHierarchy(hierarchy, analysed);
    EXPECT_EQ(dump(converted), "M [M] 15: Y Caf\u00e9 Cafe\u0301 G X M>Y B.swift>Y A.swift>X\n"
                               "G [M/G] 15: Y Caf\u00e9 Cafe\u0301 G X M>Y B.swift>Y A.swift>X\n"
                               "A.swift [M/G/A.swift] 11: Y Caf\u00e9 Cafe\u0301 G M>Y B.swift>Y\n"
                               "B.swift [M/G/B.swift] 4: X M>X G>X A.swift>X\n");
    // The kept connections are the first of their names: line 7, not the second Y's line 9.
    const auto& kept = converted.entities[0]->dependencies();
    EXPECT_EQ(kept[0].location, ordalis::Location("A.swift", 7));
    EXPECT_EQ(kept[5].location, ordalis::Location("A.swift", 7));
    EXPECT_EQ(kept[3].originalDestination, std::nullopt);
}

TEST(ProjectHierarchyToCodeEntityConverter, EqualHierarchyNodesShareOneCachedFileList) {
    // The two Utils groups are equal as nodes (same name, uuid and children), so the one asked
    // second, and the module above it, get the file object below the first.
    const auto first = file("Util.swift"), second = file("Util.swift");
    const ordalis::NodeList hierarchy = {module("A", {group("Utils", {first})}),
                                         module("B", {group("Utils", {second})})};
    ProjectHierarchyToCodeEntityConverterImpl converter;
    converter.convertHierarchy(hierarchy, {entity("U", "Util.swift")});
    EXPECT_EQ(converter.sourcefilesOfHierarchyCache().size(), 3u);
    EXPECT_EQ(converter.sourceFiles(hierarchy[1]->children()[0]), ordalis::NodeList{first});
    EXPECT_EQ(converter.sourceFiles(hierarchy[1]), ordalis::NodeList{first});
}

TEST(GroupedByOptionalKey, ListsEntitiesByFilenameInOrder) {
    const CodeEntityList entities = {entity("A", "F.swift"), entity("B", std::nullopt),
                                     entity("C", "F.swift"), entity("D", "")};
    const EntitiesByFilename table = groupedByOptionalKey(entities);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("F.swift"), (CodeEntityList{entities[0], entities[2]}));
    EXPECT_EQ(table.at(""), (CodeEntityList{entities[1], entities[3]}));
}
