/*
 * Follows a document through its life: opening, editing, undo, autosave, saving under a name,
 * reverting and closing. Each test owns a DocumentWorld with files in memory and a queue that
 * moves when told to, so an edit is followed by advancing the clock past the autosave delay and
 * draining the queue before the stored file is read. Documents made from one content share a
 * factory and its history through the world's factory map. Failures are checked as much for what
 * they leave untouched as for the error they report.
 */
#include "Pelidor/workflow/document/AnalysisDocumentTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pelidor {
namespace {

using testing::DocumentWorld;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A key into the in-memory file store; nothing is written to disk under this name.
const std::string path = "/docs/App.pelidor";

/// A document of project "App" stored at `path` with the tags given.
std::string storedDocument(const std::vector<std::string>& tags) {
    // Built with the real encoder, so the text is what a save of the same content would give and
    // can be compared byte for byte.
    AnalysisContent content("/p/App.xcodeproj", "App");
    for (const std::string& tag : tags)
        content.tags.push_back(std::make_shared<Tag>(tag));
    return content.toJsonText().value();
}

// The factory map gives both documents the same factory because they share one content object. The
// interactor is that factory's history, so undo state is shared as well.
TEST(AnalysisDocument, DocumentsOfOneContentShareFactoryAndHistoryUntilTheLastGoes) {
    DocumentWorld world;
    auto content = std::make_shared<AnalysisContent>("/p/App.xcodeproj", "App");
    std::weak_ptr<AnalysisContent> observed = content;
    auto first = world.makeDocument(content);
    auto second = world.makeDocument(content);
    // From here the documents are the owners of the content, and the weak pointer shows when the
    // last of them lets go.
    content.reset();

    EXPECT_EQ(first->factory(), second->factory());
    EXPECT_EQ(first->interactor(), second->interactor());
    EXPECT_EQ(first->factory()->scopedHistoryService().get(), first->interactor());
    EXPECT_EQ(world.factories.size(), 1u);

    // Recorded through the first document and undone through the second, which works only with a
    // single history.
    world.addTag(*first, "T");
    world.queue.drain();
    EXPECT_TRUE(second->canUndo()) << "one undo history";
    second->performUndo();
    EXPECT_THAT(first->content()->tags, IsEmpty());
    EXPECT_TRUE(first->canRedo());

    first.reset();
    EXPECT_FALSE(observed.expired()) << "the second document still holds it";
    EXPECT_EQ(world.factories.size(), 1u);
    second.reset();
    EXPECT_FALSE(observed.expired()) << "freed by a task of its own, not by the closing window";
    // The list must match exactly: one task waits, at background quality, and nothing else. These
    // documents have no file, so the edit above has left no autosave behind.
    EXPECT_EQ(world.queue.pendingQualities(),
              std::vector<std::optional<QualityOfService>>{QualityOfService::background});
    // Running that task releases the content, and the map entry goes with it.
    world.queue.drain();
    EXPECT_TRUE(observed.expired()) << "the content goes with the last document";
    EXPECT_EQ(world.factories.size(), 0u) << "and so does its entry in the map";
}

// The test itself keeps the content alive throughout, so what ends with the inner block is the
// document's hold on the factory, not the content.
TEST(AnalysisDocument, AContentFindsItsFactoryOnlyWhileADocumentHoldsIt) {
    DocumentWorld world;
    auto content = std::make_shared<AnalysisContent>(true);
    std::weak_ptr<AnalysisDocumentFactory> firstFactory;
    {
        auto document = world.makeDocument(content);
        firstFactory = document->factory();
        // Looking up the content in the map gives the factory the document already uses, not a
        // second one.
        EXPECT_EQ(world.factories.factory(content), document->factory());
    }
    // The map does not keep a factory alive: it expires with its document although the content
    // still exists.
    EXPECT_TRUE(firstFactory.expired());
    auto again = world.makeDocument(content);
    EXPECT_FALSE(again->canUndo()) << "a new factory with a new history";
    // The new factory takes the place of the expired one, so the same content does not count
    // twice.
    EXPECT_EQ(world.factories.size(), 1u);
}

TEST(AnalysisDocument, UndoAndRedoFollowTheHistory) {
    DocumentWorld world;
    world.files.files[path] = storedDocument({"Kept"});
    auto opened = AnalysisDocument::open(path, world.environment());
    ASSERT_TRUE(opened.ok());
    // The result keeps ownership of the document; this reference is valid as long as the result
    // is.
    AnalysisDocument& document = *opened.value();
    // Without content there is no history to ask, so both questions must answer false and undo and
    // redo must do nothing.
    AnalysisDocument empty(nullptr, world.environment());

    struct Case {
        const char* name;
        AnalysisDocument* document;
        bool canUndo;
        bool canRedo;
    };
    const auto check = [](const Case& c) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.document->canUndo(), c.canUndo);
        EXPECT_EQ(c.document->canRedo(), c.canRedo);
    };
    check({"no interactor", &empty, false, false});
    empty.performUndo();
    empty.performRedo();
    check({"right after opening", &document, false, false});

    // The tag "Kept" came from the file and not from an action, so undo has nothing to take back
    // and the count stays at 1.
    document.performUndo();
    EXPECT_EQ(document.content()->tags.size(), 1u) << "nothing to undo does nothing";

    world.addTag(document, "New");
    check({"after an action", &document, true, false});
    world.queue.drain();
    document.performUndo();
    check({"after undo", &document, false, true});
    // Redo runs the action again, which appends a new tag, so "New" is found at the back.
    document.performRedo();
    check({"after redo", &document, true, false});
    EXPECT_EQ(document.content()->tags.back()->title, "New");
}

