/*
 * Runs the document controller with real windows and documents, while dialogs are answered by
 * preset values and background work is held in a manual queue. A test opens or changes a document,
 * drains the queue so that pending work takes effect, and then looks at windows, files and
 * recorded questions or warnings. The Documents fixture holds the shared state and hands one queue
 * to the documents for both of their roles, so queued work runs on the test's own thread. Autosave
 * also needs the queue's clock to be advanced by its delay.
 */
#include "shell/PelidorDocumentController.h"

#include "shell/ProjectChooserDialog.h"
#include "shell/SelectionViewController.h"
#include "shell/ViewController.h"
#include "views/navigation/NewNavigationPanelViewController.h"

#include "Pelidor/shell/ShellTestSupport.h"
#include "Pelidor/workflow/document/AnalysisDocumentTestSupport.h"
#include "common/TemporaryFolder.h"
#include "content/AnalysisContent.h"
#include "content/Tag.h"
#include "support/Localization.h"
#include "support/ManualQueue.h"
#include "workflow/document/DocumentFileStoreImpl.h"
#include "workflow/interaction/InteractionService.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace pelidor {
namespace {

using Answer = PelidorDocumentController::UnsavedAnswer;

// Binary mode keeps the bytes as they are, which the check for an unchanged file relies on. A file
// that cannot be opened gives an empty string, not an error.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> tagTitles(const AnalysisContent& content) {
    std::vector<std::string> titles;
    for (const TagPtr& tag : content.tags)
        titles.push_back(tag->title);
    return titles;
}

// The menu of `window` titled `menuTitle`, or null.
QMenu* menuOf(ViewController& window, const QString& menuTitle) {
    for (QAction* item : window.menuBar()->actions()) {
        if (item->menu() && item->text() == menuTitle)
            return item->menu();
    }
    return nullptr;
}

QStringList itemTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* item : menu.actions()) {
        if (!item->isSeparator())
            texts.push_back(item->text());
    }
    return texts;
}

QAction* itemOf(const QMenu& menu, const QString& text) {
    for (QAction* item : menu.actions()) {
        if (item->text() == text)
            return item;
    }
    return nullptr;
}

// What a document stores of the user's work (the metrics are calculated again on opening).
QJsonObject storedParts(const AnalysisContent& content) {
    // A failed conversion is recorded as a test failure, but the function still has to return a
    // value, so it goes on with empty text, which parses to an empty object.
    const auto text = content.toJsonText();
    EXPECT_TRUE(text.ok());
    const QJsonObject all =
        QJsonDocument::fromJson(QByteArray::fromStdString(text.ok() ? text.value() : "")).object();
    QJsonObject parts;
    for (const char* key : {"graphViewModel", "tags", "frameworks", "history"})
        parts.insert(QLatin1String(key), all.value(QLatin1String(key)));
    return parts;
}

// The application's documents over the queue double (both queues, this thread) and real files
// in a temporary folder, or files in memory.
struct Documents {
    // The callbacks below capture `this` and read the answers when they are called, so a test can
    // set them after construction, and the object must not be copied or moved.
    explicit Documents(bool inMemory = false) {
        PelidorDocumentController::Environment environment;
        environment.documents = {&factories,
                                 inMemory ? static_cast<DocumentFileStore*>(&memory) : &disk,
                                 &queue, &queue, AnalysisDocument::defaultAutosaveDelay};
        environment.appFactory = &services.sheets;
        environment.settings = &settings;
        environment.chooseDocumentToOpen = [this](QWidget*) { return openAnswer; };
        environment.chooseDocumentToSave = [this](QWidget*, const QString& proposed) {
            proposedNames.push_back(proposed);
            return saveAnswer;
        };
        environment.askToSave = [this](QWidget*, const QString& name) {
            askedFor.push_back(name);
            return unsavedAnswer;
        };
        environment.warn = services.warnings.recorder();
        environment.chooserFolder = QString::fromStdString(folder.path().string());
        controller = PelidorDocumentController::make(std::move(environment));
    }
    ~Documents() {
        // Dropping the controller can leave work in the queue; draining it here runs that work
        // while the queue, services and stores still exist.
        controller.reset();
        queue.drain();
    }

