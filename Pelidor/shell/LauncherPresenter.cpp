/*
 * Tracks the open document windows and derives from their number whether the launcher shows or the
 * application ends. A window leaves the list when it is hidden by the program or destroyed, and
 * both routes meet in documentWindowsChanged, which shows the launcher once the list is empty.
 * While quit closes all windows, a flag holds back both the launcher and the launcher's own quit,
 * so the outcome is decided once, afterwards.
 */
#include "shell/LauncherPresenter.h"

#include "shell/LauncherWindow.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace pelidor {

LauncherPresenter::LauncherPresenter(LauncherWindow& launcher, std::function<void(int)> quit)
    : m_launcher(launcher)
    , m_quit(std::move(quit)) {
    connect(&m_launcher, &LauncherWindow::closed, this, &LauncherPresenter::launcherClosed);
}

void LauncherPresenter::addDocumentWindow(QWidget& window) {
    m_documentWindows.emplace_back(&window);
    window.installEventFilter(this);
    // Queued, so a window deleted without a hide event is dealt with after its destruction, when
    // its QPointer is null and can be pruned.
    connect(&window, &QObject::destroyed, this, &LauncherPresenter::documentWindowsChanged,
            Qt::QueuedConnection);
    m_launcher.hide();
}

std::size_t LauncherPresenter::openDocumentWindowCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_documentWindows.begin(), m_documentWindows.end(),
                      [](const QPointer<QWidget>& window) { return !window.isNull(); }));
}

void LauncherPresenter::showLauncherIfNoDocument() {
    if (openDocumentWindowCount() == 0 && !m_quitting)
        m_launcher.show();
}

void LauncherPresenter::quit() {
    // Without the flag, the last document's hide would show the launcher again in the middle of
    // closing everything.
    m_quitting = true;
    QApplication::closeAllWindows();
    m_quitting = false;
    if (openDocumentWindowCount() == 0)
        m_quit(0);
    else
        showLauncherIfNoDocument();
}

bool LauncherPresenter::eventFilter(QObject* watched, QEvent* event) {
    // Closing hides a window (and perhaps deletes it later); minimising is a spontaneous hide.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
        // The window stops counting at this hide, although the object may live until a later
        // deletion.
        watched->removeEventFilter(this);
        std::erase(m_documentWindows, QPointer<QWidget>(qobject_cast<QWidget*>(watched)));
        documentWindowsChanged();
    }
    return QObject::eventFilter(watched, event);
}

void LauncherPresenter::documentWindowsChanged() {
    std::erase_if(m_documentWindows, [](const QPointer<QWidget>& window) { return !window; });
    showLauncherIfNoDocument();
}

void LauncherPresenter::launcherClosed() {
    if (openDocumentWindowCount() == 0 && !m_quitting)
        m_quit(0);
}

} // namespace pelidor