TEST(AnalysisDocument, OpeningAFileThatDoesNotDecodeMakesNoDocument) {
    // Bytes left unset mean that no file exists, which is different from an empty file: the first
    // is unreadable, the second undecodable. An empty message is contained in any text, so the
    // array case checks the kind and the path but not the wording.
    struct Case {
        const char* name;
        std::optional<std::string> bytes;
        DocumentError::Kind kind;
        const char* message;
    } cases[] = {
        {"no such file", std::nullopt, DocumentError::Kind::unreadable, "no such file"},
        {"empty", "", DocumentError::Kind::undecodable, "data corrupted"},
        {"not JSON", "{\"projectPath\": ", DocumentError::Kind::undecodable, "data corrupted"},
        {"an array", "[]", DocumentError::Kind::undecodable, ""},
        {"a key missing",
         R"({"projectPath":"","targetName":"","sourcePath":"","mock":false,"tags":[],"frameworks":[]})",
         DocumentError::Kind::undecodable, "history"},
        {"a wrong type",
         R"({"projectPath":1,"targetName":"","sourcePath":"","mock":false,"tags":[],"frameworks":[],"history":[]})",
         DocumentError::Kind::undecodable, "projectPath"},
        {"nested too deep", std::string(100000, '[') + std::string(100000, ']'),
         DocumentError::Kind::undecodable, "data corrupted"},
    };
    // The nested case has 100000 open brackets and must come back as an ordinary error rather than
    // exhaust the stack. For a missing key or a wrong type the message has to name the key
    // concerned, "history" or "projectPath".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWorld world;
        if (c.bytes)
            world.files.files[path] = *c.bytes;
        const auto opened = AnalysisDocument::open(path, world.environment());
        ASSERT_FALSE(opened.ok());
        EXPECT_EQ(opened.error().kind, c.kind);
        EXPECT_EQ(opened.error().path, path);
        EXPECT_THAT(opened.error().description(), HasSubstr(c.message));
        EXPECT_THAT(opened.error().description(), HasSubstr(path));
        // Decoding the same bytes directly must give the same message, so opening passes on the
        // decoder's reason unchanged and adds the kind and the path.
        if (c.bytes) {
            const auto decoded = AnalysisContent::fromJsonText(*c.bytes);
            ASSERT_FALSE(decoded.ok());
            EXPECT_EQ(opened.error().message, decoded.error().description())
                << "the decoder's message";
        }
        // A failed open must end before the factory map is touched, or an entry would remain for a
        // content nobody has.
        EXPECT_EQ(world.factories.size(), 0u) << "no factory was made";
    }
}

TEST(AnalysisDocument, AnOpenedDocumentHoldsTheFileAndTheContentOfIt) {
    DocumentWorld world;
    world.files.files[path] = storedDocument({"A", "B"});
    auto opened = AnalysisDocument::open(path, world.environment());
    ASSERT_TRUE(opened.ok());
    const AnalysisDocument& document = *opened.value();
    EXPECT_EQ(document.fileName(), path);
    EXPECT_EQ(document.content()->projectPath(), "/p/App.xcodeproj");
    EXPECT_EQ(document.content()->tags.size(), 2u);
    ASSERT_NE(document.factory(), nullptr);
    EXPECT_EQ(document.factory()->analysisContent(), document.content());
    // The data is encoded anew from the content, so equality shows that decoding and encoding lose
    // nothing and keep the order.
    EXPECT_EQ(document.data().value(), world.files.files[path]) << "bytes out as they came in";
}