    /// A copy of a fixture document, since an open document is autosaved in place.
    QString copyOf(const char* fixture) const {
        const auto copy =
            folder.addFile(fixture, readFile(std::string(PELIDOR_FIXTURES_DIR "/") + fixture));
        return QString::fromStdString(copy.string());
    }
    QString file(const char* name) const {
        return QString::fromStdString((folder.path() / name).string());
    }
    // The result shares ownership, so holding it keeps the content alive even after its window has
    // closed. Null stands for no window or for content that is already gone.
    std::shared_ptr<AnalysisContent> contentOf(ViewController* window) {
        return window ? window->content().lock() : nullptr;
    }

    // Order matters: members are destroyed from the last to the first, so the controller goes
    // before the stores, factories, queue and services it was given, and the folder goes last,
    // after the settings file inside it.
    testing::TemporaryFolder folder;
    testing::WindowServices services;
    ManualQueue queue;
    testing::RecordingTracking tracking;
    AnalysisDocumentFactoryMap factories{AnalysisDocumentServices{
        &queue, &queue, &tracking,
        [this](std::weak_ptr<AnalysisContent> content, std::shared_ptr<InteractionService> service)
            -> std::unique_ptr<DocumentViewController> {
            ViewController::Environment environment = services.environment(queue);
            // The window asks for its history by content. Looking up the factory that belongs to
            // that content gives the document's own history service, so undo in the panel and in
            // the menu act on the same steps.
            environment.historyService = [this](const std::shared_ptr<AnalysisContent>& owner)
                -> std::shared_ptr<HistoryService> {
                return factories.factory(owner)->scopedHistoryService();
            };
            return std::make_unique<ViewController>(std::move(content), std::move(service),
                                                    std::move(environment));
        },
        nullptr}};
    DocumentFileStoreImpl disk;
    testing::MemoryFileStore memory;
    // An INI file in the temporary folder keeps recent documents apart from the user's own
    // settings and from other tests.
    QSettings settings{QString::fromStdString((folder.path() / "settings.ini").string()),
                       QSettings::IniFormat};
    std::shared_ptr<PelidorDocumentController> controller;
    QString openAnswer;
    QString saveAnswer;
    // Cancel is the default, so a test that expects a window to close after the question has to
    // choose another answer.
    Answer unsavedAnswer = Answer::cancel;
    std::vector<QString> proposedNames;
    std::vector<QString> askedFor;
};

TEST(DocumentController, ASavedDocumentReopensWithItsGraphTagsFrameworksAndHistory) {
    Documents documents;
    ViewController* window =
        documents.controller->openDocument(documents.copyOf("annotated.pelidor"));
    ASSERT_NE(window, nullptr);
    const auto original = documents.contentOf(window);
    ASSERT_TRUE(original && original->graphViewModel);
    // Taken before saving, because the comparison at the end is with a document read back from the
    // new file.
    const QJsonObject before = storedParts(*original);

    documents.saveAnswer = documents.file("copy");
    documents.controller->saveAs(*window);
    documents.queue.drain();
    const QString saved = documents.file("copy.pelidor");
    EXPECT_TRUE(std::filesystem::exists(saved.toStdString())) << "the extension is added";
    EXPECT_TRUE(documents.services.warnings.shown.empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("copy.pelidor"));

    EXPECT_TRUE(window->close()) << "a document with a file closes without asking";
    documents.queue.drain();
    EXPECT_TRUE(documents.askedFor.empty());
    EXPECT_TRUE(documents.controller->windows().empty());

    // The first window is gone by now, so this reads the saved file afresh and does not just raise
    // the open document.
    ViewController* reopened = documents.controller->openDocument(saved);
    ASSERT_NE(reopened, nullptr);
    const auto again = documents.contentOf(reopened);
    ASSERT_TRUE(again);
    EXPECT_TRUE(storedParts(*again) == before) << "graph, tags, frameworks and history";
    EXPECT_FALSE(again->tags.empty());
    EXPECT_FALSE(again->frameworks.empty());
    EXPECT_FALSE(again->history.empty());
    EXPECT_EQ(documents.controller->recentDocuments().front(), saved);
    EXPECT_EQ(documents.controller->openDocument(saved), reopened) << "an open file is raised";
}

