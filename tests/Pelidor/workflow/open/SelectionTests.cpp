/*
 * Checks how choosing a project becomes a sorted list of targets with one preselected, and how the
 * open panel hands that selection on. The selection tests drive the service over a stub that maps
 * project paths to targets, and read the published value after the calls. The panel tests replace
 * the dialog with a recorder and then play the dialog's part, reaching the panel through the
 * delegate it registered. The selection lives in the service given to the panel, so highlighting a
 * path, picking a target and confirming all act on one shared value.
 */
#include "workflow/open/OpenProjectPanel.h"
#include "workflow/open/SelectionServiceImpl.h"

#include "Pelidor/workflow/analysis/StubAnalysisService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelidor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using testing::StubAnalysisService;

// Keys are the paths under which the service is expected to look a project up, so a project chosen
// by a relative path needs its absolute form here.
SelectionServiceImpl makeService(std::map<std::string, std::vector<std::string>> targets) {
    return SelectionServiceImpl(std::make_unique<StubAnalysisService>(std::move(targets)));
}

// The wanted name is the last path component up to its first dot, and the index counts in the
// sorted options, not in the order the analysis gave. "/p/Core.xcodeproj" yields "Core", which is
// entry 1 of {"App", "Core"}. If no target has that name, the first option is taken. There is no
// index at all when there are no options or when the path yields no name, as with "/" or "/p/...".
TEST(SelectionService, StartsEmptyAndChoosesTheTargetNamedLikeTheProject) {
    const std::vector<std::string> appTargets = {"AppTests", "App", "Zeta"};
    struct Case {
        const char* name;
        std::string path;
        std::vector<std::string> targets;
        std::vector<std::string> expectedOptions;
        // Index 0 can mean a match or the fallback to the first option, while nullopt means that
        // nothing is selected.
        std::optional<std::size_t> expectedIndex;
    } cases[] = {
        {"project named like a target", "/p/App.xcodeproj", appTargets,
         {"App", "AppTests", "Zeta"}, 0},
        {"trailing slash of a folder", "/p/App.xcodeproj/", appTargets,
         {"App", "AppTests", "Zeta"}, 0},
        {"workspace without such a target", "/p/Suite.xcworkspace", {"Zeta", "Core"},
         {"Core", "Zeta"}, 0},
        {"several dots: the text before the first", "/p/a.b.c", {"b", "a", "a.b"},
         {"a", "a.b", "b"}, 0},
        {"name found past the first", "/p/Core.xcodeproj", {"App", "Core"}, {"App", "Core"}, 1},
        {"upper case sorts before lower case", "/p/x.xcodeproj", {"b", "B", "a", "A"},
         {"A", "B", "a", "b"}, 0},
        {"no targets", "/p/App.xcodeproj", {}, {}, std::nullopt},
        {"unreadable project", "/p/Gone.xcodeproj", {}, {}, std::nullopt},
        {"a path without a name", "/", {"App"}, {"App"}, std::nullopt},
        {"a name of dots only", "/p/...", {"App"}, {"App"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stub is keyed by the case's path exactly as written. For "/p/App.xcodeproj/" the
        // trailing slash therefore has to survive until the lookup, and it also stays in the
        // published path checked below.
        SelectionServiceImpl service = makeService({{c.path, c.targets}});
        EXPECT_EQ(service.projectSelection().value(), ProjectSelection{});

        std::vector<ProjectSelection> heard;
        // Subscribing before the project is selected makes the count below meaningful: one entry
        // for the starting value and one for the change. Publishing the list and the index in two
        // separate updates would give three.
        auto subscription =
            service.projectSelection().sink([&](const ProjectSelection& s) { heard.push_back(s); });
        service.selectProject(c.path);

        // Stops the test on a mismatch, because calling back() on an empty vector would be
        // undefined.
        ASSERT_EQ(heard.size(), 2u) << "the current value, then the new one";
        const ProjectSelection& selection = heard.back();
        EXPECT_EQ(selection.targetOptions, c.expectedOptions);
        EXPECT_EQ(selection.selectedTargetOptionIndex, c.expectedIndex);
        EXPECT_EQ(selection.projectPath, c.path);
        EXPECT_EQ(service.projectSelection().value(), selection);
    }
}

// The chooser may hand over a path relative to the working folder; the readers build every folder
// from the project's path, so it is made absolute where it is chosen.
TEST(SelectionService, ARelativeProjectPathIsPublishedAbsolute) {
    // Prefixing the working folder alone would leave "rel/./App.xcodeproj" at the end, so this
    // comparison also requires the "./" to be removed. The stub knows only this form, and finding
    // the target "App" below shows that the lookup uses the cleaned path too.
    const std::string absolute = (std::filesystem::current_path() / "rel/App.xcodeproj").string();
    SelectionServiceImpl service = makeService({{absolute, {"App"}}});
    service.selectProject("rel/./App.xcodeproj");
    EXPECT_EQ(service.projectSelection().value().projectPath, absolute);
    EXPECT_EQ(service.projectSelection().value().targetOptions, std::vector<std::string>{"App"});
}

// The cases share one service and run in order. "Unknown" follows "AppTests", so a title that
// isn't found has to clear index 1 instead of keeping it, and the last case shows that a valid
// pick works again after that. "app" finds nothing because titles are compared with their case.
TEST(SelectionService, PickingATargetKeepsTheListAndPath) {
    SelectionServiceImpl service = makeService({{"/p/App.xcodeproj", {"Zeta", "App", "AppTests"}}});
    service.selectProject("/p/App.xcodeproj");
    struct Case {
        const char* title;
        std::optional<std::size_t> expectedIndex;
    } cases[] = {{"Zeta", 2}, {"AppTests", 1}, {"Unknown", std::nullopt}, {"app", std::nullopt},
                 {"App", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        service.selectTarget(c.title);
        const ProjectSelection& selection = service.projectSelection().value();
        EXPECT_THAT(selection.targetOptions, ElementsAre("App", "AppTests", "Zeta"));
        EXPECT_EQ(selection.selectedTargetOptionIndex, c.expectedIndex);
        EXPECT_EQ(selection.projectPath, "/p/App.xcodeproj");
        // The name is expected to follow the index: with index 2 it is "Zeta", and without an
        // index there is no name.
        EXPECT_EQ(selection.selectedTargetName(),
                  c.expectedIndex ? std::optional<std::string>(c.title) : std::nullopt);
    }
}

// Without a project there are no options to search, so the pick leaves the selection equal to a
// default one.
TEST(SelectionService, PickingATargetBeforeAnyProjectPublishesTheStartingSelection) {
    SelectionServiceImpl service = makeService({});
    service.selectTarget("App");
    EXPECT_EQ(service.projectSelection().value(), ProjectSelection{});
}

/// The dialog as the panel sets it up.
struct RecordingPanel final : OpenPanel {
    // Keeps every call instead of the last one, so that a test can tell that the dialog was
    // configured exactly once.
    void configure(const OpenPanelConfiguration& c) override { configurations.push_back(c); }
    void setAccessory(SelectionService& service) override { accessory = &service; }
    void setDelegate(OpenPanelDelegate* d) override { delegate = d; }

    std::vector<OpenPanelConfiguration> configurations;
    // Neither pointer owns its object, and both stay null until the panel has called the matching
    // setter.
    SelectionService* accessory = nullptr;
    OpenPanelDelegate* delegate = nullptr;
};

struct RecordingDelegate final : OpenProjectPanelDelegate {
    void projectSelected(const ProjectSelection& selection) override {
        received.push_back(selection);
    }
    std::vector<ProjectSelection> received;
};

/// A panel over a project "App" with three targets and one without any.
struct PanelFixture {
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    // Points into the dialog that was handed to the panel, so it must not be used after the panel
    // is destroyed.
    RecordingPanel* dialog = nullptr;
    std::unique_ptr<OpenProjectPanel> panel;

    PanelFixture() {
        auto recording = std::make_unique<RecordingPanel>();
        // Taken before the move below, which leaves the local pointer null but keeps the object at
        // the same address.
        dialog = recording.get();
        panel = std::make_unique<OpenProjectPanel>(
            delegate,
            std::make_unique<SelectionServiceImpl>(std::make_unique<StubAnalysisService>(
                std::map<std::string, std::vector<std::string>>{
                    {"/p/App.xcodeproj", {"Zeta", "App", "AppTests"}},
                    {"/p/Empty.xcodeproj", {}}})),
            std::move(recording));
    }
};

TEST(OpenProjectPanel, ConfiguresTheDialogForOneProjectFileWithTheTargetPopUp) {
    PanelFixture f;
    ASSERT_EQ(f.dialog->configurations.size(), 1u);
    const OpenPanelConfiguration& c = f.dialog->configurations[0];
    EXPECT_EQ(c.message, "selection_project_file_dialog_title");
    EXPECT_EQ(c.prompt, "selection_project_prompt_button_title");
    EXPECT_FALSE(c.allowsMultipleSelection);
    // Projects are folders on disk, yet choosing directories stays off: the panel's entryKind
    // reports project folders as choosable entries.
    EXPECT_FALSE(c.canChooseDirectories);
    EXPECT_FALSE(c.canCreateDirectories);
    EXPECT_TRUE(c.canChooseFiles);
    EXPECT_TRUE(c.showsResizeIndicator);
    EXPECT_THAT(c.allowedFileTypes, ElementsAre("xcodeproj", "xcworkspace"));
    EXPECT_TRUE(c.accessoryViewDisclosed);
    // The pop-up works on the panel's own service, so a target picked there is part of the
    // selection handed over on confirmation.
    EXPECT_EQ(f.dialog->accessory, &f.panel->service());
    EXPECT_EQ(f.dialog->delegate, f.panel.get());
}

// Only the last extension counts, it must match in case, and a name must stand before it.
// "App.xcodeproj.bak" and ".xcodeproj" are therefore ordinary entries. The directory flag matters
// just for those: a folder can be entered and a file is unavailable.
TEST(OpenProjectPanel, ChoosesProjectFoldersAsFilesAndEntersOtherFolders) {
    PanelFixture f;
    struct Case {
        const char* path;
        bool isDirectory;
        OpenPanelEntryKind expected;
    } cases[] = {
        {"/p/App.xcodeproj", true, OpenPanelEntryKind::choosable},
        {"/p/App.xcodeproj/", true, OpenPanelEntryKind::choosable},
        {"/p/Suite.xcworkspace", true, OpenPanelEntryKind::choosable},
        {"/p/App.xcodeproj", false, OpenPanelEntryKind::choosable},
        {"/p/Sources", true, OpenPanelEntryKind::enterable},
        {"/p/.xcodeproj", true, OpenPanelEntryKind::enterable},
        {"/p/xcodeproj", true, OpenPanelEntryKind::enterable},
        {"/p/App.XCODEPROJ", true, OpenPanelEntryKind::enterable},
        {"/p/App.xcodeproj.bak", true, OpenPanelEntryKind::enterable},
        {"/p/Appxcodeproj", true, OpenPanelEntryKind::enterable},
        {"/p/main.swift", false, OpenPanelEntryKind::unavailable},
        {"/p/App.pelidor", false, OpenPanelEntryKind::unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(f.panel->entryKind(c.path, c.isDirectory), c.expected);
    }
}

TEST(OpenProjectPanel, HandsTheCurrentSelectionOverOnlyWhenConfirmed) {
    const ProjectSelection app{{"App", "AppTests", "Zeta"}, 0, "/p/App.xcodeproj"};
    const ProjectSelection appTests{{"App", "AppTests", "Zeta"}, 1, "/p/App.xcodeproj"};
    const ProjectSelection empty{{}, std::nullopt, "/p/Empty.xcodeproj"};
    struct Case {
        const char* name;
        // A nullopt entry stands for a change after which nothing is highlighted; it must leave
        // the previous project selected.
        std::vector<std::optional<std::string>> highlighted;
        std::optional<std::string> pickedTarget;
        OpenPanelResponse response;
        bool delegateGone;
        std::vector<ProjectSelection> expected;
    } cases[] = {
        {"ok", {"/p/App.xcodeproj"}, std::nullopt, OpenPanelResponse::ok, false, {app}},
        {"ok with a picked target", {"/p/App.xcodeproj"}, "AppTests", OpenPanelResponse::ok,
         false, {appTests}},
        {"nothing highlighted keeps the last project", {"/p/App.xcodeproj", std::nullopt},
         std::nullopt, OpenPanelResponse::ok, false, {app}},
        {"a project without targets", {"/p/App.xcodeproj", "/p/Empty.xcodeproj"}, std::nullopt,
         OpenPanelResponse::ok, false, {empty}},
        {"ok before any project", {}, std::nullopt, OpenPanelResponse::ok, false,
         {ProjectSelection{}}},
        {"cancel", {"/p/App.xcodeproj"}, std::nullopt, OpenPanelResponse::cancel, false, {}},
        {"delegate gone", {"/p/App.xcodeproj"}, std::nullopt, OpenPanelResponse::ok, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelFixture f;
        // A weak pointer lets the test look at the delegate later without keeping it alive, which
        // the "delegate gone" case depends on.
        std::weak_ptr<RecordingDelegate> observed = f.delegate;
        std::vector<ProjectSelection> received;
        // The order matters: highlighting a project preselects a target by name again, so a target
        // picked earlier would be lost.
        for (const auto& path : c.highlighted)
            f.dialog->delegate->panelSelectionDidChange(path);
        if (c.pickedTarget)
            f.panel->service().selectTarget(*c.pickedTarget);
        if (c.delegateGone)
            f.delegate.reset();
        f.panel->handlePanelResponse(c.response);
        // In the "delegate gone" case the lock has to fail, leaving the list empty. If the panel
        // shared ownership, the delegate would still exist here and would have received the
        // selection.
        if (const auto delegate = observed.lock())
            received = delegate->received;
        EXPECT_EQ(received, c.expected);
    }
}

} // namespace
} // namespace pelidor
