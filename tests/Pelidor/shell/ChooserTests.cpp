/*
 * Drives the project chooser without a user: the tests highlight, activate or reject entries in
 * the real dialog, then hand its result to the panel, which passes a selection on to a recording
 * controller. Chooser wires these parts together and finish() plays the moment the dialog closes.
 * The last test feeds selections straight into the accessory view and reads its dropdown.
 */
#include "shell/AppFactory.h"
#include "shell/ProjectChooserDialog.h"
#include "shell/SelectionViewController.h"

#include "common/TemporaryFolder.h"
#include "workflow/analysis/InMemoryCrashLocationStore.h"
#include "workflow/open/OpenProjectPanel.h"
#include "workflow/open/SelectionServiceImpl.h"

#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

namespace pelidor {
namespace {

class RecordingController final : public OpenProjectPanelDelegate {
public:
    void projectSelected(const ProjectSelection& selection) override {
        selections.push_back(selection);
    }
    std::vector<ProjectSelection> selections;
};

// The chooser as the document controller sets it up: the panel logic over the real dialog.
struct Chooser {
    // The panel takes ownership of the dialog, so a plain pointer is kept before the move. It is
    // valid as long as the panel lives.
    explicit Chooser(const QString& folder) {
        auto made = std::make_unique<ProjectChooserDialog>(nullptr, folder);
        dialog = made.get();
        panel = std::make_unique<OpenProjectPanel>(
            controller, std::make_unique<SelectionServiceImpl>(factory.makeAnalysisService()),
            std::move(made));
    }
    // The tests call this themselves after setting the dialog's result; the panel's decision to
    // inform the controller or not is made here.
    void finish() {
        panel->handlePanelResponse(ProjectChooserDialog::responseOf(dialog->result()));
    }

    InMemoryCrashLocationStore crashes;
    // Built from the crash store, so it must stay declared after it: members are initialised in
    // the order of their declaration.
    AppFactory factory{crashes};
    std::shared_ptr<RecordingController> controller = std::make_shared<RecordingController>();
    ProjectChooserDialog* dialog = nullptr;
    std::unique_ptr<OpenProjectPanel> panel;
};

TEST(ProjectChooser, EntriesAreChosenEnteredOrIgnoredAsThePanelSays) {
    testing::TemporaryFolder folder;
    std::filesystem::create_directories(folder.path() / "App.xcodeproj");
    std::filesystem::create_directories(folder.path() / "Sub");
    folder.addFile("notes.txt");
    const QString root = QString::fromStdString(folder.path().string());
    Chooser chooser(root);
    ProjectChooserDialog& dialog = *chooser.dialog;
    EXPECT_NE(dialog.accessory(), nullptr);

    dialog.activate(root + "/notes.txt");
    // Rejected is also the result of a dialog that has not been answered, so this shows that the
    // text file was not accepted.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.currentFolder(), root);

    dialog.activate(root + "/Sub");
    EXPECT_EQ(dialog.currentFolder(), root + "/Sub") << "a plain folder is entered";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);

    dialog.activate(root + "/App.xcodeproj");
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "a project folder is chosen, not entered";
    EXPECT_EQ(dialog.chosenPath(), root + "/App.xcodeproj");
    chooser.finish();
    ASSERT_EQ(chooser.controller->selections.size(), 1u);
    EXPECT_FALSE(chooser.controller->selections[0].selectedTargetOptionIndex) << "no targets";
}

TEST(ProjectChooser, TheSecondTargetAndOkReachTheController) {
    const QString notes = QStringLiteral(PELIDOR_FIXTURES_DIR "/xcode/Notes");
    Chooser chooser(notes);
    ProjectChooserDialog& dialog = *chooser.dialog;
    dialog.highlight(notes + "/Notes.xcodeproj");
    QComboBox& targets = dialog.accessory()->targetDropdown();
    ASSERT_GE(targets.count(), 2);
    const QString second = targets.itemText(1);
    // QComboBox emits activated() when a user picks an entry, not when code sets the index, so the
    // signal is emitted by hand.
    targets.activated(1);
    dialog.activate(notes + "/Notes.xcodeproj");
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The activation highlighted the project again, which chooses its default target.
    targets.setCurrentIndex(1);
    targets.activated(1);
    chooser.finish();
    ASSERT_EQ(chooser.controller->selections.size(), 1u);
    EXPECT_EQ(chooser.controller->selections[0].selectedTargetName(), second.toStdString());
}

TEST(ProjectChooser, CancelHandsNothingOn) {
    Chooser chooser(QStringLiteral(PELIDOR_FIXTURES_DIR "/xcode/Notes"));
    chooser.dialog->highlight(QStringLiteral(PELIDOR_FIXTURES_DIR "/xcode/Notes/Notes.xcodeproj"));
    // The highlighted project would be a complete choice; the rejected result alone must keep it
    // from the controller.
    chooser.dialog->reject();
    chooser.finish();
    EXPECT_TRUE(chooser.controller->selections.empty());
}

TEST(SelectionViewController, FollowsTheSelection) {
    InMemoryCrashLocationStore crashes;
    AppFactory factory(crashes);
    SelectionServiceImpl service(factory.makeAnalysisService());
    SelectionViewController view(service);
    EXPECT_EQ(view.targetDropdown().count(), 0);
    // Three targets with index 2, counted from zero, so "C" is expected. The later update has no
    // index, and the dropdown falls back to the first entry, "A".
    ProjectSelection selection{{"A", "B", "C"}, 2, "/p/X.xcodeproj"};
    view.update(selection);
    EXPECT_EQ(view.targetDropdown().count(), 3);
    EXPECT_EQ(view.targetDropdown().currentText(), QStringLiteral("C"));
    view.update(ProjectSelection{{"A", "B"}, std::nullopt, "/p/X.xcodeproj"});
    EXPECT_EQ(view.targetDropdown().currentText(), QStringLiteral("A"));
}

} // namespace
} // namespace pelidor
