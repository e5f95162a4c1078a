/*
 * Runs real document windows over a controlled analysis and checks sheets, the update button, side
 * panels and export. A Window bundles shared services, a document with its queues and clock, and
 * the view controller under test. Showing the window may start a run, but the work waits until
 * settle() is called, so a test can look at the state in between. Counters in the document's
 * factory tell how many runs were made, while recorded warnings and proposed file names tell what
 * the user would have been shown.
 */
#include "shell/ViewController.h"

#include "Pelidor/graph/model/GraphTestNodes.h"
#include "Pelidor/shell/ShellTestSupport.h"
#include "Pelidor/workflow/interaction/RunTestSupport.h"
#include "common/TemporaryFolder.h"
#include "views/sheets/AnalysisErrorViewController.h"
#include "views/sheets/LoadingViewController.h"
#include "support/Localization.h"
#include "views/graph/GraphView.h"
#include "views/style/ColorProviderImpl.h"

#include <QDialog>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QSplitterHandle>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pelidor {
namespace {

using testing::fixtureProject;
using testing::RunDocument;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fixture that does not parse is recorded as a test failure and comes back as null.
std::shared_ptr<AnalysisContent> storedContent() {
    auto content =
        AnalysisContent::fromJsonText(readFile(PELIDOR_FIXTURES_DIR "/graph-small.pelidor"));
    EXPECT_TRUE(content.ok());
    return content.ok() ? std::move(content).value() : nullptr;
}

// Starts from 0, so a graph without nodes has depth 0. The tests expect the colour provider to
// have exactly this many layers.
std::int64_t deepestLevel(const GraphViewModel& graph) {
    std::int64_t deepest = 0;
    for (const auto& node : graph.nodesAsList)
        deepest = std::max<std::int64_t>(deepest, node->hierarchyLevel);
    return deepest;
}

// Drags divider handle `handle` of `splitter` with the mouse so that it lands at `position`.
void drag(QSplitter& splitter, int handle, int position) {
    // With opaque resizing the panels follow the mouse move itself rather than waiting for the
    // release.
    splitter.setOpaqueResize(true);
    QSplitterHandle& grip = *splitter.handle(handle);
    const QPoint grabbed = grip.rect().center();
    const auto send = [&grip](QEvent::Type type, QPoint global, Qt::MouseButton button,
                              Qt::MouseButtons buttons) {
        // The local point is worked out anew for each event, because the grip has moved by the
        // time the release is sent.
        QMouseEvent event(type, QPointF(grip.mapFromGlobal(global)), QPointF(global), button,
                          buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&grip, &event);
    };
    send(QEvent::MouseButtonPress, grip.mapToGlobal(grabbed), Qt::LeftButton, Qt::LeftButton);
    // The grabbed offset is added so that the handle's left edge, not the pointer, ends at
    // `position`. With a grip 5 pixels wide the centre is x = 2, so a drag to 200 puts the pointer
    // at 202.
    const QPoint to = splitter.mapToGlobal(QPoint(position + grabbed.x(), grabbed.y()));
    // Qt reports a move with no causing button but with the left one held, and a release the other
    // way round. The splitter handle ignores moves without a held left button.
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

// A document's window over the test support's run: main-queue work on this thread, global work
// on another.
struct Window {
    // Members are initialised in declaration order, so `document` has taken over the content, and
    // the services exist, before the window is built from both.
    explicit Window(std::shared_ptr<AnalysisContent> content)
        : document(std::move(content))
        , window(document.content, document.service, services.environment(document.mainQueue)) {}
    Window(const std::string& project, const std::string& target)
        : Window(std::make_shared<AnalysisContent>(project, target)) {}

    // The window's environment holds pointers into these services and to the document's queue, so
    // both must outlive it. Being declared last, the window is destroyed first.
    testing::WindowServices services;
    RunDocument document;
    ViewController window;
};

TEST(MainWindow, AStoredGraphStartsNothingAndColoursItsDeepestLevel) {
    Window stored(storedContent());
    ASSERT_TRUE(stored.document.content->graphViewModel);
    EXPECT_EQ(stored.window.colorProvider().layerCount(),
              deepestLevel(*stored.document.content->graphViewModel));
    stored.window.show();
    // Runs whatever was queued, so that the zero counts below mean nothing was started rather than
    // nothing has happened yet.
    stored.document.settle();
    EXPECT_EQ(stored.window.loadingViewController(), nullptr);
    EXPECT_EQ(stored.window.errorViewController(), nullptr);
    EXPECT_EQ(stored.document.factory.made, 0);
    EXPECT_TRUE(stored.document.steps.empty());
    EXPECT_TRUE(stored.window.updateButton().isEnabled());
}

TEST(MainWindow, ANewDocumentShowsTheLoadingSheetUntilTheRunFinishes) {
    Window fresh(fixtureProject("Clean"), "App");
    fresh.window.show();
    EXPECT_EQ(fresh.window.headerViewController().projectTitleLabel().text(),
              QStringLiteral("App"));
    LoadingViewController* sheet = fresh.window.loadingViewController();
    ASSERT_NE(sheet, nullptr) << "at once, before any step";
    EXPECT_FALSE(fresh.window.updateButton().isEnabled());
    EXPECT_EQ(fresh.document.factory.made, 0) << "the run waits for its worker";

    // The user cannot send the sheet of a running analysis away.
    auto* dialog = qobject_cast<QDialog*>(sheet->parentWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isModal() || dialog->windowModality() == Qt::WindowModal);
    // Rejecting is what Escape does and close() is what the window button does. Both must leave
    // the same sheet visible while the run goes on.
    dialog->reject();
    EXPECT_FALSE(dialog->close());
    EXPECT_EQ(fresh.window.loadingViewController(), sheet);
    EXPECT_TRUE(dialog->isVisible());

    // The step is handed straight to the window, without the service, to see that the open sheet
    // takes it up.
    fresh.window.handle(loading_step::Visualizing{});
    ASSERT_TRUE(sheet->viewModel());
    EXPECT_TRUE(std::holds_alternative<loading_step::Visualizing>(sheet->viewModel()->step));

    fresh.document.settle();
    EXPECT_EQ(fresh.window.loadingViewController(), nullptr);
    ASSERT_FALSE(fresh.document.steps.empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // result of 0 means the last step begins with "finished ".
    EXPECT_EQ(fresh.document.steps.back().rfind("finished ", 0), 0u);
    ASSERT_TRUE(fresh.document.content->graphViewModel);
    EXPECT_EQ(fresh.window.colorProvider().layerCount(),
              deepestLevel(*fresh.document.content->graphViewModel));
    EXPECT_TRUE(fresh.window.updateButton().isEnabled());
}

TEST(MainWindow, TheDemoShowsNoSheetAndKeepsUpdateOffUntilItFinishes) {
    auto content = std::make_shared<AnalysisContent>(true);
    content->setProjectPath("path/to/Demo.xcodeproj");
    content->setTargetName("Pelidor - DemoProject");
    Window demo(content);
    demo.window.show();
    EXPECT_EQ(demo.window.loadingViewController(), nullptr);
    EXPECT_FALSE(demo.window.updateButton().isEnabled());
    // The button's click starts nothing while the demo runs.
    demo.window.updateButton().click();
    // Asks directly, past the disabled button. Exactly one demo workflow may have been made once
    // everything has settled.
    demo.window.startAnalysis();
    demo.document.settle();
    EXPECT_EQ(demo.document.factory.madeDemos, 1);
    EXPECT_EQ(demo.window.loadingViewController(), nullptr);
    EXPECT_TRUE(demo.window.updateButton().isEnabled());
    EXPECT_GT(demo.window.colorProvider().layerCount(), 0);
}

TEST(MainWindow, UpdateIsRefusedFromTheRunsStartToItsEnd) {
    Window running(fixtureProject("Clean"), "App");
    running.window.show();
    EXPECT_FALSE(running.window.updateButton().isEnabled());
    // Showing the window has already begun a run, so this second request must be dropped; `made`
    // staying at 1 proves it.
    running.window.startAnalysis();
    // The service refuses too, whoever asks.
    running.document.service->startAnalysis();
    running.document.settle();
    EXPECT_EQ(running.document.factory.made, 1);
    EXPECT_EQ(running.document.recordNames().size(), 6u) << "one run's records";
    EXPECT_TRUE(running.window.updateButton().isEnabled());

    running.window.updateButton().click();
    // The loading sheet must be back as soon as the click returns, before any queued work is run.
    EXPECT_NE(running.window.loadingViewController(), nullptr);
    running.document.settle();
    EXPECT_EQ(running.document.factory.made, 2) << "a finished run may be updated";
}

TEST(MainWindow, AnErrorStepReplacesTheSheetAndContinueGoesOnAtVisualising) {
    Window errors(fixtureProject("Errors"), "App");
    errors.window.show();
    errors.document.settle();
    EXPECT_EQ(errors.window.loadingViewController(), nullptr);
    AnalysisErrorViewController* sheet = errors.window.errorViewController();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->errorViewModel());
    EXPECT_TRUE(sheet->errorViewModel()->continuePossible);
    EXPECT_TRUE(errors.window.updateButton().isEnabled()) << "the run stopped";

    // The click swaps the sheets synchronously: the error sheet is gone and the loading sheet
    // already shows the visualising text before settle() runs the rest.
    sheet->continueButton().click();
    EXPECT_EQ(errors.window.errorViewController(), nullptr);
    LoadingViewController* loading = errors.window.loadingViewController();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->statusTextField().text(), trText("loading_screen_visualizing_text"));
    errors.document.settle();
    EXPECT_EQ(errors.window.loadingViewController(), nullptr);
    EXPECT_TRUE(errors.document.content->graphViewModel);
}

TEST(MainWindow, CancelOrEscapeOnlyDismissesTheErrorSheet) {
    // The unary plus turns each captureless lambda into a plain function pointer. Without it the
    // two entries would have different types and the list's type could not be deduced.
    const auto cancels = {
        +[](AnalysisErrorViewController& sheet) { sheet.cancelButton().click(); },
        +[](AnalysisErrorViewController& sheet) {
            qobject_cast<QDialog*>(sheet.parentWidget())->reject();
        },
    };
    for (const auto cancel : cancels) {
        // Each way of cancelling gets its own window and run, as the sheet is gone after the
        // first.
        Window errors(fixtureProject("Errors"), "App");
        errors.window.show();
        errors.document.settle();
        ASSERT_NE(errors.window.errorViewController(), nullptr);
        cancel(*errors.window.errorViewController());
        // Gives a wrongly continued run the chance to finish, so that the missing graph checked
        // below really means that nothing went on.
        errors.document.settle();
        EXPECT_EQ(errors.window.errorViewController(), nullptr);
        EXPECT_EQ(errors.window.loadingViewController(), nullptr);
        EXPECT_FALSE(errors.document.content->graphViewModel);
    }
}

TEST(MainWindow, AMissingProjectShowsTheFailedSheetAndStartsNothing) {
    // The test environment accepts a path that exists, or one that is a folder once its extension
    // is removed. This project must be neither, or a run would start.
    const std::string moved = fixtureProject("Moved");
    Window missing(moved, "App");
    missing.window.show();
    missing.document.settle();
    EXPECT_EQ(missing.document.factory.made, 0);
    EXPECT_EQ(missing.window.loadingViewController(), nullptr);
    AnalysisErrorViewController* sheet = missing.window.errorViewController();
    ASSERT_NE(sheet, nullptr);
    // The expected texts are built from the same path, so the check covers the path the sheet
    // names without repeating any wording here.
    const AnalysisErrorViewModel expected = AnalysisErrorViewModel::analysisFailed(moved);
    EXPECT_EQ(sheet->titleLabel().text().toStdString(), expected.titleText);
    EXPECT_EQ(sheet->textView().toPlainText().toStdString(), expected.detailText);
    // isHidden() tells whether the button itself was hidden, whereas a visibility check would also
    // depend on its parents being shown.
    EXPECT_TRUE(sheet->continueButton().isHidden());
}

TEST(MainWindow, AnEmptyTargetShowsNoSheetThatWouldNeverClose) {
    Window untargeted(fixtureProject("Clean"), "");
    untargeted.window.show();
    // No workflow is made for an empty target, so no finishing step would ever come to close a
    // loading sheet.
    untargeted.document.settle();
    EXPECT_EQ(untargeted.window.loadingViewController(), nullptr);
    EXPECT_EQ(untargeted.window.errorViewController(), nullptr);
    EXPECT_EQ(untargeted.document.factory.made, 0);
    EXPECT_TRUE(untargeted.window.updateButton().isEnabled());
}

TEST(MainWindow, AWindowGoneDuringARunHearsNothingOfIt) {
    // Services and document sit outside the inner block because the run must be able to go on
    // after the window is destroyed.
    testing::WindowServices services;
    RunDocument document(fixtureProject("Clean"), "App");
    {
        ViewController window(document.content, document.service,
                              services.environment(document.mainQueue));
        window.show();
        // The worker's steps are queued for the main thread while the window goes.
        std::thread worker([&] { document.globalQueue.drain(); });
        // Joining before the block ends fixes the order: the worker has posted its steps, this
        // thread has not yet handled them, and only then does the window go.
        worker.join();
    }
    // Delivers the waiting steps now that the window is destroyed; a callback still bound to it
    // would touch a dead object here.
    document.settle();
    EXPECT_EQ(document.steps.back().rfind("finished ", 0), 0u) << "the run itself went on";
}

TEST(MainWindow, TheHeaderNamesTheTargetOrElseTheProjectFile) {
    struct Case {
        std::string path;
        std::string target;
        QString name;
    };
    // A target wins over the path. Otherwise the file name loses its last extension only, so
    // "my.app.xcworkspace" gives "my.app" and "Plain" stays whole.
    const Case cases[] = {
        {"/p/App.xcodeproj", "Core", QStringLiteral("Core")},
        {"/p/App.xcodeproj", "", QStringLiteral("App")},
        {"/p/my.app.xcworkspace", "", QStringLiteral("my.app")},
        {"/p/Plain", "", QStringLiteral("Plain")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const AnalysisContent content(c.path, c.target);
        EXPECT_EQ(ViewController::projectName(&content), c.name);
    }
    EXPECT_EQ(ViewController::projectName(nullptr), QString());
}

TEST(MainWindow, SidePanelsMoveTheirDividersAndTheHeaderFollowsDrags) {
    Window stored(storedContent());
    stored.window.resize(1200, 800);
    stored.window.show();
    QSplitter& panels = stored.window.panelsSplitView();
    const int width = panels.width();

    stored.window.setInformationPanelVisible(false);
    // Dividers are counted from 0 here, while QSplitter's handles count from a hidden handle 0, so
    // divider 1 is handle 2. With the panel hidden it sits at the right edge, one handle width in.
    EXPECT_EQ(stored.window.dividerPosition(1), width - panels.handleWidth());
    EXPECT_TRUE(panels.widget(2)->isHidden());
    EXPECT_FALSE(stored.window.headerViewController().isSegmentSelected(1));
    stored.window.setInformationPanelVisible(true);
    EXPECT_FALSE(panels.widget(2)->isHidden());
    // `sidePanelWidth` includes the divider, so the panel itself is narrower by the handle's
    // width.
    EXPECT_EQ(panels.sizes()[2], ViewController::sidePanelWidth - panels.handleWidth());
    EXPECT_TRUE(stored.window.headerViewController().isSegmentSelected(1));

    // Within a second of a command the resizing leaves the segments alone.
    drag(panels, 1, 0);
    // The panel really is shut, yet its segment stays selected, since the command above was given
    // less than a second ago on the document's clock.
    EXPECT_EQ(panels.sizes()[0], 0);
    EXPECT_TRUE(stored.window.headerViewController().isSegmentSelected(0));
    // Moves the document's own clock, so the quiet second passes without waiting. The panel still
    // has width 0, and the drags that follow ask for 0, 1 and 0 again.
    stored.document.advance(1.0);
    drag(panels, 1, 0);
    drag(panels, 1, 1);
    drag(panels, 1, 0);
    EXPECT_FALSE(stored.window.headerViewController().isSegmentSelected(0)) << "dragged shut";
    drag(panels, 1, 200);
    EXPECT_TRUE(stored.window.headerViewController().isSegmentSelected(0)) << "dragged open";
    // Handle 2 is the information panel's divider.
    drag(panels, 2, panels.width());
    // Shutting the information panel clears its own segment and leaves the other panel's selected.
    EXPECT_FALSE(stored.window.headerViewController().isSegmentSelected(1));
    EXPECT_TRUE(stored.window.headerViewController().isSegmentSelected(0));
}

TEST(MainWindow, ExportWritesTheCroppedJpegOrSaysWhyNot) {
    testing::TemporaryFolder folder;
    Window stored(storedContent());
    stored.window.show();
    stored.document.settle();

    // Cancelled: nothing written, nothing said.
    stored.window.exportGraph();
    ASSERT_EQ(stored.services.proposedExportNames.size(), 1u);
    EXPECT_EQ(stored.services.proposedExportNames[0], QStringLiteral("DependencyGraph.jpg"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    const QString file = QString::fromStdString((folder.path() / "graph.jpg").string());
    stored.services.exportFile = file;
    stored.window.exportGraph();
    QImageReader reader(file);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage image = reader.read();
    // A separate view draws the same graph with the window's colours to get the expected size.
    // Pixels are not compared, because JPEG is lossy.
    GraphView drawing;
    drawing.setColorProvider(&stored.window.colorProvider());
    const auto expected =
        drawing.makeImage(*stored.document.content->graphViewModel, EdgeDrawMode::all());
    ASSERT_TRUE(expected.ok());
    EXPECT_EQ(image.size(), expected.value().image.size()) << "the graph cropped to its nodes";
    EXPECT_TRUE(stored.services.warnings.shown.empty());

    // A folder the program may not write to (the tests may run as root, whom permissions do
    // not stop): a file where the folder should be.
    const std::filesystem::path notAFolder = folder.addFile("notes.txt", "x");
    // The path runs through a regular file, so it cannot be opened whoever runs the tests. The
    // warning has to name it, and the file in the way must keep its content.
    stored.services.exportFile = QString::fromStdString((notAFolder / "graph.jpg").string());
    stored.window.exportGraph();
    ASSERT_EQ(stored.services.warnings.shown.size(), 1u);
    EXPECT_TRUE(stored.services.warnings.shown[0].contains(stored.services.exportFile));
    EXPECT_EQ(readFile(notAFolder.string()), "x");
}

TEST(MainWindow, AnExportTooLargeForOneImageSaysItsScale) {
    testing::TemporaryFolder folder;
    // Two entities 40,000 points apart: wider than the largest image.
    auto content = std::make_shared<AnalysisContent>("/p/App.xcodeproj", "App");
    auto left = testing::makeNode("App/Left", NodeType::entity, 0);
    auto right = testing::makeNode("App/Right", NodeType::entity, 0);
    // Only the horizontal distance is stretched, so the width is the side that has to be scaled
    // down to the limit.
    right->xPosition = 40000.0;
    content->graphViewModel = GraphViewModel({left, right}, {});
    Window wide(content);
    wide.window.show();
    wide.document.settle();
    wide.services.exportFile = QString::fromStdString((folder.path() / "wide.jpg").string());
    wide.window.exportGraph();
    const QImage image(wide.services.exportFile);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(image.width(), maximumExportSide);
    // The image is still written in this case, so the single warning is about its scale and not a
    // failed export.
    ASSERT_EQ(wide.services.warnings.shown.size(), 1u);
    EXPECT_TRUE(wide.services.warnings.shown[0].contains(wide.services.exportFile));
    // Looks for a percent sign after a space: "50 %" would match, "50%" would not.
    EXPECT_TRUE(wide.services.warnings.shown[0].contains(QStringLiteral(" %")))
        << wide.services.warnings.shown[0].toStdString();
}

} // namespace
} // namespace pelidor
