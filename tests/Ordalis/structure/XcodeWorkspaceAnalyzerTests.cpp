/*
 * Checks how a workspace is resolved into its projects and how answers from those projects are
 * combined. The workspace contents give an ordered list of project paths without duplicates;
 * targets, analyze and pathToGroup then go through those projects, with the Pods project treated
 * in its own way. A missing project is skipped when targets are listed but makes the other two
 * calls fail. The last tests decode workspace contents directly, to pin down which input is
 * refused and how entities are handled.
 */
#include <ordalis/structure/XcodeWorkspaceAnalyzer.h>

#include "Ordalis/structure/HierarchyText.h"
#include "Ordalis/structure/InMemoryFileManager.h"
#include "common/TemporaryFolder.h"
#include "xcode/WorkspaceFile.h"

#include <gtest/gtest.h>

#include <string>

using ordalis::StructureAnalyzerError;
using ordalis::XcodeWorkspaceAnalyzer;
using ordalis::testing::hierarchyText;
using ordalis::testing::InMemoryFileManager;

namespace {

const std::string folder = PELIDOR_FIXTURES_DIR "/xcode/Workspace";
const std::string workspace = folder + "/App.xcworkspace";
const std::string broken = folder + "/Broken.xcworkspace";
const std::string pods = folder + "/Pods/Pods.xcodeproj";

// The modules expected for the Pods project: one for each of its targets, whichever target was
// asked for. Their lines start with project and its path, where other modules have analyzed.
std::string podsText() {
    const std::string kind = "project[" + pods + "] ";
    return kind +
           "PodA (AA0000000000000000000001)\n"
           "\tA.m (FF0000000000000000000001)\n"
           "\tA.swift (FF0000000000000000000002)\n" +
           kind +
           "PodB (AA0000000000000000000002)\n"
           "\tB.swift (FF0000000000000000000003)\n" +
           kind +
           "Pods-App (AA0000000000000000000003)\n"
           "\tPods-App-dummy.m (FF0000000000000000000004)\n";
}

class XcodeWorkspaceAnalyzerTest : public ::testing::Test {
protected:
    XcodeWorkspaceAnalyzerTest() {
        // An empty folder, so that no package modules are added to the expected trees.
        files.addDirectory("/home/user/Library/Developer/Xcode/DerivedData");
    }

    // Compares the path as well as the kind of error. std::get throws if the failure holds another
    // alternative, which also fails the test.
    bool failsWith(const ordalis::StructureFailure& failure, const std::string& path) const {
        return std::get<StructureAnalyzerError>(failure) ==
               StructureAnalyzerError::projectFileNotReadable(path);
    }