TEST(DocumentController, AFileThatDoesNotOpenIsToldAndLeftAlone) {
    Documents documents;
    const struct {
        const char* name;
        const char* bytes;
    } cases[] = {{"garbage.pelidor", "{\"projectPath\": 3"}, {"empty.pelidor", ""}};
    // The first file is cut-off JSON, the second has no bytes. Each must give no window, one
    // warning that names the path, and a file with the same bytes as before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = documents.folder.addFile(c.name, c.bytes);
        // Cleared for each case so that the count of one below belongs to this file alone.
        documents.services.warnings.shown.clear();
        EXPECT_EQ(documents.controller->openDocument(QString::fromStdString(path.string())),
                  nullptr);
        ASSERT_EQ(documents.services.warnings.shown.size(), 1u);
        EXPECT_TRUE(
            documents.services.warnings.shown[0].contains(QString::fromStdString(path.string())));
        EXPECT_EQ(readFile(path), c.bytes);
    }
    EXPECT_EQ(documents.controller->openDocument(documents.file("missing.pelidor")), nullptr);
    EXPECT_TRUE(documents.controller->windows().empty());
    EXPECT_TRUE(documents.controller->recentDocuments().empty());
}

TEST(DocumentController, AFailedAutosaveNamesTheFileAndTheReason) {
    Documents documents(true);
    documents.memory.files["/docs/a.pelidor"] = readFile(PELIDOR_FIXTURES_DIR "/annotated.pelidor");
    ViewController* window = documents.controller->openDocument(QStringLiteral("/docs/a.pelidor"));
    ASSERT_NE(window, nullptr);
    // Set after the document is open, so the failure comes from the autosave. That is started by
    // the change sent below, waits for its delay on the queue's clock, and has reported its error
    // once the queue is drained.
    documents.memory.failWrites = true;
    documents.contentOf(window)->changeSubject().send(ContentChange::analysis);
    documents.queue.advance(AnalysisDocument::defaultAutosaveDelay);
    documents.queue.drain();
    ASSERT_EQ(documents.services.warnings.shown.size(), 1u);
    EXPECT_TRUE(documents.services.warnings.shown[0].contains(QStringLiteral("/docs/a.pelidor")));
    EXPECT_TRUE(documents.services.warnings.shown[0].contains(QStringLiteral("no space left")));
}

TEST(DocumentController, ClosingAnUnsavedAnalysisAsksToSaveIt) {
    Documents documents;
    const std::string stored = readFile(PELIDOR_FIXTURES_DIR "/graph-small.pelidor");
    auto open = [&] {
        // A finished analysis that was never saved: content with a graph, no file.
        auto content = AnalysisContent::fromJsonText(stored);
        EXPECT_TRUE(content.ok());
        ViewController* window = documents.controller->openProject("/p/App.xcodeproj", "App");
        // Putting in a stored graph stands for running an analysis; a graph without a file is what
        // makes closing ask.
        documents.contentOf(window)->graphViewModel = (*content)->graphViewModel;
        return window;
    };

    ViewController* kept = open();
    // The same window is closed twice: Cancel keeps it open, and Discard then lets it go.
    documents.unsavedAnswer = Answer::cancel;
    EXPECT_FALSE(kept->close());
    EXPECT_EQ(documents.askedFor.back(), QStringLiteral("App"));
    EXPECT_EQ(documents.controller->windows().size(), 1u);

    documents.unsavedAnswer = Answer::discard;
    EXPECT_TRUE(kept->close());
    documents.queue.drain();
    EXPECT_TRUE(documents.controller->windows().empty());

    ViewController* saved = open();
    documents.unsavedAnswer = Answer::save;
    documents.saveAnswer = documents.file("App.pelidor");
    // close() refuses at first because the write is still queued; once the drain has written the
    // file, the window closes without a second call.
    EXPECT_FALSE(saved->close()) << "open until written";
    EXPECT_EQ(documents.proposedNames.back(), QStringLiteral("App.pelidor"));
    documents.queue.drain();
    EXPECT_TRUE(documents.controller->windows().empty());
    EXPECT_TRUE(std::filesystem::exists(documents.folder.path() / "App.pelidor"));

    // Nothing to lose: a document without a graph closes at once.
    ViewController* empty = documents.controller->openProject("/p/App.xcodeproj", "");
    // The count is taken first because earlier parts have already asked; it must be unchanged
    // after the close.
    const std::size_t asked = documents.askedFor.size();
    EXPECT_TRUE(empty->close());
    EXPECT_EQ(documents.askedFor.size(), asked);
}

