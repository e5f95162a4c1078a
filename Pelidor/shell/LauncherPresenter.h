#pragma once

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <vector>

class QWidget;

namespace pelidor {

class LauncherWindow;

/// Keeps the application in sight: there is no dock or global menu bar to reach it by, so the
/// launcher shows whenever no document window is open, hides while one is, and closing it when
/// none is quits with status 0. Main thread; `launcher` outlives the presenter.
class LauncherPresenter final : public QObject {
    Q_OBJECT

public:
    /// `quit` ends the event loop with an exit status.
    LauncherPresenter(LauncherWindow& launcher, std::function<void(int)> quit);

    /// Watches `window`, a document window that opens now: the launcher hides, and shows again
    /// once the last such window has closed.
    void addDocumentWindow(QWidget& window);
    /// The watched document windows that have not closed.
    std::size_t openDocumentWindowCount() const;
    /// Shows the launcher when no document window is open (at launch, when the command line
    /// opened nothing).
    void showLauncherIfNoDocument();
    /// Quit: closes every window and ends with status 0, unless a document window stays open
    /// (its user kept it).
    void quit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void documentWindowsChanged();
    void launcherClosed();

    LauncherWindow& m_launcher;
    std::function<void(int)> m_quit;
    std::vector<QPointer<QWidget>> m_documentWindows;
    bool m_quitting = false;
};

} // namespace pelidor