// A save can fail in two ways. What is wrong with the content is found while encoding and returned
// by the call itself; what is wrong with the disk shows up in the queued write and reaches the
// completion.
TEST(AnalysisDocument, ASaveThatCannotBeDoneLeavesTheFileAsItWas) {
    const std::string before = storedDocument({"Old"});
    enum class Setup { noContent, nonFinite, failingWrite };
    struct Case {
        const char* name;
        Setup setup;
        DocumentError::Kind kind;
        bool reportedAtOnce;
    } cases[] = {
        {"without content", Setup::noContent, DocumentError::Kind::noContent, true},
        {"a NaN in the content", Setup::nonFinite, DocumentError::Kind::unencodable, true},
        {"a full disk", Setup::failingWrite, DocumentError::Kind::unwritable, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWorld world;
        world.files.files[path] = before;
        std::unique_ptr<AnalysisDocument> document;
        if (c.setup == Setup::noContent) {
            document = world.makeDocument(nullptr);
        } else {
            document = std::move(AnalysisDocument::open(path, world.environment()).value());
            // JSON has no way to write NaN, so a single action with such a date makes the whole
            // content impossible to encode.
            if (c.setup == Setup::nonFinite) {
                document->content()->history.push_back(std::make_shared<ActionModel>(
                    ActionType(ActionType::TagAdded{"t"}), Date{std::nan("")}));
            }
            // Set after opening, so that the document is loaded normally and just the write fails.
            world.files.failWrites = c.setup == Setup::failingWrite;
        }

        std::vector<ordalis::Status<DocumentError>> completions;
        const auto queued = document->saveAs(
            path, [&](const ordalis::Status<DocumentError>& s) { completions.push_back(s); });
        world.queue.drain();

        // If a completion was expected but none came, the returned status is used instead. It is
        // then a success and fails the next check, where reading the front of an empty vector
        // would be undefined.
        const ordalis::Status<DocumentError> result =
            c.reportedAtOnce ? queued : (completions.empty() ? queued : completions.front());
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().kind, c.kind);
        // The path is the one given to saveAs, even for the document without content, which has no
        // file of its own.
        EXPECT_EQ(result.error().path, path);
        // An error returned at once is not reported a second time through the completion.
        EXPECT_EQ(completions.size(), c.reportedAtOnce ? 0u : 1u);
        // The store counts a write before it refuses it, so the full disk gives 1 while the two
        // encoding failures, which do not reach the store, give 0.
        EXPECT_EQ(world.files.writes, c.reportedAtOnce ? 0 : 1);
        EXPECT_EQ(world.files.files[path], before);
    }
}

// A document made from content alone has no file name. Saving in place has nowhere to write, and
// reverting has nothing to read back.
TEST(AnalysisDocument, SavingInPlaceNeedsAFile) {
    DocumentWorld world;
    auto document = world.makeDocument(std::make_shared<AnalysisContent>("/p/A.xcodeproj", "A"));
    const auto saved = document->save();
    ASSERT_FALSE(saved.ok());
    EXPECT_EQ(saved.error().kind, DocumentError::Kind::noFile);
    EXPECT_FALSE(document->revert().ok());
}