TEST(DocumentController, RevertRebuildsTheWindowOverTheFilesContent) {
    Documents documents;
    ViewController* first =
        documents.controller->openDocument(documents.copyOf("annotated.pelidor"));
    ASSERT_NE(first, nullptr);
    const std::vector<std::string> before = tagTitles(*documents.contentOf(first));
    first->service().addTag("Added");
    EXPECT_NE(tagTitles(*documents.contentOf(first)), before);

    // Revert reads the file again and replaces the window, so `first` must not be dereferenced
    // after the drain. Below, only the pointer's value is compared.
    documents.controller->revert(*first);
    documents.queue.drain();
    const auto windows = documents.controller->windows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_NE(windows[0], first) << "rebuilt from the new factory";
    EXPECT_EQ(tagTitles(*documents.contentOf(windows[0])), before);
}

TEST(DocumentController, UndoAndRedoGoThroughTheDocument) {
    Documents documents;
    ViewController* window =
        documents.controller->openDocument(documents.copyOf("annotated.pelidor"));
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> before = tagTitles(*documents.contentOf(window));
    window->service().addTag("Added");
    documents.queue.drain();
    const std::vector<std::string> after = tagTitles(*documents.contentOf(window));
    // The history panel and the Edit menu share the document's one history.
    EXPECT_EQ(window->navigationPanel().historyService(),
              std::static_pointer_cast<HistoryService>(
                  documents.controller->document(*window)->factory()->scopedHistoryService()));
    // Undo takes away the one added tag and redo puts it back. The titles are compared as whole
    // lists, so a change of order would show too.
    documents.controller->undo(*window);
    documents.queue.drain();
    EXPECT_EQ(tagTitles(*documents.contentOf(window)), before);
    documents.controller->redo(*window);
    documents.queue.drain();
    EXPECT_EQ(tagTitles(*documents.contentOf(window)), after);
}

TEST(DocumentController, TheChoosersSecondTargetOpensOneWindowAndCancelNone) {
    const QString notes = QStringLiteral(PELIDOR_FIXTURES_DIR "/xcode/Notes");
    Documents documents;
    documents.controller->presentOpenProjectPanel();
    ProjectChooserDialog* dialog = documents.controller->openProjectPanel();
    ASSERT_NE(dialog, nullptr);
    dialog->highlight(notes + "/Notes.xcodeproj");
    QComboBox& targets = dialog->accessory()->targetDropdown();
    ASSERT_GE(targets.count(), 2);
    const QString second = targets.itemText(1);
    targets.setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt sends on a user's choice, so the signal is
    // emitted by hand to make the dialog take the second target.
    targets.activated(1);
    dialog->accept();
    documents.queue.drain();
    const auto windows = documents.controller->windows();
    ASSERT_EQ(windows.size(), 1u);
    const auto content = documents.contentOf(windows[0]);
    EXPECT_EQ(content->projectPath(), (notes + "/Notes.xcodeproj").toStdString());
    EXPECT_EQ(content->targetName(), second.toStdString());
    EXPECT_EQ(documents.controller->openProjectPanel(), nullptr) << "the chooser is gone";

    documents.controller->presentOpenProjectPanel();
    documents.controller->openProjectPanel()->highlight(notes + "/Notes.xcodeproj");
    documents.controller->openProjectPanel()->reject();
    documents.queue.drain();
    EXPECT_EQ(documents.controller->windows().size(), 1u);

    // A selection without a target, as a project without targets gives.
    documents.controller->projectSelected(ProjectSelection{{}, std::nullopt, "/p/X.xcodeproj"});
    // A selection without a target must open nothing, so the count stays at the one window from
    // the first chooser.
    EXPECT_EQ(documents.controller->windows().size(), 1u);
}

