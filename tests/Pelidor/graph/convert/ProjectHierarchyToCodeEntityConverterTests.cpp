#include "graph/convert/ProjectHierarchyToCodeEntityConverterImpl.h"

#include "Pelidor/graph/convert/HierarchyTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace pelidor;
using namespace pelidor::testing;
using ordalis::CodeEntityList;

namespace {

// One line per hierarchy entity: "name [filename]: dependency ..." where a connection with an
// original destination shows as "dependency>originalDestination".
std::string dump(const CodeEntityList& entities) {
    std::string text;
    for (const auto& e : entities) {
        text += e->name() + " [" + e->filename().value_or("-") + "]:";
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
    const CodeEntityList result = converter.convertHierarchy(project(), analysed);

    // No entity for the external module Pkg, its group or file; its file is still searched.
    EXPECT_EQ(dump(result),
              "App [App]: Bar Int Ext Baz App>Bar Sources>Bar Models>Bar B.swift>Bar Pkg>Ext "
              "PkgSources>Ext D.swift>Ext Lib>Baz C.swift>Baz\n"
              "Sources [App/Sources]: Bar Int Ext Baz App>Bar Sources>Bar Models>Bar B.swift>Bar "
              "Pkg>Ext PkgSources>Ext D.swift>Ext Lib>Baz C.swift>Baz\n"
              "A.swift [App/Sources/A.swift]: Bar Int Ext App>Bar Sources>Bar Models>Bar "
              "B.swift>Bar Pkg>Ext PkgSources>Ext D.swift>Ext\n"
              "Models [App/Sources/Models]: Baz Lib>Baz C.swift>Baz\n"
              "B.swift [App/Sources/Models/B.swift]: Baz Lib>Baz C.swift>Baz\n"
              "Empty [App/Empty]:\n"
              "Lib [Lib]:\n"
              "C.swift [Lib/C.swift]:\n");
    const auto& connection = result[0]->dependencies()[4];
    EXPECT_EQ(connection.origin, "App");
    EXPECT_EQ(connection.location, ordalis::Location("A.swift", 7));
    EXPECT_EQ(result[0]->type(), ordalis::CodeEntityType::unknown);
    EXPECT_TRUE(analysed[0]->dependencies().size() == 3) << "analysed entities stay unchanged";

    ASSERT_TRUE(converter.sourcefileDictionary().has_value());
    EXPECT_EQ(converter.sourcefileDictionary()->at("").front()->name(), "Loose");
    EXPECT_TRUE(converter.convertHierarchy({}, analysed).empty());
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
              // the target file is always the first Same.swift, in group G.
              "M [M]: T S T S M>T Other.swift>T M>S G>S Same.swift>S M>T Other.swift>T M>S G>S "
              "Same.swift>S\n"
              "G [M/G]: T S M>T Other.swift>T M>S G>S Same.swift>S\n"
              "Same.swift [M/G/Same.swift]: T S M>T Other.swift>T M>S G>S Same.swift>S\n"
              "Same.swift [M/Same.swift]: T S M>T Other.swift>T M>S G>S Same.swift>S\n"
              "Other.swift [M/Other.swift]:\n");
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
