#pragma once

#include "workflow/document/AnalysisDocument.h"
#include "workflow/open/OpenProjectPanelDelegate.h"

#include <ordalis/support/Subject.h>

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSettings;
class QWidget;

namespace pelidor {

class AboutWindowPresenter;
class AppFactory;
class OpenProjectPanel;
class ProjectChooserDialog;
class Updater;
class ViewController;

/// The application's documents: turns New into the project chooser and a confirmed choice into
/// a new document with its window, opens stored documents and the demo, and carries the
/// document commands of every window (Open, Open Recent, Save, Save As, Revert, Close, Undo,
/// Redo, Export). Owned by a `std::shared_ptr`: the chooser holds it weakly. Main thread only.
class PelidorDocumentController final
    : public OpenProjectPanelDelegate,
      public std::enable_shared_from_this<PelidorDocumentController> {
public:
    /// What closing a document with unsaved content may do.
    enum class UnsavedAnswer { save, discard, cancel };

    /// The borrowed objects outlive the controller; the functions are the platform's dialogs
    /// (replaced in tests).
    struct Environment {
        AnalysisDocument::Environment documents;
        AppFactory* appFactory = nullptr;
        /// Holds the recent documents ("documents/recent").
        QSettings* settings = nullptr;
        /// Nullable: no About command.
        AboutWindowPresenter* about = nullptr;
        /// The document to open; empty when cancelled.
        std::function<QString(QWidget* parent)> chooseDocumentToOpen;
        /// Where to save, starting from `proposedName`; empty when cancelled.
        std::function<QString(QWidget* parent, const QString& proposedName)> chooseDocumentToSave;
        /// Whether to save a document that has content but no file before it closes.
        std::function<UnsavedAnswer(QWidget* parent, const QString& documentName)> askToSave;
        /// Tells the user something went wrong; does not wait.
        std::function<void(QWidget* parent, const QString& title, const QString& text)> warn;
        /// Where the project chooser starts.
        QString chooserFolder;
        /// Nullable: Check for Updates in the Help menu asks it.
        Updater* updater = nullptr;
        /// Told of every document window as it is made, before it shows.
        std::function<void(ViewController& window)> windowMade;
        /// Quit; by default every window is closed.
        std::function<void()> quit;
    };

    /// The most documents Open Recent lists.
    static constexpr int maximumRecentDocuments = 10;
    static constexpr const char* recentDocumentsKey = "documents/recent";

    static std::shared_ptr<PelidorDocumentController> make(Environment environment);
    ~PelidorDocumentController() override;
    PelidorDocumentController(const PelidorDocumentController&) = delete;
    PelidorDocumentController& operator=(const PelidorDocumentController&) = delete;

    /// New: the project chooser with its target pop-up, modeless; OK opens the chosen target.
    void presentOpenProjectPanel(QWidget* parent = nullptr);
    /// The chooser while it is open.
    ProjectChooserDialog* openProjectPanel() const;
    /// A selection with a path and a target opens a new document for it; otherwise nothing.
    void projectSelected(const ProjectSelection& selection) override;
    /// A new document for a project and target, with its window shown.
    ViewController* openProject(const std::string& projectPath, const std::string& targetName);
    /// The demo document ("path/to/Demo.xcodeproj", "Pelidor - DemoProject"), its window shown.
    ViewController* openDemoProject();
    /// The stored document at `path`, or its window when it is open already. A file that does
    /// not open is told under "document_open_failed_title" and gives null.
    ViewController* openDocument(const QString& path, QWidget* parent = nullptr);
    /// Open: asks for a document and opens it.
    void openDocumentFromPanel(QWidget* parent = nullptr);

    /// The documents recently opened or saved, latest first, those that still exist.
    QStringList recentDocuments() const;
    void clearRecentDocuments();

    // The commands of one window.
    /// In place when the document has a file, else `saveAs`.
    void save(ViewController& window);
    void saveAs(ViewController& window);
    /// Back to what the file holds: the window is rebuilt over the read content.
    void revert(ViewController& window);
    /// Closes the window, first asking to save a document with content but no file. False
    /// when it stays open (cancelled, or waiting for its save).
    bool close(ViewController& window);
    void undo(ViewController& window);
    void redo(ViewController& window);

    /// The open windows, in opening order.
    std::vector<ViewController*> windows() const;
    AnalysisDocument* document(const ViewController& window) const;

private:
    struct OpenDocument;
    explicit PelidorDocumentController(Environment environment);

    ViewController* show(std::unique_ptr<AnalysisDocument> document, QWidget* near = nullptr);
    /// A new window over the document's current factory, with the commands and close handler.
    ViewController* makeWindow(OpenDocument& entry);
    void installCommands(ViewController& window);
    void rebuildWindow(OpenDocument& entry);
    bool shouldClose(OpenDocument& entry);
    void forget(ViewController* window);
    OpenDocument* entryOf(const ViewController& window) const;
    void noteRecentDocument(const QString& path);
    void saveTo(OpenDocument& entry, const QString& path, std::function<void()> afterwards);
    static QString documentName(const AnalysisDocument& document);

    Environment m_environment;
    std::vector<std::unique_ptr<OpenDocument>> m_documents;
    std::vector<std::unique_ptr<OpenProjectPanel>> m_openPanels;
    QPointer<ProjectChooserDialog> m_openPanel;
};

} // namespace pelidor