TEST(AnalysisDocument, ANewDocumentIsAutosavedOnlyOnceItHasAName) {
    DocumentWorld world;
    auto document = world.makeDocument(std::make_shared<AnalysisContent>("/p/A.xcodeproj", "A"));
    world.addTag(*document, "Before");
    EXPECT_FALSE(document->autosavePending());
    // Ten seconds is well beyond the delay, so an autosave that had been scheduled would have been
    // written by now.
    world.queue.advance(10);
    EXPECT_EQ(world.files.writes, 0) << "no file, no autosave";

    std::vector<bool> completions;
    // The content is captured when saveAs is called, while the name is taken over once the write
    // has succeeded. That leaves a gap in which edits can still arrive.
    ASSERT_TRUE(document->saveAs(path, [&](const auto& s) { completions.push_back(s.ok()); }).ok());
    EXPECT_EQ(document->fileName(), std::nullopt) << "named once written";
    // Made in that gap: too late for the bytes already captured, so the first file holds "Before"
    // alone.
    world.addTag(*document, "WhileSaving");
    world.queue.drain();
    EXPECT_THAT(completions, ElementsAre(true));
    EXPECT_EQ(document->fileName(), path);
    EXPECT_THAT(world.storedTags(path), ElementsAre("Before"));

    EXPECT_TRUE(document->autosavePending()) << "the edit made while saving is still to save";
    // The edit made in the gap must start the autosave without a further change, or it would stay
    // unsaved until the next edit.
    world.queue.advance(2);
    world.queue.drain();
    EXPECT_THAT(world.storedTags(path), ElementsAre("Before", "WhileSaving"));
    // One write from saveAs and one from the autosave.
    EXPECT_EQ(world.files.writes, 2);
}

// Every change starts the two seconds again, which is 16 ticks of an eighth. With actions at 0 and
// 4 the write comes at 4 + 16 = 20. With actions at 0, 15 and 30 each falls just before the
// pending write at 16 or 31, so the write comes at 30 + 16 = 46.
TEST(AnalysisDocument, AutosaveWritesOnceTwoSecondsAfterTheLastChange) {
    // Times in eighths of a second, which the virtual clock adds up exactly.
    struct Case {
        const char* name;
        std::vector<int> actionTimes;
        int expectedWriteTime;
    } cases[] = {
        {"one action", {0}, 16},
        {"two quick actions", {0, 4}, 20},
        {"three within the delay", {0, 15, 30}, 46},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWorld world;
        world.files.files[path] = storedDocument({});
        auto document = std::move(AnalysisDocument::open(path, world.environment()).value());
        std::vector<int> writeTimes;
        int tick = 0;
        int lastWrites = 0;
        // Moves one tick at a time and drains after each, so a write is noticed in the tick it
        // happens. The clock has already moved when the count is compared, hence tick + 1.
        const auto runUntil = [&](int end) {
            for (; tick < end; ++tick) {
                world.queue.advance(0.125);
                world.queue.drain();
                if (world.files.writes != lastWrites) {
                    lastWrites = world.files.writes;
                    writeTimes.push_back(tick + 1);
                }
            }
        };
        int index = 0;
        for (const int time : c.actionTimes) {
            // Brings the clock to the time of the action first; for time 0 the loop does not run.
            runUntil(time);
            world.addTag(*document, "T" + std::to_string(index++));
        }
        // Goes on for another 40 ticks, five seconds, so that a second write would show up as an
        // extra entry.
        runUntil(c.expectedWriteTime + 40);
        EXPECT_THAT(writeTimes, ElementsAre(c.expectedWriteTime));
        // The single write must hold the tags of all the actions, not just that of the last.
        EXPECT_EQ(world.storedTags(path).size(), c.actionTimes.size()) << "every action saved";
    }
}

TEST(AnalysisDocument, AutosaveFollowsUndoAndRedoAndReportsFailures) {
    DocumentWorld world;
    world.files.files[path] = storedDocument({});
    auto document = std::move(AnalysisDocument::open(path, world.environment()).value());
    std::vector<DocumentError> failures;
    // An autosave has no caller to return an error to, so failures are delivered through this
    // subject.
    auto subscription = document->autosaveFailedSubject().sink(
        [&](const DocumentError& e) { failures.push_back(e); });

    world.addTag(*document, "T");
    world.queue.advance(2);
    world.queue.drain();
    EXPECT_THAT(world.storedTags(path), ElementsAre("T"));

    // Undo changes the content as an edit does and must start the delay too, or the file would
    // keep the tag.
    document->performUndo();
    world.queue.advance(2);
    world.queue.drain();
    EXPECT_THAT(world.storedTags(path), IsEmpty()) << "the undo is saved";

    // The redo puts the tag back in memory, but the file keeps the state of the last good write,
    // which was the undo.
    world.files.failWrites = true;
    document->performRedo();
    world.queue.advance(2);
    world.queue.drain();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].kind, DocumentError::Kind::unwritable);
    EXPECT_THAT(world.storedTags(path), IsEmpty()) << "the failed write left the file";
}

