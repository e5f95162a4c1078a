/*
 * Runs the whole application object through its launches: a bad command line, an empty launch, a
 * launch after a crash, and one with a document. Launch supplies temporary settings and data paths
 * and records alerts and the exit status, so nothing blocks or ends the test process. Work that
 * the application leaves to the event loop becomes visible after processEvents(), which is why
 * several tests look both before and after that call.
 */
#include "shell/PelidorApplication.h"

#include "shell/CrashDetection.h"
#include "shell/LauncherWindow.h"
#include "shell/PelidorDocumentController.h"
#include "shell/ProjectChooserDialog.h"
#include "shell/ViewController.h"
#include "support/BuildInfo.h"
#include "views/style/Appearance.h"
#include "workflow/analysis/CrashLocationStore.h"
#include "support/Localization.h"

#include "Pelidor/shell/MenuTestSupport.h"
#include "Pelidor/shell/ShellTestSupport.h"
#include "common/TemporaryFolder.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStyle>

#include <gtest/gtest.h>

#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace pelidor {
namespace {

// Qt allows one application object per process, so the tests share the existing one. It is
// dereferenced unchecked and must have been created before a test runs.
QApplication& application() {
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

// An application over files of its own in a temporary folder, with its crash dialogs and its
// exit recorded.
struct Launch {
    // The callbacks capture this, so a Launch must stay in place and outlive the application given
    // its options. The tests declare it first, which makes it the last to be destroyed.
    PelidorApplication::Options options() {
        PelidorApplication::Options made;
        made.settingsFile = QString::fromStdString((folder.path() / "p.conf").string());
        made.dataFolder = dataFolder();
        made.runCrashAlert = [this](const CrashReporter::Alert& alert) {
            alerts.push_back(alert);
            return false;
        };
        // Stores the status instead of quitting, so the test can go on after the application has
        // asked to end.
        made.quit = [this](int status) { quitStatus = status; };
        return made;
    }
    QString dataFolder() const { return QString::fromStdString((folder.path() / "data").string()); }

    testing::TemporaryFolder folder;
    std::vector<CrashReporter::Alert> alerts;
    // Empty until the application asks to quit, which keeps "not yet" apart from a status of 0.
    std::optional<int> quitStatus;
};

using testing::expectCheckForUpdatesDisabled;

TEST(PelidorApplication, ABadCommandLineEndsAtOnceWithTwo) {
    Launch launch;
    PelidorApplication pelidor(application(), launch.options());
    // start() yields an exit status when the launch is over, and no value when the application
    // should keep running.
    EXPECT_EQ(pelidor.start(command::Invalid{QStringLiteral("unexpected argument")}), 2);
}

TEST(PelidorApplication, ALaunchThatOpensNothingShowsTheDarkLauncherAlone) {
    const testing::PlatformNotices notices;
    Launch launch;
    const QString marker = launch.dataFolder() + QStringLiteral("/running-0.lock");
    {
        // The inner block ends the application's life before the marker is looked for again; the
        // destructor is the normal exit meant below.
        PelidorApplication pelidor(application(), launch.options());
        EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Pelidor"));
        EXPECT_EQ(QCoreApplication::applicationVersion(), BuildInfo::version());
        EXPECT_EQ(pelidor.start(command::None{}), std::nullopt);
        EXPECT_EQ(trText("menu_file"), QStringLiteral("File")) << "the texts came first";
        EXPECT_EQ(pelidor.settings().fileName(), launch.options().settingsFile);
        EXPECT_TRUE(pelidor.launcher().isVisible());
        EXPECT_EQ(pelidor.documentController().openProjectPanel(), nullptr);
        EXPECT_TRUE(pelidor.documentController().windows().empty()) << "no untitled document";
        EXPECT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
        EXPECT_TRUE(isDarkMode(pelidor.launcher())) << "whatever the desktop's theme";
        expectCheckForUpdatesDisabled(*pelidor.launcher().menuBar());
        EXPECT_TRUE(pelidor.crashDetection().isActive());
        EXPECT_TRUE(QFileInfo::exists(marker));
        // A crash alert would come from the event loop, so the empty list proves something only
        // after events have been processed.
        QCoreApplication::processEvents();
        EXPECT_TRUE(launch.alerts.empty()) << "a first launch is no crash";
    }
    EXPECT_FALSE(QFileInfo::exists(marker)) << "a normal exit removes the marker";
}

TEST(PelidorApplication, ACrashOfThePreviousRunShowsTheDialogOnceTheEventLoopRuns) {
    const testing::PlatformNotices notices;
    testing::useTranslations();
    Launch launch;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child plays the previous run: it starts crash detection on the same data folder and
    // stores a location there. _exit() runs no destructors, so the detection object never gets to
    // clean up.
    if (child == 0) {
        std::ostringstream ignored;
        auto crashed = CrashDetection::start(launch.dataFolder(), ignored);
        crashed->store().setLocation(crashed->store().reserveSlots(1),
                                     ordalis::Location("A.swift", 12));
        ::_exit(0); // holding the marker, as a crash would
    }
    int status = 0;
    // Waiting makes sure the child has written its data and ended before the next launch looks at
    // the folder.
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    PelidorApplication pelidor(application(), launch.options());
    pelidor.start(command::None{});
    EXPECT_TRUE(launch.alerts.empty()) << "not before the event loop runs";
    QCoreApplication::processEvents();
    ASSERT_EQ(launch.alerts.size(), 1u);
    EXPECT_EQ(launch.alerts.front().text, trText("crash_dialog_analysis_error_text",
                                                 QStringLiteral("A.swift"), QStringLiteral("12")));
    // A second round of events shows that the alert is not raised again.
    QCoreApplication::processEvents();
    EXPECT_EQ(launch.alerts.size(), 1u);
}

TEST(PelidorApplication, ClosingTheLastDocumentWindowShowsTheLauncherAndClosingItQuits) {
    const testing::PlatformNotices notices;
    Launch launch;
    PelidorApplication pelidor(application(), launch.options());
    pelidor.start(command::OpenDocument{QStringLiteral(PELIDOR_FIXTURES_DIR) +
                                        QStringLiteral("/graph-small.pelidor")});
    const auto windows = pelidor.documentController().windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_FALSE(pelidor.launcher().isVisible()) << "the command line opened a document";
    expectCheckForUpdatesDisabled(*windows.front()->menuBar());

    // Closing the window is followed by a round of events before the launcher is expected.
    // Quitting takes a second step, closing the launcher, and gives status 0.
    windows.front()->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(pelidor.documentController().windows().empty());
    EXPECT_TRUE(pelidor.launcher().isVisible());
    EXPECT_FALSE(launch.quitStatus);
    pelidor.launcher().close();
    EXPECT_EQ(launch.quitStatus, 0);
}

TEST(PelidorApplication, ItsSettingsFileIsNamedByOrganisationAndApplication) {
    const testing::PlatformNotices notices;
    testing::TemporaryFolder folder;
    // The crash marker and store go to the data folder: a temporary one too.
    const char* variables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME"};
    // An optional per variable keeps "unset" apart from "set but empty", so the loop at the end
    // can restore either state.
    std::vector<std::optional<QByteArray>> before;
    for (const char* variable : variables) {
        before.push_back(qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable))
                                                             : std::nullopt);
        qputenv(variable, QByteArray::fromStdString(folder.path().string()));
    }
    {
        // No options are passed, so the application works out its own paths, which the variables
        // set above lead into the temporary folder.
        PelidorApplication pelidor(application());
        EXPECT_EQ(pelidor.start(command::None{}), std::nullopt);
        EXPECT_EQ(pelidor.settings().fileName(),
                  QString::fromStdString((folder.path() / "Pelidor" / "Pelidor.conf").string()));
        EXPECT_FALSE(pelidor.crashDetection().previousRunCrashed());
    }
    // The checks above are EXPECTs, which do not leave the test on failure, so the environment is
    // restored for later tests even then.
    for (std::size_t i = 0; i < before.size(); ++i)
        before[i] ? qputenv(variables[i], *before[i]) : qunsetenv(variables[i]);
}

} // namespace
} // namespace pelidor
