#pragma once

#include "shell/LauncherWindowDelegate.h"

#include <functional>

namespace pelidor {

class AboutWindowPresenter;
class PelidorDocumentController;

/// The launcher's commands over the application's documents and about window. The borrowed
/// objects outlive it; `quit` ends the application.
class LauncherCommands final : public LauncherWindowDelegate {
public:
    LauncherCommands(PelidorDocumentController& documents, AboutWindowPresenter* about,
                     std::function<void()> quit);

    void newDocument() override;
    void openDocument() override;
    void openRecentDocument(const QString& path) override;
    QStringList recentDocuments() const override;
    void showAbout() override;
    void quit() override;

private:
    PelidorDocumentController& m_documents;
    AboutWindowPresenter* m_about;
    std::function<void()> m_quit;
};

} // namespace pelidor
