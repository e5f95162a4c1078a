#pragma once

#include <QString>
#include <QStringList>

namespace pelidor {

/// What the launcher window's commands do; each does nothing unless overridden.
class LauncherWindowDelegate {
public:
    virtual ~LauncherWindowDelegate() = default;
    /// New: choose a project and a target for a new document.
    virtual void newDocument() {}
    /// Open: choose a stored document.
    virtual void openDocument() {}
    /// One of `recentDocuments()` chosen.
    virtual void openRecentDocument(const QString& path) { (void)path; }
    /// The documents opened lately, most recent first.
    virtual QStringList recentDocuments() const { return {}; }
    virtual void showAbout() {}
    /// Quit: ends the application.
    virtual void quit() {}
};

} // namespace pelidor