    InMemoryFileManager files;
    XcodeWorkspaceAnalyzer analyzer{files};
};

// The order of the list is checked too, since the other calls give their results in it. Paths
// below /abs lie outside the fixture folder and are returned like the rest.
TEST_F(XcodeWorkspaceAnalyzerTest, FindsTheProjectsAtAnyDepthAndResolvesLocationKinds) {
    EXPECT_EQ(analyzer.supportedFileExtension(), "xcworkspace");
    struct Case {
        std::string workspace;
        std::vector<std::string> projects;
    } cases[] = {
        {workspace,
         {folder + "/Main/Main.xcodeproj", folder + "/Modules/Kit/Kit.xcodeproj",
          folder + "/Modules/Feature/Feature.xcodeproj", pods}},
        {folder + "/Kinds.xcworkspace",
         {folder + "/Outer/Inner/A.xcodeproj", folder + "/B.xcodeproj",
          folder + "/Outer/C.xcodeproj", folder + "/D.xcodeproj", "/abs/E.xcodeproj",
          "/abs/Group/H.xcodeproj"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.workspace);
        auto projects = analyzer.projectPaths(c.workspace);
        ASSERT_TRUE(projects.ok());
        EXPECT_EQ(projects.value(), c.projects);
    }
}

// Main appears twice because both the Main and the Feature project have a target of that name;
// names are not merged across projects. The broken workspace lists a project that is missing, and
// the targets of the readable one are still returned.
TEST_F(XcodeWorkspaceAnalyzerTest, ListsTheTargetsOfEveryReadableProject) {
    auto targets = analyzer.targets(workspace);
    ASSERT_TRUE(targets.ok());
    EXPECT_EQ(targets.value(), (std::vector<std::string>{"Main", "Kit", "Feature", "Main", "PodA",
                                                         "PodB", "Pods-App"}));
    auto partial = analyzer.targets(broken);
    ASSERT_TRUE(partial.ok());
    EXPECT_EQ(partial.value(), (std::vector<std::string>{"Main"}));
}

// Each project that has the target adds one analyzed module, so Main gives two, the second from
// the Feature project. A project without the target adds nothing, unlike the single-project
// analyzer, which returns an empty module for an unknown name. The pods follow in every case, even
// for Nothing.
TEST_F(XcodeWorkspaceAnalyzerTest, AnalyzesEachProjectThenThePods) {
    struct Case {
        const char* target;
        std::string expected;
    } cases[] = {
        {"Main", "analyzed Main (AA0000000000000000000001)\n"
                 "\tMain (6F0000000000000000000002)\n"
                 "\t\tMain.swift (FF0000000000000000000001)\n"
                 "analyzed Main (AA0000000000000000000002)\n"
                 "\tFeature (6F0000000000000000000002)\n"
                 "\t\tFeature.swift (FF0000000000000000000001)\n"
                 "\t\tFeatureMain.swift (FF0000000000000000000002)\n" +
                     podsText()},
        {"Feature", "analyzed Feature (AA0000000000000000000001)\n"
                    "\tFeature (6F0000000000000000000002)\n"
                    "\t\tFeature.swift (FF0000000000000000000001)\n"
                    "\t\tFeatureMain.swift (FF0000000000000000000002)\n" +
                        podsText()},
        {"Nothing", podsText()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        auto modules = analyzer.analyze(workspace, c.target);
        ASSERT_TRUE(modules.ok());
        EXPECT_EQ(hierarchyText(modules.value()), c.expected);
    }
}

// The path may name a workspace or the Pods project itself. In the workspace, the package
// project's answer counts only when no other project or pod has one: PodA gives its own folder,
// while Pods-App, which has none, falls through to Kit's Sources.
TEST_F(XcodeWorkspaceAnalyzerTest, FindsGroupFoldersInProjectsAndPods) {
    struct Case {
        const char* name;
        std::string path;
        std::optional<std::string> expected;
    } cases[] = {
        {"PodA", workspace, folder + "/Pods/PodA"},
        {"PodB", workspace, folder + "/LocalPods/PodB"},
        {"PodA", pods, folder + "/Pods/PodA"},
        // Pods-App compiles no Swift file, so it has no folder.
        {"Pods-App", pods, std::nullopt},
        {"Nothing", pods, std::nullopt},
        {"Main", workspace, folder + "/Main/Main"},
        // Kit's package project answers every name, but Feature's own project wins.
        {"Feature", workspace, folder + "/Modules/Feature/Feature"},
        {"Kit", workspace, folder + "/Modules/Kit/Sources"},
        {"Pods-App", workspace, folder + "/Modules/Kit/Sources"},
        {"Nothing", workspace, folder + "/Modules/Kit/Sources"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.path);
        auto path = analyzer.pathToGroup(c.name, c.path);
        ASSERT_TRUE(path.ok());
        EXPECT_EQ(path.value(), c.expected);
    }
}

// Main does exist in the readable project, but one missing project fails the whole call. The error
// names that project, not the workspace.
TEST_F(XcodeWorkspaceAnalyzerTest, AMissingProjectFailsWithItsPath) {
    const std::string missing = folder + "/Missing/Missing.xcodeproj";
    auto modules = analyzer.analyze(broken, "Main");
    ASSERT_FALSE(modules.ok());
    EXPECT_TRUE(failsWith(modules.error(), missing));
    auto path = analyzer.pathToGroup("Main", broken);
    ASSERT_FALSE(path.ok());
    EXPECT_TRUE(failsWith(path.error(), missing));
}

TEST_F(XcodeWorkspaceAnalyzerTest, AnUnreadableWorkspaceFailsWithItsPath) {
    // A missing bundle, a folder that is no workspace, and an empty path. The last is written as
    // std::string() because all elements of the list must have the same type.
    for (const std::string& path : {folder + "/Nowhere.xcworkspace", folder, std::string()}) {
        SCOPED_TRACE(path);
        auto targets = analyzer.targets(path);
        ASSERT_FALSE(targets.ok());
        EXPECT_TRUE(failsWith(targets.error(), path));
        auto modules = analyzer.analyze(path, "Main");
        ASSERT_FALSE(modules.ok());
        EXPECT_TRUE(failsWith(modules.error(), path));
        auto group = analyzer.pathToGroup("Main", path);
        ASSERT_FALSE(group.ok());
        EXPECT_TRUE(failsWith(group.error(), path));
    }
}

// A workspace that lists one project under 2,000 spellings through folders that need not exist
// reads and analyses it once, under its plain path; a project with another name stays apart.
TEST_F(XcodeWorkspaceAnalyzerTest, ReadsAProjectListedUnderManySpellingsOnce) {
    const std::string main = folder + "/Main/Main.xcodeproj";
    std::string spellings;
    // Each line goes through a folder d0, d1 and so on, and back out with two dots. These folders
    // are never created, so the paths have to be simplified as text and not by asking the disk.
    for (int i = 0; i < 2000; ++i)
        spellings += "<FileRef location = \"absolute:" + folder + "/Main/d" + std::to_string(i) +
                     "/../Main.xcodeproj\"/>\n";
    // One more spelling of the same project, with a double slash, a dot and a trailing slash.
    spellings += "<FileRef location = \"absolute:" + folder + "//Main/./Main.xcodeproj/\"/>\n";
    // These locations are relative to the workspace's folder. The first and the last, inside its
    // group, both come down to Main/Main.xcodeproj; the second steps out of the bundle and becomes
    // Main/O.xcodeproj. Four elements thus add two paths.
    const std::string local = "<FileRef location = \"group:Main/../Main/Main.xcodeproj\"/>\n"
                              "<FileRef location = \"group:Main/Main.xcodeproj/../O.xcodeproj\"/>\n"
                              "<Group location = \"group:Main/Deeper/..\">\n"
                              "<FileRef location = \"group:Main.xcodeproj\"/>\n"
                              "</Group>\n";
    pelidor::testing::TemporaryFolder temporary;
    // Writes the elements into a workspace bundle of the given name and returns the bundle's path.
    const auto workspaceOf = [&](const std::string& name, const std::string& elements) {
        temporary.addFile(name + "/contents.xcworkspacedata",
                          "<Workspace version = \"1.0\">\n" + elements + "</Workspace>\n");
        return (temporary.path() / name).string();
    };
    const std::string here = temporary.path().string() + "/Main";

    // 2,001 absolute spellings and the local ones shrink to three paths. Two of them end in
    // Main/Main.xcodeproj but start in different folders, so both stay.
    auto projects = analyzer.projectPaths(workspaceOf("Mixed.xcworkspace", spellings + local));
    ASSERT_TRUE(projects.ok());
    EXPECT_EQ(projects.value(),
              (std::vector<std::string>{main, here + "/Main.xcodeproj", here + "/O.xcodeproj"}));

    // The local elements are left out here because their projects are not created, and a missing
    // project makes analyze fail. Without merging, the result would hold one module per spelling.
    auto modules = analyzer.analyze(workspaceOf("Many.xcworkspace", spellings), "Main");
    ASSERT_TRUE(modules.ok());
    EXPECT_EQ(hierarchyText(modules.value()), "analyzed Main (AA0000000000000000000001)\n"
                                              "\tMain (6F0000000000000000000002)\n"
                                              "\t\tMain.swift (FF0000000000000000000001)\n");
}

TEST(WorkspaceFile, RefusesBadContents) {
    // Every group is closed again, so this is well-formed XML and only the depth of 20,000 groups
    // is a reason to refuse it.
    std::string nested = "<Workspace>";
    for (int i = 0; i < 20000; ++i)
        nested += "<Group>";
    for (int i = 0; i < 20000; ++i)
        nested += "</Group>";
    nested += "</Workspace>";
    // A null message means that only the failure is checked, not its wording. The binary case
    // gives its length of 4 because it starts with a zero byte; without the length the string
    // would be empty and repeat the first case.
    struct Case {
        const char* name;
        std::string xml;
        const char* message;
    } cases[] = {
        {"empty", "", "the workspace contents are not XML (No document element found at byte 0)"},
        {"not XML", "<Workspace><FileRef", nullptr},
        {"other root", "<Project/>", "the workspace contents have no Workspace element"},
        {"binary", std::string("\0\x01\x02\xff", 4), nullptr},
        {"nested groups", nested, "workspace groups nest too deeply"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto decoded = ordalis::xcode::WorkspaceFile::decode(c.xml);
        ASSERT_FALSE(decoded.ok());
        if (c.message != nullptr) {
            EXPECT_EQ(decoded.error().message, c.message);
        }
    }
}

TEST(WorkspaceFile, LoadsNoExternalEntities) {
    // The text starts right after the opening parenthesis, since an XML declaration must be the
    // very first thing in a document.
    const std::string xml = R"(<?xml version="1.0"?>
<!DOCTYPE Workspace [ <!ENTITY secret SYSTEM "file:///etc/hostname"> ]>
<Workspace><FileRef location = "group:&secret;.xcodeproj"/></Workspace>)";
    auto decoded = ordalis::xcode::WorkspaceFile::decode(xml);
    ASSERT_TRUE(decoded.ok());
    ASSERT_EQ(decoded->elements().size(), 1u);
    // The group: prefix is split off as the kind of location, and the entity reference stays as
    // written instead of being replaced by the file's contents.
    EXPECT_EQ(decoded->elements()[0].location, "&secret;.xcodeproj");
}

} // namespace
