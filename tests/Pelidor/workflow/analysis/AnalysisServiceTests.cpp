/*
 * Checks how the service picks a reader, resolves modules to folders and treats packages.
 * `ProbeReader` stands in for the real readers and writes each request into a list owned by the
 * test, so a test can compare the requests and their order; group look-ups still reach a real
 * project reader unless told to fail. Tests on reader choice call the service directly, while the
 * others build a small structure by hand and pass it to `analyze`, with package sources written to
 * a temporary folder.
 */
#include "Pelidor/graph/convert/HierarchyTestSupport.h"
#include "Pelidor/workflow/analysis/AnalysisServiceTestSupport.h"
#include "common/TemporaryFolder.h"

#include <ordalis/model/Group.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <set>

using namespace pelidor;
using namespace pelidor::testing;
namespace fs = std::filesystem;
using ordalis::Module;

namespace {

// A reader that answers for its extension and notes what it was asked. Look-ups of the names in
// `failing` fail as an unreadable project would; the others go to the project reader.
class ProbeReader final : public ordalis::StructureAnalyzer {
public:
    // `calls` is kept by reference and has to outlive the reader, while the failing names are
    // moved in. The reference is also what lets the const methods below append to the list.
    ProbeReader(std::string extension, std::vector<std::string>& calls,
                std::set<std::string> failing = {})
        : m_extension(std::move(extension))
        , m_calls(calls)
        , m_failing(std::move(failing)) {}

    std::string supportedFileExtension() const override { return m_extension; }
    ordalis::StructureResult<std::vector<std::string>>
    targets(const std::string& path) const override {
        m_calls.push_back(m_extension + " targets " + path);
        return std::vector<std::string>{"App"};
    }
    ordalis::StructureResult<std::optional<std::string>>
    pathToGroup(const std::string& name, const std::string& projectPath) const override {
        // Noted before the failure is decided, so a look-up that fails still appears in the list
        // of calls.
        m_calls.push_back(m_extension + " pathToGroup " + name);
        if (m_failing.contains(name))
            return ordalis::StructureFailure(
                ordalis::StructureAnalyzerError::projectFileNotReadable(projectPath));
        return m_reader.pathToGroup(name, projectPath);
    }
    ordalis::StructureResult<std::optional<std::vector<std::string>>>
    compiledSources(const std::string& name, const std::string& projectPath) const override {
        m_calls.push_back(m_extension + " compiledSources " + name);
        return m_reader.compiledSources(name, projectPath);
    }
    ordalis::StructureResult<ordalis::NodeList>
    analyze(const std::string& path, const std::string& targetName) const override {
        m_calls.push_back(m_extension + " analyze " + path + " " + targetName);
        // One module without children, whatever the path, so a structure of size 1 shows that this
        // reader answered.
        return ordalis::NodeList{module(targetName, {})};
    }

private:
    std::string m_extension;
    std::vector<std::string>& m_calls;
    std::set<std::string> m_failing;
    ordalis::XcodeProjectAnalyzer m_reader;
};

std::vector<std::unique_ptr<ordalis::StructureAnalyzer>>
probeReaders(std::vector<std::string>& calls, std::set<std::string> failing = {}) {
    std::vector<std::unique_ptr<ordalis::StructureAnalyzer>> readers;
    // The failing names go to the project reader alone. Both readers write into the same list,
    // where the extension at the start of each entry tells them apart.
    readers.push_back(std::make_unique<ProbeReader>("xcodeproj", calls, std::move(failing)));
    readers.push_back(std::make_unique<ProbeReader>("xcworkspace", calls));
    return readers;
}

// Builds a module node marked as an external framework that lives in a folder, which is how the
// service tells a package from a module of the project.
std::shared_ptr<ordalis::Node> package(std::string name, std::string folder) {
    return module(std::move(name), {},
                  Module::ModuleType::externalFramework(std::move(folder),
                                                        Module::ExternalFrameworkType::directory));
}

// Initialised after `xcodeFixtures`, whose definition comes earlier in this translation unit
// through the support header.
const std::string notesProject = xcodeFixtures + "/Notes/Notes.xcodeproj";

} // namespace

