/*
 * Drives the launcher window, its presenter and the termination-signal handling, and checks what
 * comes out. Buttons and menu items are fired against a delegate that turns commands into strings,
 * which the tests compare in order. The presenter tests hand plain widgets over as document
 * windows, then watch the launcher's visibility and a recorded quit status. The signal test raises
 * real signals in the test process and turns the event loop by hand until the callback arrives.
 */
#include "shell/LauncherPresenter.h"
#include "shell/LauncherWindow.h"
#include "shell/LauncherWindowDelegate.h"
#include "shell/TerminationSignals.h"
#include "shell/UpdaterImpl.h"

#include "support/Localization.h"

#include "Pelidor/shell/MenuTestSupport.h"
#include "Pelidor/shell/ShellTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include <signal.h>

namespace pelidor {
namespace {

// Commands are appended to one list in the order they arrive, so a comparison with `calls` checks
// count, order and argument together. `recent` is what the window gets when it asks for the
// documents; changing it has no effect on a window by itself.
class RecordingDelegate final : public LauncherWindowDelegate {
public:
    void newDocument() override { calls.push_back("new"); }
    void openDocument() override { calls.push_back("open"); }
    void openRecentDocument(const QString& path) override {
        calls.push_back("recent " + path.toStdString());
    }
    QStringList recentDocuments() const override { return recent; }
    void showAbout() override { calls.push_back("about"); }
    void quit() override { calls.push_back("quit"); }

    std::vector<std::string> calls;
    QStringList recent;
};

using testing::menuItem;

TEST(LauncherWindow, EveryCommandGoesToTheDelegateFromItsButtonAndItsMenu) {
    RecordingDelegate delegate;
    UpdaterImpl updater;
    LauncherWindow window(delegate, updater);
    struct Case {
        QPushButton& button;
        const char* menuItem;
        std::string call;
    };
    const Case cases[] = {
        {window.newButton(), "launcher_new_button", "new"},
        {window.openButton(), "launcher_open_button", "open"},
        {window.aboutButton(), "launcher_about_button", "about"},
        {window.quitButton(), "launcher_quit_button", "quit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        // Emptied per case, so that the comparison below sees just this command's two calls: one
        // from the button, then one from the menu item.
        delegate.calls.clear();
        c.button.click();
        QAction* item = menuItem(*window.menuBar(), trText(c.menuItem));
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_EQ(delegate.calls, (std::vector<std::string>{c.call, c.call}));
    }
}

TEST(LauncherWindow, OpenRecentListsTheDelegatesDocumentsAndIsDisabledWithoutAny) {
    RecordingDelegate delegate;
    UpdaterImpl updater;
    LauncherWindow window(delegate, updater);
    EXPECT_FALSE(window.openRecentButton().isEnabled());
    EXPECT_FALSE(window.openRecentMenu().isEnabled());

    delegate.recent = {QStringLiteral("/work/B.pelidor"), QStringLiteral("/work/A.pelidor")};
    // The window does not watch the delegate's list, so the new paths need this reload before the
    // button and menu are looked at.
    window.reloadRecentDocuments();
    EXPECT_TRUE(window.openRecentButton().isEnabled());
    const QList<QAction*> items = window.openRecentMenu().actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QStringLiteral("B.pelidor"));
    EXPECT_EQ(items[0]->toolTip(), QStringLiteral("/work/B.pelidor"));
    // The item's text is only a file name, so triggering the second one shows that the full path
    // travels with it: "A.pelidor" must arrive as "/work/A.pelidor".
    items[1]->trigger();
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"recent /work/A.pelidor"}));
}

TEST(LauncherWindow, CheckForUpdatesIsDisabledAndSaysWhy) {
    RecordingDelegate delegate;
    UpdaterImpl updater;
    LauncherWindow window(delegate, updater);
    testing::expectCheckForUpdatesDisabled(*window.menuBar());
    EXPECT_FALSE(updater.canCheckForUpdates());
}

// A launcher and its presenter over a recorded quit.
struct Launch {
    // Declared first, hence destroyed last: its destructor checks the Qt messages, including those
    // printed while the launcher and presenter are torn down.
    const testing::PlatformNotices notices;
    RecordingDelegate delegate;
    UpdaterImpl updater;
    LauncherWindow launcher{delegate, updater};
    std::optional<int> quitStatus;
    // The callback captures `this`, so a Launch must stay where it was built. `quitStatus` comes
    // earlier in the struct and therefore exists for the presenter's whole life.
    LauncherPresenter presenter{launcher, [this](int status) { quitStatus = status; }};

