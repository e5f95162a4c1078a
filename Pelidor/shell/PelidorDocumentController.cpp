/*
 * Owns the open documents, pairs each with its window and carries out the File and Edit commands
 * on them. New and Open both end in show, which stores an entry, subscribes to the document's
 * events and makes the window with its menus. Closing runs through a handler on the window that
 * may ask to save first; an accepted close takes the entry out of the list and leaves its deletion
 * to the main queue. Dialogs, saves and menu actions can finish late, so their callbacks check
 * that the controller or window still exists.
 */
#include "shell/PelidorDocumentController.h"

#include "shell/AboutWindowPresenter.h"
#include "shell/AppFactory.h"
#include "shell/ProjectChooserDialog.h"
#include "shell/CheckForUpdatesItem.h"
#include "shell/ViewController.h"
#include "shell/WarningMessage.h"
#include "support/Localization.h"
#include "workflow/open/OpenProjectPanel.h"
#include "workflow/open/SelectionServiceImpl.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>

#include <algorithm>
#include <cassert>

namespace pelidor {

// One document with its current window. Entries live on the heap behind unique_ptr, so callbacks
// can keep a reference to one while the vector around it grows or shrinks. The window is a
// QPointer because Qt may delete it first. The subscriptions are declared after the document and
// are therefore destroyed before it.
struct PelidorDocumentController::OpenDocument {
    std::unique_ptr<AnalysisDocument> document;
    QPointer<ViewController> window;
    ordalis::Subscription contentReplaced;
    ordalis::Subscription autosaveFailed;
    /// A save started by Close: the window closes once it is written.
    bool closingAfterSave = false;
};

namespace {

// Built from pointer and length, so the constant does not need a terminating zero.
QString documentExtension() {
    return QString::fromLatin1(AnalysisDocument::fileExtension.data(),
                               static_cast<qsizetype>(AnalysisDocument::fileExtension.size()));
}

// The extension follows the asterisk directly: with an extension of .abc and the label Documents
// the result is Documents (*.abc).
QString filterText() {
    return trText("document_panel_filter") + QStringLiteral(" (*") + documentExtension() +
           QLatin1Char(')');
}

} // namespace

// The only way an instance should be made: panels, save completions and menus use weak_from_this,
// which needs an object owned by a shared_ptr.
std::shared_ptr<PelidorDocumentController>
PelidorDocumentController::make(Environment environment) {
    return std::shared_ptr<PelidorDocumentController>(
        new PelidorDocumentController(std::move(environment)));
}

// Each interaction with the user is a replaceable function. Those the environment leaves empty get
// the Qt dialogs below, so the rest of the class can call them without a check.
PelidorDocumentController::PelidorDocumentController(Environment environment)
    : m_environment(std::move(environment)) {
    assert(m_environment.appFactory && m_environment.settings);
    if (!m_environment.chooseDocumentToOpen) {
        // An empty string means that the user cancelled, and callers of both file choosers rely on
        // that.
        m_environment.chooseDocumentToOpen = [](QWidget* owner) {
            return QFileDialog::getOpenFileName(owner, trText("document_open_panel_title"),
                                                QString(), filterText());
        };
    }
    if (!m_environment.chooseDocumentToSave) {
        m_environment.chooseDocumentToSave = [](QWidget* owner, const QString& proposed) {
            return QFileDialog::getSaveFileName(owner, trText("document_save_panel_title"),
                                                proposed, filterText());
        };
    }
    if (!m_environment.askToSave) {
        m_environment.askToSave = [](QWidget* owner, const QString& name) {
            const auto answer = QMessageBox::question(
                owner, trText("document_unsaved_title"), trText("document_unsaved_text", name),
                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
            // Everything except Save and Discard counts as cancel, so dismissing the box with
            // Escape keeps the document open.
            return answer == QMessageBox::Save      ? UnsavedAnswer::save
                   : answer == QMessageBox::Discard ? UnsavedAnswer::discard
                                                    : UnsavedAnswer::cancel;
        };
    }
    if (!m_environment.warn)
        m_environment.warn = showWarningMessage;
}

// Deleting a window directly sends it no close event, so nobody is asked to save here. A window
// that is already gone reads as null, and deleting null does nothing.
PelidorDocumentController::~PelidorDocumentController() {
    // Windows first: their services go before the documents' contents.
    for (auto& entry : m_documents)
        delete entry->window.data();
}

// New.

void PelidorDocumentController::presentOpenProjectPanel(QWidget* parent) {
    auto dialog = std::make_unique<ProjectChooserDialog>(parent, m_environment.chooserFolder);
    // Plain pointers to the dialog and the panel are kept because ownership moves on: the dialog
    // goes into the panel, and the panel into m_openPanels.
    ProjectChooserDialog* shown = dialog.get();
    // The panel gets a weak reference to the controller, so an open panel does not keep the
    // controller alive.
    auto panel = std::make_unique<OpenProjectPanel>(
        weak_from_this(),
        std::make_unique<SelectionServiceImpl>(m_environment.appFactory->makeAnalysisService()),
        std::move(dialog));
    OpenProjectPanel* handler = panel.get();
    m_openPanels.push_back(std::move(panel));
    m_openPanel = shown;
    // The dialog is also the context object, which ends the connection with it. The controller is
    // locked for the length of the call, so it cannot vanish while the panel handles the answer.
    QObject::connect(
        shown, &QDialog::finished, shown, [self = weak_from_this(), handler](int result) {
            const auto controller = self.lock();
            if (!controller)
                return;
            handler->handlePanelResponse(ProjectChooserDialog::responseOf(result));
            // The panel owns the dialog whose signal this is: it goes later.
            controller->m_environment.documents.mainQueue->async([self, handler] {
                // The captured panel pointer is only compared by address here and not followed, so
                // it does no harm if the panel has gone already.
                if (const auto later = self.lock())
                    std::erase_if(later->m_openPanels,
                                  [handler](const auto& open) { return open.get() == handler; });
            });
        });
    // Returns at once with the dialog showing, which is why the panel is stored in a member and
    // the answer arrives through the signal.
    shown->open();
}

ProjectChooserDialog* PelidorDocumentController::openProjectPanel() const {
    return m_openPanel;
}

void PelidorDocumentController::projectSelected(const ProjectSelection& selection) {
    const auto target = selection.selectedTargetName();
    // A selection without a project path or without a target is dropped silently.
    if (!selection.projectPath || !target)
        return;
    openProject(*selection.projectPath, *target);
}

// Makes a fresh, unnamed document at each call. Unlike openDocument it does not look for an open
// one, so the same project and target opened twice give two windows.
ViewController* PelidorDocumentController::openProject(const std::string& projectPath,
                                                       const std::string& targetName) {
    return show(std::make_unique<AnalysisDocument>(
        std::make_shared<AnalysisContent>(projectPath, targetName), m_environment.documents));
}

// Goes the same way as any other project from show onwards; only the content differs.
ViewController* PelidorDocumentController::openDemoProject() {
    auto content = std::make_shared<AnalysisContent>(true);
    // Never read: a demo content runs the built-in project.
    content->setProjectPath("path/to/Demo.xcodeproj");
    content->setTargetName("Pelidor - DemoProject");
    return show(std::make_unique<AnalysisDocument>(std::move(content), m_environment.documents));
}

// Open.

ViewController* PelidorDocumentController::openDocument(const QString& path, QWidget* parent) {
    // Both sides of the comparison are made absolute, so a relative path finds a document that was
    // opened by its full path. Symbolic links are not followed.
    const QString canonical = QFileInfo(path).absoluteFilePath();
    // A document that is open already is brought to the front and not loaded a second time, which
    // would give one file two independent contents. Entries without a file name or without a live
    // window do not match.
    for (const auto& entry : m_documents) {
        const auto& file = entry->document->fileName();
        if (file && QFileInfo(QString::fromStdString(*file)).absoluteFilePath() == canonical &&
            entry->window) {
            // Choosing an open document again still moves it to the top of the recent list.
            noteRecentDocument(canonical);
            entry->window->raise();
            entry->window->activateWindow();
            return entry->window;
        }
    }
    // The result holds either a document or an error. The error is shown to the user, and the
    // caller gets null.
    auto opened = AnalysisDocument::open(canonical.toStdString(), m_environment.documents);
    if (!opened) {
        m_environment.warn(parent, trText("document_open_failed_title"),
                           QString::fromStdString(opened.error().description()));
        return nullptr;
    }
    // Noted only after the file has opened, so a path that fails does not enter the list.
    noteRecentDocument(canonical);
    return show(std::move(opened).value(), parent);
}

void PelidorDocumentController::openDocumentFromPanel(QWidget* parent) {
    const QString path = m_environment.chooseDocumentToOpen(parent);
    if (!path.isEmpty())
        openDocument(path, parent);
}

QStringList PelidorDocumentController::recentDocuments() const {
    QStringList existing;
    // Files that do not exist are left out of the result but stay in the settings, so a document
    // on a drive that is not mounted is listed again once the drive is back.
    for (const QString& path : m_environment.settings->value(recentDocumentsKey).toStringList()) {
        if (QFileInfo::exists(path))
            existing.push_back(path);
    }
    return existing;
}

void PelidorDocumentController::clearRecentDocuments() {
    m_environment.settings->remove(recentDocumentsKey);
}

// Keeps the list free of duplicates and newest first: with a, b, c stored, noting c gives c, a, b.
// The path must match exactly to be recognised as the same entry, so callers pass the full path.
void PelidorDocumentController::noteRecentDocument(const QString& path) {
    QStringList recent = m_environment.settings->value(recentDocumentsKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    // A loop and not a single removal, which also shortens a stored list that was longer than the
    // limit by more than one.
    while (recent.size() > maximumRecentDocuments)
        recent.removeLast();
    m_environment.settings->setValue(recentDocumentsKey, recent);
}

// Windows.

ViewController* PelidorDocumentController::show(std::unique_ptr<AnalysisDocument> document,
                                                QWidget* near) {
    auto entry = std::make_unique<OpenDocument>();
    entry->document = std::move(document);
    // Refers to the entry on the heap and not to the vector's slot, so it stays valid after the
    // move below.
    OpenDocument& added = *entry;
    // Stored before the window is made, because from then on the window's handlers and commands
    // find their document by searching this list.
    m_documents.push_back(std::move(entry));
    // The callbacks hold a reference to the entry that contains their own subscriptions, so the
    // two belong together and must stay at one address.
    added.contentReplaced = added.document->contentReplacedSubject().sink(
        [this, &added](const std::shared_ptr<AnalysisDocumentFactory>&) { rebuildWindow(added); });
    added.autosaveFailed =
        added.document->autosaveFailedSubject().sink([this, &added](const DocumentError& error) {
            // The window is read at the time of the failure, so the warning appears over the
            // current window even after a rebuild.
            m_environment.warn(added.window, trText("document_autosave_failed_title"),
                               QString::fromStdString(error.description()));
        });
    ViewController* window = makeWindow(added);
    // Cascades the new window from the one it was opened from: a window at 100, 80 puts the new
    // one at 130, 110.
    if (near)
        window->move(near->pos() + QPoint(30, 30));
    window->show();
    return window;
}

// Makes a window from the document's current factory and connects it to the controller, without
// showing it. Shared by the first opening and by rebuildWindow, so everything a window needs must
// be set up here.
ViewController* PelidorDocumentController::makeWindow(OpenDocument& entry) {
    std::unique_ptr<DocumentViewController> made = entry.document->factory()->makeViewController();
    // The factory returns the general window interface, while the menus and the close handler need
    // the concrete class.
    auto* window = dynamic_cast<ViewController*>(made.get());
    assert(window && "the composition root makes ViewController windows");
    // Ownership passes from the unique_ptr to the controller, which later deletes the window
    // through the entry's QPointer.
    made.release();
    entry.window = window;
    // Called before the window is shown, so the launcher hides first and the observer sees the
    // coming hide and close events from the start.
    if (m_environment.windowMade)
        m_environment.windowMade(*window);
    window->setWindowTitle(documentName(*entry.document));
    // Returns whether the window may close. The entry is looked up at each call, so a window that
    // no longer belongs to a document gets false. On approval the entry is taken out of the list
    // before the close goes on.
    window->setCloseHandler([this, window] {
        OpenDocument* open = entryOf(*window);
        if (!open || !shouldClose(*open))
            return false;
        forget(window);
        return true;
    });
    installCommands(*window);
    return window;
}

// Replaces the window after the document has exchanged its content, for example after a revert.
// The document and its entry stay; only the window changes.
void PelidorDocumentController::rebuildWindow(OpenDocument& entry) {
    // Remembered first, as makeWindow overwrites the entry's window.
    QPointer<ViewController> old = entry.window;
    // The new window exists and is registered before the old one closes. In the reverse order the
    // number of open document windows would drop to zero for a moment and the launcher would
    // appear.
    ViewController* window = makeWindow(entry);
    if (old) {
        window->setGeometry(old->geometry());
        // The entry points to the new window by now, so the old handler would find no entry for
        // this one and return false. Removing it also keeps the save question from appearing.
        old->setCloseHandler({});
        old->close();
        // Deleted later because the rebuild may have been started by a menu action of this very
        // window, whose code is still running.
        old->deleteLater();
    }
    window->show();
}

QString PelidorDocumentController::documentName(const AnalysisDocument& document) {
    // A saved document shows its file name with the extension, so /work/App.abc reads App.abc. An
    // unsaved one is named after its project.
    if (document.fileName())
        return QFileInfo(QString::fromStdString(*document.fileName())).fileName();
    return ViewController::projectName(document.content().get());
}

// Finds the entry by the window's address. The result is null for a window that was replaced or
// whose document has been closed, and callers treat that as nothing to do.
PelidorDocumentController::OpenDocument*
PelidorDocumentController::entryOf(const ViewController& window) const {
    for (const auto& entry : m_documents) {
        if (entry->window == &window)
            return entry.get();
    }
    return nullptr;
}

AnalysisDocument* PelidorDocumentController::document(const ViewController& window) const {
    OpenDocument* entry = entryOf(window);
    return entry ? entry->document.get() : nullptr;
}

std::vector<ViewController*> PelidorDocumentController::windows() const {
    std::vector<ViewController*> open;
    for (const auto& entry : m_documents) {
        // An entry can be without a live window, and such an entry is left out.
        if (entry->window)
            open.push_back(entry->window);
    }
    return open;
}

// Decides whether a window may close at this moment. True lets it go, and false keeps it open,
// either because the user cancelled or because a save has to finish first.
bool PelidorDocumentController::shouldClose(OpenDocument& entry) {
    AnalysisDocument& document = *entry.document;
    // A named document is autosaved (and written before it goes); an unnamed one with a graph
    // would be lost.
    if (document.fileName() || !document.content() || !document.content()->graphViewModel)
        return true;
    switch (m_environment.askToSave(entry.window, documentName(document))) {
    case UnsavedAnswer::discard:
        return true;
    case UnsavedAnswer::cancel:
        return false;
    case UnsavedAnswer::save:
        break;
    }
    // Only an unnamed document gets here, so the proposal is its project name plus the extension.
    const QString path = m_environment.chooseDocumentToSave(entry.window, documentName(document) +
                                                                              documentExtension());
    // Cancelling the file chooser cancels the close as well, so the graph is not lost by backing
    // out of the second dialog.
    if (path.isEmpty())
        return false;
    QPointer<ViewController> window = entry.window;
    // Once the save has succeeded the window is closed again from here. That second close reaches
    // shouldClose with a file name set, so it passes without another question. If the save fails
    // the callback is not run, and the window stays open with its graph.
    saveTo(entry, path, [window] {
        if (window)
            window->close();
    });
    // Refuses the present close, as the decision now rests with the completion of the save.
    return false;
}

// Takes the document out of the list at once and defers the deletion. Between the two the document
// no longer counts as open for windows, document or openDocument.
void PelidorDocumentController::forget(ViewController* window) {
    const auto found =
        std::find_if(m_documents.begin(), m_documents.end(),
                     [window](const auto& entry) { return entry->window == window; });
    if (found == m_documents.end())
        return;
    // The window is inside its close event: it and then its document go afterwards.
    std::shared_ptr<OpenDocument> entry(std::move(*found));
    m_documents.erase(found);
    entry->window->setCloseHandler({});
    // The queued block shares ownership of the entry, which keeps window and document alive until
    // it runs.
    m_environment.documents.mainQueue->async([entry] {
        // The window goes first because it uses services that rest on the document's content.
        delete entry->window.data();
        entry->document.reset();
    });
}

// Goes through the ordinary close event, so the menu command and the window's own close button get
// the same save question. False also covers a close that waits for a save.
bool PelidorDocumentController::close(ViewController& window) {
    return window.close();
}

// Saving.

void PelidorDocumentController::saveTo(OpenDocument& entry, const QString& path,
                                       std::function<void()> afterwards) {
    QString target = path;
    // A name typed without the extension gets it: with .abc, Report becomes Report.abc, while
    // Report.abc stays as it is.
    if (!target.endsWith(documentExtension()))
        target += documentExtension();
    // The save may end after the window has gone, so the completion holds it weakly.
    QPointer<ViewController> window = entry.window;
    auto completion = [this, self = weak_from_this(), window, target,
                       afterwards =
                           std::move(afterwards)](const ordalis::Status<DocumentError>& status) {
        // Tested before any member is used, because the completion also captures this and may
        // arrive after the controller has been destroyed.
        if (!self.lock())
            return;
        if (!status) {
            m_environment.warn(window, trText("document_save_failed_title"),
                               QString::fromStdString(status.error().description()));
            // Leaves before the recent list, the title and the follow-up step, so a failed save
            // changes none of them and does not close the window.
            return;
        }
        // Uses the completed name with its extension, which is the file that was written, and not
        // the name as typed.
        noteRecentDocument(target);
        if (window) {
            // The document is looked up again through the window, since it may have been closed
            // while the save was running.
            if (AnalysisDocument* saved = document(*window))
                window->setWindowTitle(documentName(*saved));
        }
        // Comes last, because this step may close the window that the lines above still use.
        if (afterwards)
            afterwards();
    };
    const auto queued = entry.document->saveAs(target.toStdString(), std::move(completion));
    // A save can fail at two points: it is refused here before it is queued, or it fails later and
    // is reported by the completion.
    if (!queued) {
        m_environment.warn(window, trText("document_save_failed_title"),
                           QString::fromStdString(queued.error().description()));
    }
}

void PelidorDocumentController::save(ViewController& window) {
    OpenDocument* entry = entryOf(window);
    if (!entry)
        return;
    // A document without a file has nowhere to save to, so Save turns into Save As.
    if (!entry->document->fileName()) {
        saveAs(window);
        return;
    }
    saveTo(*entry, QString::fromStdString(*entry->document->fileName()), {});
}

void PelidorDocumentController::saveAs(ViewController& window) {
    OpenDocument* entry = entryOf(window);
    if (!entry)
        return;
    // A named document proposes its present path. An unnamed one proposes its project name with
    // the extension, the same name that is offered on closing.
    const QString proposed = entry->document->fileName()
                                 ? QString::fromStdString(*entry->document->fileName())
                                 : documentName(*entry->document) + documentExtension();
    const QString path = m_environment.chooseDocumentToSave(&window, proposed);
    if (!path.isEmpty())
        saveTo(*entry, path, {});
}

void PelidorDocumentController::revert(ViewController& window) {
    OpenDocument* entry = entryOf(window);
    // An unnamed document has no stored state to go back to.
    if (!entry || !entry->document->fileName())
        return;
    // On success the document sends its new factory, and the window is rebuilt from it.
    const auto reverted = entry->document->revert();
    if (!reverted) {
        m_environment.warn(&window, trText("document_revert_failed_title"),
                           QString::fromStdString(reverted.error().description()));
    }
}

// A window without a document is ignored, here and in redo.
void PelidorDocumentController::undo(ViewController& window) {
    if (AnalysisDocument* open = document(window))
        open->performUndo();
}

void PelidorDocumentController::redo(ViewController& window) {
    if (AnalysisDocument* open = document(window))
        open->performRedo();
}

// Menus.

void PelidorDocumentController::installCommands(ViewController& window) {
    // The menus belong to the window and refer to the controller weakly. A strong reference would
    // let an open window keep the controller alive.
    const std::weak_ptr<PelidorDocumentController> weak = weak_from_this();
    QPointer<ViewController> target = &window;
    // Every command finds its controller and window still there, or does nothing.
    const auto command = [weak, target](auto perform) {
        // Wraps a function of controller and window into an action without arguments. The locked
        // pointer holds the controller for the whole call, even if the command closes the window.
        return [weak, target, perform] {
            const auto controller = weak.lock();
            if (controller && target)
                perform(*controller, *target);
        };
    };
    // The window is the context of the connection, so the action is disconnected when the window
    // goes. The item is returned for those commands whose enabled state changes later.
    const auto add = [&window](QMenu* menu, const char* key, QKeySequence shortcut,
                               std::function<void()> action) {
        QAction* item = menu->addAction(trText(key));
        item->setShortcut(shortcut);
        QObject::connect(item, &QAction::triggered, &window, std::move(action));
        return item;
    };
    QMenuBar* bar = window.menuBar();
    // Starts from an empty bar, so the window ends up with only the menus added here.
    bar->clear();

    QMenu* file = bar->addMenu(trText("menu_file"));
    add(file, "menu_file_new", QKeySequence::New,
        command([](PelidorDocumentController& c, ViewController& w) {
            c.presentOpenProjectPanel(&w);
        }));
    add(file, "menu_file_open", QKeySequence::Open,
        command(
            [](PelidorDocumentController& c, ViewController& w) { c.openDocumentFromPanel(&w); }));
    QMenu* recent = file->addMenu(trText("menu_file_open_recent"));
    // Filled each time it opens, as documents opened or saved in other windows change the list
    // too. If the controller has gone the menu stays empty.
    QObject::connect(recent, &QMenu::aboutToShow, &window, [weak, target, recent] {
        recent->clear();
        const auto controller = weak.lock();
        if (!controller)
            return;
        const QStringList paths = controller->recentDocuments();
        for (const QString& path : paths) {
            QAction* item = recent->addAction(QFileInfo(path).fileName());
            item->setToolTip(path);
            // The window only serves as parent and for placing the new one. If it has gone it
            // reads as null, and the document still opens.
            QObject::connect(item, &QAction::triggered, recent, [weak, target, path] {
                if (const auto c = weak.lock())
                    c->openDocument(path, target);
            });
        }
        recent->addSeparator();
        QAction* clear = recent->addAction(trText("menu_file_clear_recent"));
        // Follows the visible list, so the command is disabled when no listed file exists any
        // more.
        clear->setEnabled(!paths.isEmpty());
        QObject::connect(clear, &QAction::triggered, recent, [weak] {
            if (const auto c = weak.lock())
                c->clearRecentDocuments();
        });
    });
    file->addSeparator();
    add(file, "menu_file_close", QKeySequence::Close,
        command([](PelidorDocumentController& c, ViewController& w) { c.close(w); }));
    add(file, "menu_file_save", QKeySequence::Save,
        command([](PelidorDocumentController& c, ViewController& w) { c.save(w); }));
    add(file, "menu_file_save_as", QKeySequence::SaveAs,
        command([](PelidorDocumentController& c, ViewController& w) { c.saveAs(w); }));
    QAction* revert =
        add(file, "menu_file_revert", QKeySequence(),
            command([](PelidorDocumentController& c, ViewController& w) { c.revert(w); }));
    // Checked at each opening, since a first save gives the document the file name that Revert
    // needs.
    QObject::connect(file, &QMenu::aboutToShow, &window, [weak, target, revert] {
        const auto controller = weak.lock();
        AnalysisDocument* open = controller && target ? controller->document(*target) : nullptr;
        revert->setEnabled(open && open->fileName());
    });
    file->addSeparator();
    add(file, "menu_file_export_graph", QKeySequence(Qt::CTRL | Qt::Key_E),
        command([](PelidorDocumentController&, ViewController& w) { w.exportGraph(); }));
    file->addSeparator();
    // Without a quit callback all windows are asked to close, and each may still refuse through
    // its close handler.
    add(file, "menu_file_quit", QKeySequence::Quit, [quit = m_environment.quit] {
        if (quit)
            quit();
        else
            QApplication::closeAllWindows();
    });

    QMenu* edit = bar->addMenu(trText("menu_edit"));
    QAction* undo =
        add(edit, "menu_edit_undo", QKeySequence::Undo,
            command([](PelidorDocumentController& c, ViewController& w) { c.undo(w); }));
    QAction* redo =
        add(edit, "menu_edit_redo", QKeySequence::Redo,
            command([](PelidorDocumentController& c, ViewController& w) { c.redo(w); }));
    // The two items reflect the document's history only while the menu is open.
    QObject::connect(edit, &QMenu::aboutToShow, &window, [weak, target, undo, redo] {
        const auto controller = weak.lock();
        AnalysisDocument* open = controller && target ? controller->document(*target) : nullptr;
        undo->setEnabled(open && open->canUndo());
        redo->setEnabled(open && open->canRedo());
    });
    // The shortcuts stay live while the menu is closed; the document ignores an empty step.
    QObject::connect(edit, &QMenu::aboutToHide, &window, [undo, redo] {
        undo->setEnabled(true);
        redo->setEnabled(true);
    });

    QMenu* view = bar->addMenu(trText("menu_view"));
    // The view commands concern the window alone, so they check the window and leave out the
    // controller.
    add(view, "menu_view_navigation_panel", QKeySequence(), [target] {
        if (target)
            target->headerViewController().toggleNavigationPanelMenuItemPressed();
    });
    add(view, "menu_view_information_panel", QKeySequence(), [target] {
        if (target)
            target->headerViewController().toggleInformationPanelMenuItemPressed();
    });
    view->addSeparator();
    using Tab = NewNavigationPanelViewController::Tab;
    // The order of this table sets both the order in the menu and the digit of each shortcut.
    const std::pair<const char*, Tab> tabs[] = {
        {"navigation_project_structure_tab", Tab::projectStructure},
        {"navigation_tags_tab", Tab::tags},
        {"navigation_frameworks_tab", Tab::frameworks},
        {"navigation_history_tab", Tab::history}};
    int number = 1;
    for (const auto& [key, tab] : tabs) {
        // The digit is added to the key code of 0 and raised afterwards: the first tab gets Ctrl+1
        // and the fourth Ctrl+4. Adding digits this way works up to 9.
        add(view, key, QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + number++)),
            [target, tab] {
                if (target)
                    target->showNavigationTab(tab);
            });
    }

    QMenu* help = bar->addMenu(trText("menu_help"));
    // The item is left out when there is no presenter. Otherwise the plain pointer is captured, so
    // the presenter must outlive the windows; the application destroys it after this controller.
    if (m_environment.about) {
        AboutWindowPresenter* about = m_environment.about;
        add(help, "menu_help_about", QKeySequence(), [about] { about->showAboutWindow(); });
    }
    if (m_environment.updater)
        addCheckForUpdatesItem(*help, *m_environment.updater);
    // The demo document: a command without a menu item.
    auto* demo = new QAction(&window);
    demo->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_D));
    QObject::connect(demo, &QAction::triggered, &window, [weak] {
        if (const auto c = weak.lock())
            c->openDemoProject();
    });
    // An action outside any menu has to be added to a widget before its shortcut works.
    window.addAction(demo);
}

} // namespace pelidor
