#pragma once

#include <QMainWindow>

class QMenu;
class QPushButton;
class QToolButton;

namespace pelidor {

class LauncherWindowDelegate;
class Updater;

/// The window the application shows while no document window is open: New, Open, Open Recent,
/// About and Quit as buttons and in its own menu bar (with Check for Updates). Its commands go to
/// the delegate; closing it emits `closed`. Main thread; `delegate` and `updater` outlive it.
class LauncherWindow final : public QMainWindow {
    Q_OBJECT

public:
    LauncherWindow(LauncherWindowDelegate& delegate, Updater& updater, QWidget* parent = nullptr);

    QPushButton& newButton() const { return *m_newButton; }
    QPushButton& openButton() const { return *m_openButton; }
    QToolButton& openRecentButton() const { return *m_openRecentButton; }
    QPushButton& aboutButton() const { return *m_aboutButton; }
    QPushButton& quitButton() const { return *m_quitButton; }
    /// The File menu's Open Recent submenu, refilled whenever the window shows or the File menu
    /// opens.
    QMenu& openRecentMenu() const { return *m_openRecentMenu; }
    /// Refills the recent-documents menu from the delegate.
    void reloadRecentDocuments();

signals:
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenuBar(Updater& updater);
    QWidget* buildCommands();

    LauncherWindowDelegate& m_delegate;
    QPushButton* m_newButton = nullptr;
    QPushButton* m_openButton = nullptr;
    QToolButton* m_openRecentButton = nullptr;
    QPushButton* m_aboutButton = nullptr;
    QPushButton* m_quitButton = nullptr;
    QMenu* m_openRecentMenu = nullptr;
};

} // namespace pelidor