    // The window is registered before it is shown, so the presenter knows of it by the time it
    // becomes visible. The caller owns it and decides whether it ends by closing or by deletion.
    std::unique_ptr<QWidget> openDocumentWindow() {
        auto window = std::make_unique<QWidget>();
        presenter.addDocumentWindow(*window);
        window->show();
        return window;
    }
};

TEST(LauncherPresenter, TheLauncherShowsWhileNoDocumentWindowIsOpen) {
    Launch launch;
    launch.presenter.showLauncherIfNoDocument();
    EXPECT_TRUE(launch.launcher.isVisible()) << "a launch that opens nothing";

    auto first = launch.openDocumentWindow();
    auto second = launch.openDocumentWindow();
    EXPECT_FALSE(launch.launcher.isVisible());
    EXPECT_EQ(launch.presenter.openDocumentWindowCount(), 2u);
    // A minimized window still counts as open until it is closed; the launcher must stay hidden
    // because of `second`, not because of this one.
    first->showMinimized();
    first->close();
    EXPECT_FALSE(launch.launcher.isVisible()) << "another document window is still open";
    // Deletion is the other way for a window to go. The event loop gets a turn before the launcher
    // is looked at.
    second.reset(); // a window deleted on close
    QCoreApplication::processEvents();
    EXPECT_TRUE(launch.launcher.isVisible()) << "the last document window has closed";
    EXPECT_EQ(launch.presenter.openDocumentWindowCount(), 0u);
    EXPECT_FALSE(launch.quitStatus);

    launch.launcher.close();
    // An empty optional never equals 0, so this checks both that the quit callback ran and that
    // its status was 0.
    EXPECT_EQ(launch.quitStatus, 0) << "closing the launcher with no document quits";
}

TEST(LauncherPresenter, ClosingTheLauncherWhileADocumentIsOpenDoesNotQuit) {
    Launch launch;
    auto window = launch.openDocumentWindow();
    launch.presenter.showLauncherIfNoDocument();
    EXPECT_FALSE(launch.launcher.isVisible()) << "a launch that opened a document";
    launch.launcher.show();
    launch.launcher.close();
    EXPECT_FALSE(launch.quitStatus);
    window->close();
    EXPECT_TRUE(launch.launcher.isVisible());
}

TEST(LauncherPresenter, QuitClosesEveryWindowWithoutShowingTheLauncher) {
    Launch launch;
    auto window = launch.openDocumentWindow();
    launch.presenter.quit();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(launch.launcher.isVisible());
    EXPECT_EQ(launch.quitStatus, 0);
}

TEST(TerminationSignals, ARequestToEndReachesTheEventLoopOnceAsANormalQuit) {
    // Passing a null new action makes sigaction report the current disposition without changing
    // it.
    const auto handler = [](int signal) {
        struct sigaction action {};
        ::sigaction(signal, nullptr, &action);
        return action.sa_handler;
    };
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        // Lives outside the inner block because the callback holds a reference to it.
        int terminations = 0;
        {
            TerminationSignals handlers([&terminations] { ++terminations; });
            ASSERT_TRUE(handlers.isActive());
            TerminationSignals second([] {});
            EXPECT_FALSE(second.isActive()) << "one at a time";
            // raise() returns only after the handler has run on this thread, so a count of 0 on
            // the next line proves that the callback was put off.
            ASSERT_EQ(::raise(signal), 0);
            EXPECT_EQ(terminations, 0) << "not inside the handler";
            // Stops at the first callback; the limit of 100 passes turns a lost signal into a
            // failed check instead of a hang.
            for (int pass = 0; pass < 100 && terminations == 0; ++pass)
                QCoreApplication::processEvents();
            EXPECT_EQ(terminations, 1);
            EXPECT_EQ(handler(signal), SIG_DFL) << "a second request ends the process at once";
        }
        // SIGTERM is looked at on each round, so the SIGINT and SIGHUP rounds also show that a
        // handler whose signal never came is removed with the object.
        EXPECT_EQ(handler(SIGTERM), SIG_DFL) << "the default handling is back";
    }
}

} // namespace
} // namespace pelidor
