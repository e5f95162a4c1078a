#pragma once

#include "annotations/history/AnalysisDocumentInteractions.h"
#include "content/AnalysisContent.h"
#include "support/GlobalQueue.h"
#include "support/MainQueue.h"
#include "support/SerialQueue.h"
#include "support/WorkItem.h"
#include "workflow/document/AnalysisDocumentFactory.h"
#include "workflow/document/AnalysisDocumentFactoryMap.h"
#include "workflow/document/DocumentError.h"
#include "workflow/document/DocumentFileStore.h"

#include <ordalis/support/Result.h>
#include <ordalis/support/Subject.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pelidor {

/// One analysis document: a content, its factory and its history, kept in one file (the
/// content's JSON) that is saved in place `autosaveDelay` seconds after the last change the
/// content reports (`AnalysisContent::changeSubject`). A document without a file is not
/// autosaved; the shell asks for a name and calls `saveAs`.
///
/// The content's JSON value is made on the main thread, where the content changes; it is turned
/// into text and written on a worker, one write after the other, each replacing the file whole or
/// not at all. Main thread
/// only. The environment's objects are borrowed and outlive the document; writes already queued
/// when it goes still finish.
class AnalysisDocument final {
public:
    /// The extension of document files.
    static constexpr std::string_view fileExtension = ".pelidor";
    static constexpr double defaultAutosaveDelay = 2.0;

    struct Environment {
        AnalysisDocumentFactoryMap* factories = nullptr;
        DocumentFileStore* files = nullptr;
        MainQueue* mainQueue = nullptr;
        /// The writes run here, at utility quality of service.
        GlobalQueue* globalQueue = nullptr;
        double autosaveDelay = defaultAutosaveDelay;
    };

    /// Called on the main thread when a save has been written or has failed.
    using SaveCompletion = std::function<void(const ordalis::Status<DocumentError>&)>;

    /// A new document without a file over `content`, with the content's factory and history.
    /// A null content gives a document without content, factory or interactor, which cannot be
    /// saved. Every environment object is required.
    AnalysisDocument(std::shared_ptr<AnalysisContent> content, Environment environment);
    /// Opens the document file at `path`: a document whose file is `path`, or the error of the
    /// reading or of the decoder (its message, naming the failing key), and then no document and
    /// no factory exist. Untrusted input: never throws.
    static ordalis::Result<std::unique_ptr<AnalysisDocument>, DocumentError>
    open(const std::string& path, Environment environment);
    /// A pending autosave is written before the document goes. A content no one else holds is
    /// freed on the global queue (background quality of service), not on the calling thread.
    ~AnalysisDocument();
    AnalysisDocument(const AnalysisDocument&) = delete;
    AnalysisDocument& operator=(const AnalysisDocument&) = delete;

    const std::shared_ptr<AnalysisContent>& content() const { return m_content; }
    /// The content's history service, for the Edit menu; null without content.
    AnalysisDocumentInteractions* interactor() const { return m_interactor; }
    /// The content's factory, owned with the other documents of the content; null without
    /// content.
    const std::shared_ptr<AnalysisDocumentFactory>& factory() const { return m_factory; }
    /// The document's file; none until it has been opened from or saved to one.
    const std::optional<std::string>& fileName() const { return m_fileName; }

    /// The bytes of the file: the content's JSON. Fails without content (`noContent`) and on a
    /// value JSON cannot hold (`unencodable`, with the encoder's message).
    ordalis::Result<std::string, DocumentError> data() const;
    /// Replaces content, factory and interactor with those of the document in `data`, drops a
    /// pending autosave and then sends the new factory on `contentReplacedSubject`, on which the
    /// window rebuilds its view controller. On failure nothing changes and the decoder's error
    /// is returned.
    ordalis::Status<DocumentError> read(std::string_view data);
    /// `read` of the document's file: what it was last saved as. Fails without a file.
    ordalis::Status<DocumentError> revert();

    /// Writes the content to the document's file. A value JSON cannot hold, or no file, is
    /// returned at once and nothing is written; otherwise the result (a text that could not be
    /// made, such as for want of memory, included) comes to `completion` once written.
    /// A pending autosave is dropped: this save includes it.
    ordalis::Status<DocumentError> save(SaveCompletion completion = {});
    /// `save` to `path`, which becomes the document's file once written.
    ordalis::Status<DocumentError> saveAs(const std::string& path, SaveCompletion completion = {});
    /// Whether an autosave waits for its delay.
    bool autosavePending() const { return m_pendingAutosave != nullptr; }

    /// For the Edit menu: false without an interactor.
    bool canUndo() const;
    bool canRedo() const;
    /// Undoes or redoes one step; nothing without an interactor or a step.
    void performUndo();
    void performRedo();

    /// The new factory after each successful `read` or `revert`.
    ordalis::Subject<std::shared_ptr<AnalysisDocumentFactory>>& contentReplacedSubject() {
        return m_contentReplaced;
    }
    /// The error of each autosave that could not be encoded or written.
    ordalis::Subject<DocumentError>& autosaveFailedSubject() { return m_autosaveFailed; }

private:
    void adopt(std::shared_ptr<AnalysisContent> content);
    void contentChanged();
    void cancelAutosave();
    void autosave();
    /// Makes the content's JSON value now and queues its text and the write to `path`.
    ordalis::Status<DocumentError> write(const std::string& path, bool becomesFileName,
                                         SaveCompletion completion);

    Environment m_environment;
    std::shared_ptr<AnalysisContent> m_content;
    std::shared_ptr<AnalysisDocumentFactory> m_factory;
    AnalysisDocumentInteractions* m_interactor = nullptr;
    std::optional<std::string> m_fileName;
    /// Counts reported changes, so a save knows whether the content changed after it encoded.
    unsigned long long m_changeCount = 0;
    ordalis::Subscription m_changeSubscription;
    WorkItemPtr m_pendingAutosave;
    SerialQueue m_writes;
    ordalis::Subject<std::shared_ptr<AnalysisDocumentFactory>> m_contentReplaced;
    ordalis::Subject<DocumentError> m_autosaveFailed;
    /// Tells completions coming back from the writer whether the document still exists.
    std::shared_ptr<AnalysisDocument*> m_self;
};

} // namespace pelidor
