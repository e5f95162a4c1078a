/*
 * Checks how a project file becomes a graph of targets, groups and files, using bundles on disk
 * through ProjectFile::open and small texts through ProjectFile::decode. The fixture tests look up
 * nodes by position or name and compare names, kinds, paths and parent links. The text tests wrap
 * a few objects with projectText and check which broken references are refused and which are
 * tolerated. Queries hand out pointers to nodes, so each test keeps its ProjectFile alive for as
 * long as it uses them.
 */
#include "xcode/ProjectFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ordalis::xcode::FileElement;
using ordalis::xcode::ProjectFile;
using ordalis::xcode::Target;

namespace {

// The macro has to expand to a string literal, because it is joined to "/xcode" by literal
// concatenation before the string is built.
const std::string fixtures = PELIDOR_FIXTURES_DIR "/xcode";

std::string displayName(const FileElement& element) {
    // The name wins over the path, and an element with neither shows as an empty string. That is
    // why the main group appears as "" in the expected lists below.
    return element.name.value_or(element.path.value_or(""));
}

std::vector<std::string> names(const std::vector<const FileElement*>& elements) {
    std::vector<std::string> result;
    for (const FileElement* element : elements)
        result.push_back(displayName(*element));
    return result;
}

std::vector<std::string> names(const std::vector<const Target*>& targets) {
    std::vector<std::string> result;
    for (const Target* target : targets)
        result.push_back(target->name);
    return result;
}

// A project file whose root project has main group M and the given extra objects.
std::string projectText(const std::string& objects, const std::string& rootExtras = "") {
    // R always points at M, but M itself is left to the caller, so a test can omit it or give it
    // the wrong type. Text in rootExtras lands inside R and must end with its own semicolon.
    return "{ objects = { R = { isa = PBXProject; mainGroup = M; " + rootExtras + " }; " + objects +
           " }; rootObject = R; }";
}

ProjectFile openClassic() {
    auto project = ProjectFile::open(fixtures + "/Classic/App.xcodeproj");
    // This is EXPECT and not ASSERT because a fatal assertion returns without a value, which does
    // not compile in a function that returns one.
    EXPECT_TRUE(project.ok()) << (project.ok() ? "" : project.error().message);
    return std::move(project).value();
}

TEST(ProjectFile, ListsTargetsAndDependencies) {
    const ProjectFile project = openClassic();
    // Docs is missing from this list because it is an aggregate target; looking it up by name
    // still finds it.
    EXPECT_EQ(names(project.nativeTargets()), (std::vector<std::string>{"App", "Lib", "Kit"}));
    ASSERT_EQ(project.targets("Docs").size(), 1u);
    EXPECT_EQ(project.targets("Docs")[0]->kind, Target::Kind::aggregate);
    EXPECT_TRUE(project.targets("Nothing").empty());

    const Target& app = *project.targets("App")[0];
    EXPECT_EQ(app.id, "AA0000000000000000000001");
    std::vector<std::string> dependencies;
    for (const auto& dependency : app.dependencies)
        dependencies.push_back(dependency.target ? dependency.target->name : "-");
    EXPECT_EQ(dependencies, (std::vector<std::string>{"Lib", "-", "Kit", "Docs"}));
}

TEST(ProjectFile, GivesTheSourcesPhaseWithItsBuildFiles) {
    const ProjectFile project = openClassic();
    auto phase = project.sourcesBuildPhase(*project.targets("App")[0]);
    // There are two levels to check: the result can be an error, and a successful result can still
    // hold a null phase.
    ASSERT_TRUE(phase.ok());
    ASSERT_NE(phase.value(), nullptr);
    ASSERT_TRUE(phase.value()->files.has_value());
    std::vector<std::string> files;
    // A build file without a resolved file also keeps its position, so the dash marks a gap
    // between the real sources.
    for (const auto& buildFile : *phase.value()->files)
        files.push_back(buildFile.file ? displayName(*buildFile.file) : "-");
    EXPECT_EQ(files,
              (std::vector<std::string>{"main.swift", "AppDelegate.swift", "-", "View.swift"}));

    auto docs = project.sourcesBuildPhase(*project.targets("Docs")[0]);
    ASSERT_TRUE(docs.ok());
    // A target without a sources phase is a normal answer, a null pointer, and not an error.
    EXPECT_EQ(docs.value(), nullptr);
}

TEST(ProjectFile, GivesEveryGroupInTreeOrderWithParents) {
    const ProjectFile project = openClassic();
    // A group comes before its children and siblings keep their listed order. The positions
    // matter, because the tests below pick groups by index: 1 is App, 2 is Sources, 3 is
    // Localizable.strings, 7 is the model and 8 is Shared.
    EXPECT_EQ(
        names(project.groups()),
        (std::vector<std::string>{"", "App", "Sources", "Localizable.strings", "Resources", "Lib",
                                  "Internal", "Model.xcdatamodeld", "Shared", "Products"}));
    const FileElement& variant = *project.groups()[3];
    EXPECT_EQ(variant.kind, FileElement::Kind::variantGroup);
    EXPECT_TRUE(variant.isGroup());
    EXPECT_EQ(names(variant.children), (std::vector<std::string>{"en", "de"}));
    // The addresses are compared, not the names, so this proves that the child links back to the
    // same node the group list gave out.
    EXPECT_EQ(variant.children[0]->parent, &variant);
    EXPECT_FALSE(variant.children[0]->isGroup());
    EXPECT_EQ(project.groups()[7]->kind, FileElement::Kind::versionGroup);
    EXPECT_EQ(project.mainGroup().parent, nullptr);
    EXPECT_EQ(project.groups()[1]->parent, &project.mainGroup());
}

TEST(ProjectFile, AncestorPathsRunFromTheElementToTheOutermostGroup) {
    const ProjectFile project = openClassic();
    const FileElement& sources = *project.groups()[2];
    const FileElement& appDelegate = *sources.children[0];
    // The list holds paths, not display names, with one entry per level, and the main group adds
    // the empty string at the end.
    EXPECT_EQ(ordalis::xcode::ancestorPaths(appDelegate),
              (std::vector<std::string>{"AppDelegate.swift", "Sources", "App", ""}));
    // Shared shows a name in the group list but has no path, and neither does its child. Each
    // still fills a slot with "", so the number of entries tells the depth.
    const FileElement& shared = *project.groups()[8];
    EXPECT_EQ(ordalis::xcode::ancestorPaths(*shared.children[0]),
              (std::vector<std::string>{"", "", ""}));
}

TEST(ProjectFile, RefusesUnsoundObjectGraphs) {
    // Ends just before the list, so each case can supply its own children, including a value that
    // is not a list at all.
    const std::string group = "isa = PBXGroup; children = ";
    struct Case {
        const char* name;
        // The cases differ in where the graph breaks. In the two-group cycle M has no children, so
        // A and B are refused although the tree never reaches them. A group listed twice is
        // refused whether both mentions are in one parent or in two, since a node has a single
        // parent link.
        std::string text;
        std::string message;
    } cases[] = {
        {"not a dictionary", "(a)", "the project file is not a dictionary"},
        {"no objects", "{ rootObject = R; }", "the project file has no objects dictionary"},
        {"no root object", "{ objects = {}; }", "the root object is missing or is not a project"},
        {"root is not a project", "{ objects = { R = { isa = PBXGroup; }; }; rootObject = R; }",
         "the root object is missing or is not a project"},
        {"no main group", projectText(""), "the project's main group is missing or is not a group"},
        {"main group is a file", projectText("M = { isa = PBXFileReference; };"),
         "the project's main group is missing or is not a group"},
        {"dangling child", projectText("M = { " + group + "(X); };"),
         "group M lists X, which is no file element"},
        {"child is a target",
         projectText("M = { " + group + "(T); }; T = { isa = PBXNativeTarget; };"),
         "group M lists T, which is no file element"},
        {"children not a list", projectText("M = { " + group + "X; };"),
         "group M has children that are not a list"},
        {"group lists itself", projectText("M = { " + group + "(M); };"),
         "group M lies inside itself"},
        {"two-group cycle",
         projectText("M = { " + group + "(); }; A = { " + group + "(B); }; B = { " + group +
                     "(A); };"),
         "group A lies inside itself"},
        {"group listed twice",
         projectText("M = { " + group + "(A, A); }; A = { " + group + "(); };"),
         "group A is listed more than once"},
        {"shared group",
         projectText("M = { " + group + "(A, B); }; A = { " + group + "(C); }; B = { " + group +
                     "(C); }; C = { " + group + "(); };"),
         "group C is listed more than once"},
        {"not a property list", "{ objects = ", "line 1, column 13: expected a value after '='"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = ProjectFile::decode(c.text, "/p");
        ASSERT_FALSE(project.ok());
        // A syntax error comes back with its position in front: "{ objects = " is 12 characters
        // long, so the missing value is reported at column 13.
        EXPECT_EQ(project.error().message, c.message);
    }
}

// Every node of the graph carries the names of its containers: names and paths over the limit
// are refused, naming the element; one at the limit is read.
TEST(ProjectFile, RefusesNamesLongerThanTheLimit) {
    const std::string limit(ordalis::xcode::maximumNameBytes, 'a');
    // One byte over the limit, which gives the 4097 in the messages.
    const std::string over = limit + "b";
    const std::string tree = "M = { isa = PBXGroup; children = (G); }; ";
    struct Case {
        const char* name;
        std::string objects;
        // An empty message marks the case that must be read successfully.
        std::string message;
    } cases[] = {
        {"group name", tree + "G = { isa = PBXGroup; name = " + over + "; children = (); };",
         "group G has a name of 4097 bytes, more than 4096"},
        {"group path", tree + "G = { isa = PBXGroup; path = " + over + "; children = (); };",
         "group G has a path of 4097 bytes, more than 4096"},
        {"file name", tree + "G = { isa = PBXFileReference; name = " + over + "; };",
         "file G has a name of 4097 bytes, more than 4096"},
        {"file outside the tree",
         tree +
             "G = { isa = PBXGroup; }; F = { isa = "
             "PBXFileReference; path = \"" +
             over + "\"; };",
         "file F has a path of 4097 bytes, more than 4096"},
        {"target name",
         tree + "G = { isa = PBXGroup; }; T = { isa = PBXNativeTarget; name = " + over + "; };",
         "target T has a name of 4097 bytes, more than 4096"},
        {"at the limit",
         tree + "G = { isa = PBXGroup; name = " + limit + "; path = " + limit +
             "; }; T = { isa = PBXNativeTarget; name = " + limit + "; };",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The root lists T in each case, even where no T is defined. A dangling target is
        // tolerated, so an overlong name remains the only reason for a refusal.
        auto project = ProjectFile::decode(projectText(c.objects, "targets = (T);"), "/p");
        if (c.message.empty()) {
            ASSERT_TRUE(project.ok()) << project.error().message;
            // G has both a name and a path at the limit, and displayName picks the name. The empty
            // string in front is M.
            EXPECT_EQ(names(project->groups()), (std::vector<std::string>{"", limit}));
            EXPECT_EQ(names(project->nativeTargets()), std::vector<std::string>{limit});
            continue;
        }
        ASSERT_FALSE(project.ok());
        EXPECT_EQ(project.error().message, c.message);
    }
}

TEST(ProjectFile, RefusesGroupsNestedBeyondTheLimit) {
    std::string objects = "M = { isa = PBXGroup; children = (G0); };";
    // Ten levels past the limit, so the result does not depend on whether the main group counts as
    // a level.
    const std::size_t depth = ordalis::xcode::maximumGroupDepth + 10;
    for (std::size_t i = 0; i < depth; ++i) {
        // Each group lists the next one and the last gets an empty list, so the chain has no
        // dangling child that could fail for another reason. With a limit of 256 it runs from G0
        // to G265.
        objects += " G" + std::to_string(i) + " = { isa = PBXGroup; path = x; children = (" +
                   (i + 1 < depth ? "G" + std::to_string(i + 1) : std::string()) + "); };";
    }
    auto project = ProjectFile::decode(projectText(objects), "/p");
    ASSERT_FALSE(project.ok());
    EXPECT_EQ(project.error().message, "groups nest more than 256 deep");
}

TEST(ProjectFile, ToleratesDanglingReferencesOutsideTheGroupTree) {
    // Gone is never defined. It is named as a target, a dependency, a dependency's target, a build
    // phase, a build file and a file reference, which covers the links outside the group tree.
    const std::string text = projectText(
        "M = { isa = PBXGroup; children = (); };"
        "T = { isa = PBXNativeTarget; name = T; buildPhases = (S); dependencies = (D, Gone); };"
        "U = { isa = PBXNativeTarget; name = U; buildPhases = (Gone); };"
        "D = { isa = PBXTargetDependency; target = Gone; };"
        "S = { isa = PBXSourcesBuildPhase; files = (B, Gone); };"
        "B = { isa = PBXBuildFile; fileRef = Gone; };",
        "targets = (T, Gone, U);");
    auto project = ProjectFile::decode(text, "/p");
    ASSERT_TRUE(project.ok()) << project.error().message;
    EXPECT_EQ(names(project->nativeTargets()), (std::vector<std::string>{"T", "U"}));
    const Target& t = *project->nativeTargets()[0];
    // D exists, so it stays with a null target, while the direct mention of Gone is dropped. That
    // leaves one dependency out of two.
    ASSERT_EQ(t.dependencies.size(), 1u);
    EXPECT_EQ(t.dependencies[0].target, nullptr);
    auto files = project->sourceFiles(t);
    ASSERT_TRUE(files.ok());
    // B has no file behind it and Gone is no build file, so neither adds a source, and the result
    // is an empty list and not an error.
    EXPECT_TRUE(files->empty());
    auto phase = project->sourcesBuildPhase(*project->nativeTargets()[1]);
    // A missing build phase is the exception. The project still loads, but asking for the sources
    // of U fails, because an absent phase cannot be told from one that would have held the
    // sources.
    ASSERT_FALSE(phase.ok());
    EXPECT_EQ(phase.error().message, "target U names a build phase that is missing");
}

TEST(ProjectFile, PresentsSynchronizedFoldersFromDisk) {
    auto project = ProjectFile::open(fixtures + "/Synced/App.xcodeproj");
    ASSERT_TRUE(project.ok()) << project.error().message;
    EXPECT_EQ(names(project->groups()),
              (std::vector<std::string>{"", "App", "Models", "AppTests", "Products"}));
    const FileElement& app = *project->groups()[1];
    EXPECT_EQ(app.kind, FileElement::Kind::synchronizedRootGroup);
    // Assets.xcassets is a child here but is missing from the group list above, so that directory
    // is presented as a single item and not opened as a folder.
    EXPECT_EQ(names(app.children),
              (std::vector<std::string>{"AppMain.swift", "Assets.xcassets", "ContentView.swift",
                                        "Info.plist", "Models"}));
    const FileElement& models = *app.children[4];
    EXPECT_EQ(models.kind, FileElement::Kind::synchronizedFolder);
    // Models was found on disk and has no object in the project file, hence no identifier.
    EXPECT_EQ(models.id, "");
    // The relative path starts below the synchronized root, so it begins with Models and does not
    // repeat App.
    EXPECT_EQ(models.children[1]->relativePath, "Models/Legacy.swift");
    EXPECT_EQ(ordalis::xcode::ancestorPaths(*models.children[0]),
              (std::vector<std::string>{"Item.swift", "Models", "App", ""}));

    struct Case {
        const char* target;
        // Legacy.swift lies in Models but is missing from the App sources because that target
        // excludes it. Info.plist and the asset catalogue are children of App but are not sources.
        std::vector<std::string> sources;
    } cases[] = {
        {"App", {"AppMain.swift", "ContentView.swift", "Item.swift"}},
        {"AppTests", {"AppTests.swift"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        auto files = project->sourceFiles(*project->targets(c.target)[0]);
        ASSERT_TRUE(files.ok());
        EXPECT_EQ(names(files.value()), c.sources);
    }
    const Target& appTarget = *project->targets("App")[0];
    // Exclusion is recorded per target: the same file is excluded for App and not for AppTests.
    EXPECT_TRUE(models.children[1]->isExcluded(appTarget));
    EXPECT_FALSE(models.children[1]->isExcluded(*project->targets("AppTests")[0]));
}

TEST(ProjectFile, SynchronizedFoldersResolveAgainstTheBundleFolderWhateverItsSpelling) {
    // Taking the parent of a path with a trailing slash by plain text would give the bundle
    // itself, and the synchronized folders would then be looked for inside it.
    for (const std::string& path :
         {fixtures + "/Synced/App.xcodeproj/", fixtures + "/Synced/./App.xcodeproj"}) {
        SCOPED_TRACE(path);
        auto project = ProjectFile::open(path);
        ASSERT_TRUE(project.ok());
        auto files = project->sourceFiles(*project->targets("App")[0]);
        ASSERT_TRUE(files.ok());
        // The same three App sources as in the test above; a wrongly resolved folder would give
        // fewer.
        EXPECT_EQ(files->size(), 3u);
    }
}

TEST(ProjectFile, SynchronizedFolderMissingOnDiskIsEmpty) {
    const std::string text = projectText("M = { isa = PBXGroup; children = (S); };"
                                         "S = { isa = PBXFileSystemSynchronizedRootGroup; path = "
                                         "Nowhere; sourceTree = \"<group>\"; };");
    // The second argument is the folder that synchronized paths are resolved against. It exists
    // here, so only Nowhere itself is missing.
    auto project = ProjectFile::decode(text, fixtures + "/Synced");
    ASSERT_TRUE(project.ok());
    // Index 0 is M and index 1 is S. The group stays in the tree without children, so a folder
    // deleted from disk does not stop the project from loading.
    EXPECT_TRUE(project->groups()[1]->children.empty());
}

TEST(ProjectFile, OpeningAMissingBundleFails) {
    auto project = ProjectFile::open(fixtures + "/Nowhere.xcodeproj");
    ASSERT_FALSE(project.ok());
    // Only the fixed part of the message is compared, because the rest can depend on where the
    // fixtures lie.
    EXPECT_NE(project.error().message.find("no file at"), std::string::npos);
}

} // namespace
