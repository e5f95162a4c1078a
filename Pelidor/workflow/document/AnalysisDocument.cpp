/*
 * Ties one analysis content to a file: edits are counted and saved after a delay, while saving and
 * loading report typed errors. A save makes the JSON value on the calling thread, encodes and
 * writes it on a worker, and returns to the main queue to update the document and report. `adopt`
 * is the one place where content, factory, history and change subscription are swapped, so they
 * always belong together. Work that outlives a call reaches the document through the weak side of
 * `m_self`, which expires with it.
 */
#include "workflow/document/AnalysisDocument.h"

#include "support/QualityOfService.h"

#include <ordalis/support/DecodeGuard.h>
#include <ordalis/support/JsonCoding.h>

#include <nlohmann/json.hpp>

#include <cassert>
#include <utility>

namespace pelidor {

// `m_self` points to the document through a shared pointer, so queued work can tell whether the
// document still exists without keeping it alive.
AnalysisDocument::AnalysisDocument(std::shared_ptr<AnalysisContent> content,
                                   Environment environment)
    : m_environment(environment)
    , m_writes(*environment.globalQueue, QualityOfService::utility)
    , m_self(std::make_shared<AnalysisDocument*>(this)) {
    assert(m_environment.factories && m_environment.files && m_environment.mainQueue &&
           m_environment.globalQueue);
    adopt(std::move(content));
}

ordalis::Result<std::unique_ptr<AnalysisDocument>, DocumentError>
AnalysisDocument::open(const std::string& path, Environment environment) {
    ordalis::Result<std::string, DocumentError> bytes = environment.files->read(path);
    if (!bytes)
        return std::move(bytes).error();
    auto content = AnalysisContent::fromJsonText(*bytes);
    if (!content)
        return DocumentError{DocumentError::Kind::undecodable, path, content.error().description()};
    auto document = std::make_unique<AnalysisDocument>(std::move(content).value(), environment);
    // Set after construction, so a document has a file name only if its content was read from that
    // file or written to it.
    document->m_fileName = path;
    return document;
}

// The autosave has to come before the content is moved away. Its JSON value is made right here and
// the write no longer needs the document, but a failure is not reported, as the document is gone
// by then.
AnalysisDocument::~AnalysisDocument() {
    // The last edits of a closing window are not lost to the autosave delay.
    if (m_pendingAutosave && m_pendingAutosave->cancel())
        autosave();
    // Freeing a large graph takes a while: when this document held the content last, it goes
    // on a worker, so that a closing window does not stall. Nothing else can reach it then.
    m_changeSubscription.cancel();
    // The interactor is a plain pointer obtained from the factory, so it is cleared first. The
    // factory goes before the count is taken, so that a reference it may hold does not hide that
    // this document is the last owner.
    m_interactor = nullptr;
    m_factory.reset();
    if (m_content && m_content.use_count() == 1) {
        m_environment.globalQueue->async(
            QualityOfService::background,
            [content = std::move(m_content)]() mutable { content.reset(); });
    }
}

ordalis::Result<std::string, DocumentError> AnalysisDocument::data() const {
    if (!m_content)
        return DocumentError{DocumentError::Kind::noContent, m_fileName.value_or(""), ""};
    auto text = m_content->toJsonText();
    if (!text) {
        return DocumentError{DocumentError::Kind::unencodable, m_fileName.value_or(""),
                             text.error().description()};
    }
    return std::move(text).value();
}

// The new text is decoded before anything changes, so a failure leaves the content, the history
// and a waiting autosave as they were.
ordalis::Status<DocumentError> AnalysisDocument::read(std::string_view data) {
    auto content = AnalysisContent::fromJsonText(data);
    if (!content) {
        return DocumentError{DocumentError::Kind::undecodable, m_fileName.value_or(""),
                             content.error().description()};
    }
    // The waiting autosave was for edits to the content being replaced; left in place, it would
    // write the newly read content instead.
    cancelAutosave();
    adopt(std::move(content).value());
    // Sent after `adopt`, so that receivers are handed the factory of the new content.
    m_contentReplaced.send(m_factory);
    return ordalis::Success{};
}

ordalis::Status<DocumentError> AnalysisDocument::revert() {
    if (!m_fileName)
        return DocumentError{DocumentError::Kind::noFile, "", ""};
    ordalis::Result<std::string, DocumentError> bytes = m_environment.files->read(*m_fileName);
    if (!bytes)
        return std::move(bytes).error();
    return read(*bytes);
}

// The returned status covers only failures before the write is queued. How the write itself ended
// reaches `completion` later, on the main queue.
ordalis::Status<DocumentError> AnalysisDocument::save(SaveCompletion completion) {
    if (!m_fileName)
        return DocumentError{DocumentError::Kind::noFile, "", ""};
    return write(*m_fileName, false, std::move(completion));
}

ordalis::Status<DocumentError> AnalysisDocument::saveAs(const std::string& path,
                                                        SaveCompletion completion) {
    return write(path, true, std::move(completion));
}

bool AnalysisDocument::canUndo() const {
    return m_interactor && m_interactor->canUndo();
}

bool AnalysisDocument::canRedo() const {
    return m_interactor && m_interactor->canRedo();
}

void AnalysisDocument::performUndo() {
    if (canUndo())
        m_interactor->undo();
}

void AnalysisDocument::performRedo() {
    if (canRedo())
        m_interactor->redo();
}

void AnalysisDocument::adopt(std::shared_ptr<AnalysisContent> content) {
    // Cancelled first, so that a late change of the old content is neither counted nor autosaved
    // as one of the new.
    m_changeSubscription.cancel();
    m_content = std::move(content);
    if (!m_content) {
        m_factory.reset();
        m_interactor = nullptr;
        return;
    }
    // The previous factory goes with this assignment unless another document holds it.
    m_factory = m_environment.factories->factory(m_content);
    // Not owned here: the pointer is replaced or cleared together with the factory it came from.
    m_interactor = m_factory->scopedHistoryService().get();
    m_changeSubscription =
        m_content->changeSubject().sink([this](ContentChange) { contentChanged(); });
}

void AnalysisDocument::contentChanged() {
    // Counted even without a file name, because `write` compares the count to find edits made
    // during a first save.
    ++m_changeCount;
    if (!m_fileName)
        return;
    // Each change restarts the delay: if it were 5 seconds, edits at 0 and 3 would lead to one
    // save at 8.
    cancelAutosave();
    // The item holds the document's bare address, so it must be cancelled before the document
    // goes, as the destructor does.
    WorkItemPtr item = WorkItem::create([this] {
        // Cleared before saving, because `write` calls `cancelAutosave` and would otherwise cancel
        // the item that is running.
        m_pendingAutosave.reset();
        autosave();
    });
    m_pendingAutosave = item;
    m_environment.mainQueue->asyncAfter(m_environment.autosaveDelay, [item] { item->perform(); });
}

void AnalysisDocument::cancelAutosave() {
    if (m_pendingAutosave) {
        m_pendingAutosave->cancel();
        m_pendingAutosave.reset();
    }
}

void AnalysisDocument::autosave() {
    if (!m_fileName)
        return;
    std::weak_ptr<AnalysisDocument*> self = m_self;
    const ordalis::Status<DocumentError> queued =
        write(*m_fileName, false, [self](const ordalis::Status<DocumentError>& status) {
            const std::shared_ptr<AnalysisDocument*> alive = self.lock();
            if (alive && !status)
                (*alive)->m_autosaveFailed.send(status.error());
        });
    // Failures before queueing never reach the completion, so they are sent from here to the same
    // receivers.
    if (!queued)
        m_autosaveFailed.send(queued.error());
}

ordalis::Status<DocumentError>
AnalysisDocument::write(const std::string& path, bool becomesFileName, SaveCompletion completion) {
    // The content changes on this thread, so its JSON value is made here; that value is a copy
    // no one else can change, and it is written out as text on the worker, where the far longer
    // part of a large document's encoding then runs.
    if (!m_content)
        return DocumentError{DocumentError::Kind::noContent, path, ""};
    using Encoded = ordalis::Result<nlohmann::json, ordalis::JsonError>;
    // The guard turns a fault thrown while the value is built into a `JsonError`, which is then
    // returned like any other failure.
    Encoded encoded =
        ordalis::guardedDecode([&]() -> Encoded { return m_content->toJson(); },
                               [](ordalis::DecodeFault, std::string_view what) -> Encoded {
                                   return ordalis::JsonError{ordalis::JsonError::Kind::invalidValue,
                                                             "", std::string(what)};
                               });
    if (!encoded)
        return DocumentError{DocumentError::Kind::unencodable, path, encoded.error().description()};
    auto value = std::make_shared<nlohmann::json>(std::move(encoded).value());
    // The value just made already contains the edits the autosave was waiting to write. The check
    // comes after encoding, so a failed encoding leaves the autosave pending, as does a save to
    // another path.
    if (m_fileName && path == *m_fileName)
        cancelAutosave();
    // Everything the worker needs is copied or moved in, so the write finishes even if the
    // document is closed meanwhile.
    m_writes.async([files = m_environment.files, mainQueue = m_environment.mainQueue,
                    self = std::weak_ptr<AnalysisDocument*>(m_self), path, value = std::move(value),
                    becomesFileName, encodedChange = m_changeCount,
                    completion = std::move(completion)]() mutable {
        ordalis::Result<std::string, ordalis::JsonError> bytes =
            ordalis::encodeJson([&] { return std::move(*value); });
        // The value is released before the write, so a large document is not kept in memory beside
        // its text.
        value.reset();
        ordalis::Status<DocumentError> status =
            bytes ? files->write(path, *bytes)
                  : ordalis::Status<DocumentError>(DocumentError{
                        DocumentError::Kind::unencodable, path, bytes.error().description()});
        mainQueue->async([self, path = std::move(path), becomesFileName, encodedChange,
                          completion = std::move(completion), status = std::move(status)] {
            const std::shared_ptr<AnalysisDocument*> alive = self.lock();
            // For a closed document the completion is not called at all, so callers must not rely
            // on it for cleanup.
            if (!alive)
                return;
            AnalysisDocument& document = **alive;
            // The name changes only after a successful write; a failed save under a new name keeps
            // the old one.
            if (status && becomesFileName && document.m_fileName != path) {
                document.m_fileName = path;
                // Changes made while the file had no name are saved in place now.
                if (document.m_changeCount != encodedChange)
                    document.contentChanged();
            }
            // Called last, so that it already sees the new file name.
            if (completion)
                completion(status);
        });
    });
    return ordalis::Success{};
}

} // namespace pelidor