TEST(AnalysisDocument, AnEditNotYetAutosavedIsWrittenWhenTheDocumentGoes) {
    DocumentWorld world;
    world.files.files[path] = storedDocument({});
    auto document = std::move(AnalysisDocument::open(path, world.environment()).value());
    world.addTag(*document, "Last");
    // The clock is not advanced, so the delay has not run out: the write comes from closing the
    // document and is carried out when the queue is drained.
    document.reset();
    world.queue.drain();
    EXPECT_THAT(world.storedTags(path), ElementsAre("Last"));
    // One write, so the autosave that was pending did not write the same edit again.
    EXPECT_EQ(world.files.writes, 1);
}

TEST(AnalysisDocument, RevertReplacesContentFactoryAndInteractorAndSavesLaterEdits) {
    DocumentWorld world;
    world.files.files[path] = storedDocument({"Saved"});
    auto document = std::move(AnalysisDocument::open(path, world.environment()).value());
    // Held strongly so that the old content stays alive: a new object cannot then be given the
    // same address and make the comparison below fail by chance.
    const std::shared_ptr<AnalysisContent> oldContent = document->content();
    // Watched weakly, since a strong pointer here would keep the old factory and history alive and
    // hide whether the document released them.
    const std::weak_ptr<AnalysisDocumentFactory> oldFactory = document->factory();
    const std::weak_ptr<HistoryServiceImpl> oldHistory =
        document->factory()->scopedHistoryService();
    std::vector<std::shared_ptr<AnalysisDocumentFactory>> replaced;
    auto subscription = document->contentReplacedSubject().sink(
        [&](const std::shared_ptr<AnalysisDocumentFactory>& f) { replaced.push_back(f); });

    world.addTag(*document, "Unsaved");
    ASSERT_TRUE(document->autosavePending());
    // Reverting reads the file again and replaces content, factory and interactor together. The
    // notification has arrived by the time the call returns, as the checks below need no draining.
    ASSERT_TRUE(document->revert().ok());

    EXPECT_NE(document->content(), oldContent);
    EXPECT_EQ(document->content()->tags.size(), 1u);
    // The factory expires even though the test still holds the old content, so the document was
    // its last owner.
    EXPECT_TRUE(oldFactory.expired()) << "the old factory went with the old content";
    EXPECT_TRUE(oldHistory.expired());
    EXPECT_EQ(document->interactor(), document->factory()->scopedHistoryService().get());
    EXPECT_FALSE(document->canUndo());
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced[0], document->factory());
    EXPECT_EQ(replaced[0]->analysisContent(), document->content());
    // A pending autosave left running would write after the user had asked to go back to the
    // stored state.
    EXPECT_FALSE(document->autosavePending()) << "the reverted edit is not saved";

    // The autosave has to follow the new history. If it still listened to the old one, this edit
    // would not reach the file.
    world.addTag(*document, "After");
    world.queue.advance(2);
    world.queue.drain();
    EXPECT_THAT(world.storedTags(path), ElementsAre("Saved", "After"));
}

// The file has to be read and decoded in full before anything in the document is replaced, so that
// an error leaves the document with its edits, its undo history and its pending autosave.
TEST(AnalysisDocument, AFailedRevertChangesNothing) {
    DocumentWorld world;
    world.files.files[path] = storedDocument({"Saved"});
    auto document = std::move(AnalysisDocument::open(path, world.environment()).value());
    world.addTag(*document, "Unsaved");
    const std::shared_ptr<AnalysisContent> content = document->content();
    const std::shared_ptr<AnalysisDocumentFactory> factory = document->factory();
    int replaced = 0;
    auto subscription = document->contentReplacedSubject().sink([&](const auto&) { ++replaced; });

    // Damaged after the document was opened, so the revert finds the file but cannot decode it.
    world.files.files[path] = "{ not a document";
    const auto reverted = document->revert();
    ASSERT_FALSE(reverted.ok());
    EXPECT_EQ(reverted.error().kind, DocumentError::Kind::undecodable);
    // Compared as pointers: the same objects must still be in place, not equal copies, since open
    // windows refer to them.
    EXPECT_EQ(document->content(), content);
    EXPECT_EQ(document->factory(), factory);
    EXPECT_EQ(replaced, 0);
    EXPECT_TRUE(document->autosavePending()) << "the edit is still on its way to the file";
    EXPECT_TRUE(document->canUndo());
}

} // namespace
} // namespace pelidor