TEST(AnalysisService, ChoosesTheReaderByTheExactExtension) {
    std::vector<std::string> calls;
    InMemoryCrashLocationStore store;
    AnalysisServiceImpl service(probeReaders(calls), swiftAnalyzers(), store);
    // The types come in the order in which the readers were passed.
    EXPECT_EQ(service.allowedFileTypes(), (std::vector<std::string>{"xcodeproj", "xcworkspace"}));

    const struct Case {
        const char* path;
        // The table pins that a trailing slash is accepted, while another letter case, a missing
        // extension and an empty path choose no reader.
        const char* reader; ///< null: none
    } cases[] = {
        {"/p/App.xcodeproj/", "xcodeproj"},
        {"/p/App.xcworkspace", "xcworkspace"},
        {"/p/App.XCODEPROJ", nullptr},
        {"/p/App", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The readers live as long as the service and keep appending to this list, so each case
        // has to start with it empty.
        calls.clear();
        const auto targets = service.targets(c.path);
        const auto structure = service.projectStructure(c.path, "App");
        ASSERT_TRUE(structure.ok());
        if (c.reader) {
            EXPECT_EQ(targets, std::vector<std::string>{"App"});
            EXPECT_EQ(structure.value().size(), 1u);
            // The reader gets the path exactly as given: "/p/App.xcodeproj/" keeps its slash in
            // both entries.
            EXPECT_EQ(calls, (std::vector<std::string>{std::string(c.reader) + " targets " + c.path,
                                                       std::string(c.reader) + " analyze " +
                                                           c.path + " App"}));
        } else {
            // Without a reader the structure is an empty success and not an error, and neither
            // reader is asked.
            EXPECT_TRUE(targets.empty());
            EXPECT_TRUE(structure.value().empty());
            EXPECT_TRUE(calls.empty());
        }
    }
}

TEST(AnalysisService, AnUnreadableProjectReachesTheCallerUnchanged) {
    InMemoryCrashLocationStore store;
    AnalysisServiceImpl service(standardReaders(), swiftAnalyzers(), store);
    // The paths cover a missing project, a project that exists but cannot be parsed, and a missing
    // workspace.
    for (const std::string& path :
         {std::string("/nowhere/App.xcodeproj"), xcodeFixtures + "/Hostile/Truncated.xcodeproj",
          std::string("/nowhere/App.xcworkspace")}) {
        SCOPED_TRACE(path);
        // `targets` has no way to report an error, so a failure shows as an empty list; the reason
        // comes from `projectStructure`.
        EXPECT_TRUE(service.targets(path).empty());
        const auto structure = service.projectStructure(path, "App");
        ASSERT_FALSE(structure.ok());
        EXPECT_EQ(std::get<ordalis::StructureAnalyzerError>(structure.error()),
                  ordalis::StructureAnalyzerError::projectFileNotReadable(path));
    }
}

TEST(AnalysisService, AFailingLookUpSkipsThatModuleOnly) {
    std::vector<std::string> calls;
    // A names one group twice, B has a group whose look-up fails before a second one, and C has no
    // groups, so its own name is looked up.
    const ordalis::NodeList structure = {
        module("A", {group("Mac", {}), group("Mac", {})}),
        module("B", {group("Shared", {}), group("Tools", {})}),
        module("C", {}),
    };
    // B ends at Shared: Tools is not looked up and B adds one error, not two. A is unaffected and
    // still gives its file, and C's failure follows B's in the order of the structure.
    const auto run = analyze(structure, notesProject, 2, probeReaders(calls, {"Shared", "C"}));
    EXPECT_EQ(run.announced, std::vector<std::string>{"Notes/Mac/MacApp.swift"});
    EXPECT_EQ(run.result.codeAnalysisErrors.size(), 2u);
    const auto message = "project file not readable: " + notesProject;
    EXPECT_EQ(std::get<ModuleFolderError>(run.result.codeAnalysisErrors.at(0)),
              (ModuleFolderError{"B", message}));
    EXPECT_EQ(std::get<ModuleFolderError>(run.result.codeAnalysisErrors.at(1)),
              (ModuleFolderError{"C", message}));
    // Each group once, in order; the module's own name only when no group gave a folder.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"xcodeproj pathToGroup Mac", "xcodeproj pathToGroup Shared",
                                        "xcodeproj pathToGroup C"}));
}

