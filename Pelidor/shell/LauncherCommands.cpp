/*
 * Turns each launcher command into one call on the borrowed document controller, the about
 * presenter or the quit callback, and reports no outcome back to the launcher window.
 */
#include "shell/LauncherCommands.h"

#include "shell/AboutWindowPresenter.h"
#include "shell/PelidorDocumentController.h"
#include "shell/ProjectChooserDialog.h"

namespace pelidor {

LauncherCommands::LauncherCommands(PelidorDocumentController& documents,
                                   AboutWindowPresenter* about, std::function<void()> quit)
    : m_documents(documents)
    , m_about(about)
    , m_quit(std::move(quit)) {}

void LauncherCommands::newDocument() {
    m_documents.presentOpenProjectPanel();
}

void LauncherCommands::openDocument() {
    m_documents.openDocumentFromPanel();
}

void LauncherCommands::openRecentDocument(const QString& path) {
    m_documents.openDocument(path);
}

QStringList LauncherCommands::recentDocuments() const {
    return m_documents.recentDocuments();
}

void LauncherCommands::showAbout() {
    // The presenter is optional: with a null one the command does nothing.
    if (m_about)
        m_about->showAboutWindow();
}

void LauncherCommands::quit() {
    m_quit();
}

} // namespace pelidor