TEST(DocumentController, OpenRecentListsTheLatestTenThatStillExist) {
    Documents documents;
    const std::string bytes = readFile(PELIDOR_FIXTURES_DIR "/graph-small.pelidor");
    QStringList opened;
    for (int i = 0; i < 12; ++i) {
        const auto path = documents.folder.addFile("d" + std::to_string(i) + ".pelidor", bytes);
        // Newest first, as in the recent list: after the loop, opened[0] is d11 and opened[11] is
        // d0.
        opened.prepend(QString::fromStdString(path.string()));
        ASSERT_NE(documents.controller->openDocument(opened.front()), nullptr);
    }
    // Opening one again moves it to the front.
    documents.controller->openDocument(opened[5]);
    QStringList expected = opened.mid(0, 11);
    // Reopening opened[5], which is d6, gives d6, d11, d10, d9, d8, d7, d5 and so on. The list is
    // cut to the maximum after the move; with ten entries it ends at d2.
    expected.move(5, 0);
    expected = expected.mid(0, PelidorDocumentController::maximumRecentDocuments);
    EXPECT_EQ(documents.controller->recentDocuments().join(u' '), expected.join(u' '));

    // expected[1] is d11. With its file gone a list of ten shrinks to nine: d1 and d0 fell off
    // when newer ones came in and do not return to fill the gap.
    std::filesystem::remove(expected[1].toStdString());
    expected.removeAt(1);
    EXPECT_EQ(documents.controller->recentDocuments().join(u' '), expected.join(u' '));
    documents.controller->clearRecentDocuments();
    EXPECT_TRUE(documents.controller->recentDocuments().empty());
}

TEST(DocumentController, EveryWindowsMenusCarryItsDocumentsCommands) {
    Documents documents;
    ViewController* window = documents.controller->openProject("/p/App.xcodeproj", "App");
    QMenu* file = menuOf(*window, trText("menu_file"));
    QMenu* edit = menuOf(*window, trText("menu_edit"));
    ASSERT_TRUE(file && edit && menuOf(*window, trText("menu_view")));
    QStringList expected;
    for (const char* key : {"menu_file_new", "menu_file_open", "menu_file_open_recent",
                            "menu_file_close", "menu_file_save", "menu_file_save_as",
                            "menu_file_revert", "menu_file_export_graph", "menu_file_quit"})
        expected.push_back(trText(key));
    EXPECT_EQ(itemTexts(*file).join(u'|'), expected.join(u'|'));

    // Revert needs a file; Undo a step.
    Q_EMIT file->aboutToShow();
    EXPECT_FALSE(itemOf(*file, trText("menu_file_revert"))->isEnabled());
    Q_EMIT edit->aboutToShow();
    EXPECT_FALSE(itemOf(*edit, trText("menu_edit_undo"))->isEnabled());
    window->service().addTag("Added");
    documents.queue.drain();
    Q_EMIT edit->aboutToShow();
    QAction* undo = itemOf(*edit, trText("menu_edit_undo"));
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    documents.queue.drain();
    // The document started without tags, so undoing the one added must leave none.
    EXPECT_TRUE(tagTitles(*documents.contentOf(window)).empty());

    // Save As through the menu names the document; then Revert is offered.
    documents.saveAnswer = documents.file("named");
    // Triggering the item goes the way a user's click would: the controller asks
    // chooseDocumentToSave and gets saveAnswer. The title checked below shows that the extension
    // was added to it.
    itemOf(*file, trText("menu_file_save_as"))->trigger();
    documents.queue.drain();
    Q_EMIT file->aboutToShow();
    EXPECT_TRUE(itemOf(*file, trText("menu_file_revert"))->isEnabled());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("named.pelidor"));
}

TEST(DocumentController, TheDemoDocumentNeedsNoProjectOnDisk) {
    Documents documents;
    ViewController* demo = documents.controller->openDemoProject();
    ASSERT_NE(demo, nullptr);
    const auto content = documents.contentOf(demo);
    EXPECT_TRUE(content->mock());
    // The content is marked as mock, and its relative path need not exist: the window must still
    // open without an error view.
    EXPECT_EQ(content->projectPath(), "path/to/Demo.xcodeproj");
    EXPECT_EQ(demo->windowTitle(), QStringLiteral("Pelidor - DemoProject"));
    EXPECT_EQ(demo->errorViewController(), nullptr);
}

} // namespace
} // namespace pelidor