TEST(AnalysisService, PackagesGiveTheirPublicNamesAfterTheProjectFiles) {
    // Open has three public declarations and a hidden one, Closed has Swift code but nothing
    // public, and Docs has no Swift file. Missing, named in the structure below, has no folder at
    // all.
    TemporaryFolder folder;
    folder.addFile("Open/Sources/Open.swift", "public struct Open {}\nstruct Hidden {}\n");
    folder.addFile("Open/Sources/More.swift", "public class More {}\npublic protocol Open {}\n");
    folder.addFile("Closed/Closed.swift", "struct Closed {}\n");
    folder.addFile("Docs/README.md", "# Docs\n");
    const ordalis::NodeList structure = {
        package("Open", folder.path().string() + "/Open"),
        module("Notes", {group("Mac", {})}),
        package("Closed", folder.path().string() + "/Closed"),
        package("Docs", folder.path().string() + "/Docs"),
        package("Missing", folder.path().string() + "/Missing"),
    };
    const auto run = analyze(structure, notesProject, 3);
    // One file from Mac, two from Open and one from Closed make four; Docs and Missing announce
    // nothing. The check must stop the test, as the lines below index into the list.
    ASSERT_EQ(run.announced.size(), 4u);
    // The module is second in the structure, yet its file is announced before those of the package
    // listed ahead of it.
    EXPECT_EQ(run.announced[0], "Notes/Mac/MacApp.swift");
    // Entries 1 and 2 are compared as a set, so the order of files within one package is left
    // open, while Closed must come after both.
    EXPECT_EQ(std::set<std::string>(run.announced.begin() + 1, run.announced.begin() + 3),
              (std::set<std::string>{folder.path().string() + "/Open/Sources/Open.swift",
                                     folder.path().string() + "/Open/Sources/More.swift"}));
    EXPECT_EQ(run.announced[3], folder.path().string() + "/Closed/Closed.swift");

    // Closed is kept with an empty list because it had a Swift file to read, whereas Docs and
    // Missing have no entry.
    ASSERT_EQ(run.result.externalFrameworks.size(), 2u);
    EXPECT_TRUE(run.result.externalFrameworks.at("Closed").empty());
    auto open = run.result.externalFrameworks.at("Open");
    // Sorted because the order of the names is not part of the check. Open stays in twice, once
    // for the struct and once for the protocol in the other file: duplicates are not merged.
    std::sort(open.begin(), open.end());
    EXPECT_EQ(open, (std::vector<std::string>{"More", "Open", "Open"}));
    // Package declarations are not entities of the project.
    for (const auto& entity : run.result.codeEntities)
        EXPECT_NE(entity->name(), "Hidden");
}

TEST(AnalysisService, OnlyPackagesGiveNoEntitiesAndNoErrors) {
    TemporaryFolder folder;
    // The second declaration has no name. In a package it must yield neither an error nor a public
    // name, so Kit is the whole outcome.
    folder.addFile("Kit/Kit.swift", "public struct Kit {}\nclass : Base {}\n");
    const auto run = analyze({package("Kit", folder.path().string() + "/Kit")}, notesProject, 1);
    EXPECT_TRUE(run.result.codeEntities.empty());
    EXPECT_TRUE(run.result.codeAnalysisErrors.empty());
    EXPECT_EQ(run.result.externalFrameworks.at("Kit"), std::vector<std::string>{"Kit"});
}

TEST(AnalysisService, TwoFilesDeclaringOneTypeGiveOneEntity) {
    const auto run =
        analyze({module("Notes", {group("Mac", {}), group("Shared", {})})}, notesProject, 2);
    // Counts the matches instead of looking for the first, so a second entity called Note would
    // fail the test.
    const auto notes = std::count_if(run.result.codeEntities.begin(), run.result.codeEntities.end(),
                                     [](const auto& entity) { return entity->name() == "Note"; });
    EXPECT_EQ(notes, 1);
}
