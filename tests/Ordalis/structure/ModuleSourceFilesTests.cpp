/*
 * Checks which paths moduleSourceFiles returns for small module trees built by hand against one
 * fixture project. The trees differ only in the module's name and in whether they hold a file
 * node, and these two things decide between the target's compiled files and a folder listing.
 */
#include <ordalis/structure/ModuleSourceFiles.h>

#include <ordalis/model/Module.h>
#include <ordalis/structure/XcodeProjectAnalyzer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ordalis::Node;

const std::string synced = PELIDOR_FIXTURES_DIR "/xcode/Synced";

// The group is called "App" whatever the module's name, so the module "Widget" matches no target
// but still has a folder to list.
std::shared_ptr<Node> appModule(const std::string& name, bool withFile) {
    ordalis::NodeList files;
    if (withFile)
        files.push_back(Node::sourceFile("AppMain.swift", ""));
    return Node::module(name, ordalis::Module::ModuleType::analyzed(), "",
                        {Node::group("App", "", std::move(files))});
}

// A module with file nodes analyses what its target compiles, not everything below its group's
// folder (Legacy.swift is left out of the target, Info.plist is no source); without file nodes,
// or without a target to ask, the folder is listed.
TEST(ModuleSourceFiles, FileNodesGiveTheCompiledFilesAndFoldersTheRest) {
    const std::vector<std::string> compiled{"App/AppMain.swift", "App/ContentView.swift",
                                            "App/Models/Item.swift"};
    const std::vector<std::string> listed{"App/.Hidden.swift",
                                          "App/AppMain.swift",
                                          "App/Assets.xcassets",
                                          "App/Assets.xcassets/Contents.json",
                                          "App/ContentView.swift",
                                          "App/Info.plist",
                                          "App/Models",
                                          "App/Models/Item.swift",
                                          "App/Models/Legacy.swift"};
    // The first tree holds only AppMain.swift, yet three files are expected: file nodes switch to
    // the target's list and are not themselves the answer.
    struct Case {
        const char* name;
        std::shared_ptr<Node> module;
        std::vector<std::string> expected;
    } cases[] = {
        {"file nodes", appModule("App", true), compiled},
        {"no file nodes", appModule("App", false), listed},
        {"no such target", appModule("Widget", true), listed},
    };
    const ordalis::XcodeProjectAnalyzer reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto files = ordalis::moduleSourceFiles(*c.module, synced + "/App.xcodeproj", reader);
        ASSERT_TRUE(files.ok());
        std::vector<std::string> relative;
        for (const auto& file : files.value())
            relative.push_back(file.lexically_relative(synced).string());
        // A folder listing has no fixed order among siblings, so it is sorted to match the
        // expected list, which must be kept in byte order (".Hidden.swift" before
        // "AppMain.swift"). The compiled files are compared in the order they are returned.
        if (c.expected != compiled)
            std::sort(relative.begin(), relative.end());
        EXPECT_EQ(relative, c.expected);
    }
}

} // namespace
