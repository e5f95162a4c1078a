/*
 * Builds the launcher's menu bar and its column of buttons, both of which pass their commands
 * straight to the delegate. One recent-documents menu serves the File menu and the tool button, so
 * a single refill from the delegate updates both places. The refill runs at construction, at each
 * show and when the File menu opens. Closing is reported by a signal, and what follows from it is
 * left to the receiver.
 */
#include "shell/LauncherWindow.h"

#include "shell/CheckForUpdatesItem.h"
#include "shell/LauncherWindowDelegate.h"

#include "support/Localization.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelidor {

LauncherWindow::LauncherWindow(LauncherWindowDelegate& delegate, Updater& updater, QWidget* parent)
    : QMainWindow(parent)
    , m_delegate(delegate) {
    setWindowTitle(trText("launcher_window_title"));
    // Made before the menu bar and the buttons, since both attach this same menu.
    m_openRecentMenu = new QMenu(trText("launcher_open_recent_button"), this);
    buildMenuBar(updater);
    setCentralWidget(buildCommands());
    resize(460, 400);
    reloadRecentDocuments();
}

void LauncherWindow::buildMenuBar(Updater& updater) {
    QMenu* file = menuBar()->addMenu(trText("launcher_file_menu"));
    // An empty Open Recent is disabled and never opens, so its parent refreshes it.
    connect(file, &QMenu::aboutToShow, this, &LauncherWindow::reloadRecentDocuments);
    file->addAction(trText("launcher_new_button"), QKeySequence::New, this,
                    [this] { m_delegate.newDocument(); });
    file->addAction(trText("launcher_open_button"), QKeySequence::Open, this,
                    [this] { m_delegate.openDocument(); });
    file->addMenu(m_openRecentMenu);
    file->addSeparator();
    file->addAction(trText("launcher_quit_button"), QKeySequence::Quit, this,
                    [this] { m_delegate.quit(); });
    QMenu* help = menuBar()->addMenu(trText("launcher_help_menu"));
    help->addAction(trText("launcher_about_button"), this, [this] { m_delegate.showAbout(); });
    addCheckForUpdatesItem(*help, updater);
}

QWidget* LauncherWindow::buildCommands() {
    auto* commands = new QWidget(this);
    auto* layout = new QVBoxLayout(commands);
    layout->setContentsMargins(48, 32, 48, 32);
    layout->setSpacing(10);
    auto* title = new QLabel(trText("launcher_window_title"), commands);
    QFont titleFont = title->font();
    // Scaled from the style's own font, so a 10 point label font gives a 20 point title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 2);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    auto* subtitle = new QLabel(trText("launcher_subtitle"), commands);
    subtitle->setAlignment(Qt::AlignCenter);
    subtitle->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(subtitle);
    layout->addSpacing(16);

    // Appends to the layout at the call, so the order of the calls below is the order of the
    // buttons on screen.
    const auto addButton = [&](const char* key, auto action) {
        auto* button = new QPushButton(trText(key), commands);
        connect(button, &QPushButton::clicked, this, action);
        layout->addWidget(button);
        return button;
    };
    m_newButton = addButton("launcher_new_button", [this] { m_delegate.newDocument(); });
    m_openButton = addButton("launcher_open_button", [this] { m_delegate.openDocument(); });
    m_openRecentButton = new QToolButton(commands);
    m_openRecentButton->setText(trText("launcher_open_recent_button"));
    m_openRecentButton->setMenu(m_openRecentMenu);
    // A click anywhere on the button opens the menu, as the button has no action of its own.
    m_openRecentButton->setPopupMode(QToolButton::InstantPopup);
    // Lets the tool button grow to the full width of the column, in line with the push buttons.
    m_openRecentButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(m_openRecentButton);
    m_aboutButton = addButton("launcher_about_button", [this] { m_delegate.showAbout(); });
    m_quitButton = addButton("launcher_quit_button", [this] { m_delegate.quit(); });
    // Takes up the spare height, which keeps the commands together at the top when the window
    // grows.
    layout->addStretch();
    return commands;
}

void LauncherWindow::reloadRecentDocuments() {
    // Clearing also deletes the old actions, as the menu owns them, so repeated refills do not
    // pile up entries.
    m_openRecentMenu->clear();
    const QStringList paths = m_delegate.recentDocuments();
    for (const QString& path : paths) {
        // Only the file name is shown. The full path is captured by value for the command and put
        // in the tool tip, which tells two files of the same name in different folders apart.
        QAction* action =
            m_openRecentMenu->addAction(QFileInfo(path).fileName(), this,
                                        [this, path] { m_delegate.openRecentDocument(path); });
        action->setToolTip(path);
    }
    // Menus do not show the tool tips of their actions unless told to.
    m_openRecentMenu->setToolTipsVisible(true);
    m_openRecentMenu->setEnabled(!paths.isEmpty());
    // Null until buildCommands has made the button.
    if (m_openRecentButton)
        m_openRecentButton->setEnabled(!paths.isEmpty());
}

void LauncherWindow::showEvent(QShowEvent* event) {
    reloadRecentDocuments();
    QMainWindow::showEvent(event);
}

void LauncherWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // The base class runs first because it may leave the event refused, and a window that stays
    // open must not report that it closed.
    if (event->isAccepted())
        emit closed();
}

} // namespace pelidor
