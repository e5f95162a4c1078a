#pragma once

#include "workflow/document/AnalysisDocument.h"
#include "workflow/document/AnalysisDocumentFactoryMap.h"
#include "workflow/document/DocumentFileStore.h"
#include "usage/MetricsTracking.h"

#include "content/ActionModel.h"
#include "content/ActionType.h"
#include "content/Tag.h"
#include "support/ManualQueue.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pelidor::testing {

/// Document files in memory, counting writes; `failWrites` makes every write fail as a full
/// disk would, leaving the file as it was.
class MemoryFileStore final : public DocumentFileStore {
public:
    ordalis::Result<std::string, DocumentError> read(const std::string& path) const override {
        std::lock_guard lock(m_mutex);
        const auto found = files.find(path);
        if (found == files.end())
            return DocumentError{DocumentError::Kind::unreadable, path, "no such file"};
        return found->second;
    }
    ordalis::Status<DocumentError> write(const std::string& path,
                                         std::string_view bytes) override {
        std::lock_guard lock(m_mutex);
        ++writes;
        if (failWrites)
            return DocumentError{DocumentError::Kind::unwritable, path, "no space left on device"};
        files[path] = std::string(bytes);
        return ordalis::Success{};
    }

    std::map<std::string, std::string> files;
    int writes = 0;
    bool failWrites = false;

private:
    mutable std::mutex m_mutex;
};

/// The usage reporter double: records the event subjects it is subscribed to, in order.
class RecordingTracking final : public MetricsTracking {
public:
    void subscribe(TrackableEventSubject& events) override { subscribed.push_back(&events); }
    std::vector<const TrackableEventSubject*> subscribed;
};

/// The shell's main view controller as the factory hands it what it needs.
struct RecordingViewController final : DocumentViewController {
    RecordingViewController(std::weak_ptr<AnalysisContent> c, std::shared_ptr<InteractionService> s)
        : content(std::move(c))
        , service(std::move(s)) {}
    std::weak_ptr<AnalysisContent> content;
    std::shared_ptr<InteractionService> service;
};

/// Documents over the queue double (as both queues) and files in memory.
struct DocumentWorld {
    ManualQueue queue;
    MemoryFileStore files;
    RecordingTracking tracking;
    AnalysisDocumentFactoryMap factories{AnalysisDocumentServices{
        &queue, &queue, &tracking,
        [](std::weak_ptr<AnalysisContent> content, std::shared_ptr<InteractionService> service)
            -> std::unique_ptr<DocumentViewController> {
            return std::make_unique<RecordingViewController>(std::move(content),
                                                             std::move(service));
        }}};

    AnalysisDocument::Environment environment() {
        return {&factories, &files, &queue, &queue, AnalysisDocument::defaultAutosaveDelay};
    }
    std::unique_ptr<AnalysisDocument> makeDocument(std::shared_ptr<AnalysisContent> content) {
        return std::make_unique<AnalysisDocument>(std::move(content), environment());
    }
    /// The user adds a tag: recorded in the document's history, then run, as the interaction
    /// service does it; undo removes it again.
    void addTag(AnalysisDocument& document, const std::string& name) {
        std::weak_ptr<AnalysisContent> weak = document.content();
        auto action = std::make_shared<ActionModel>(
            ActionType(ActionType::TagAdded{name}), Date{1.0}, false,
            [weak, name] {
                if (auto content = weak.lock())
                    content->tags.push_back(std::make_shared<Tag>(name));
            },
            [weak, name] {
                if (auto content = weak.lock())
                    std::erase_if(content->tags, [&](const TagPtr& t) { return t->title == name; });
            });
        document.factory()->scopedHistoryService()->add(action);
        action->execute();
    }
    /// The tag titles of the document stored at `path`.
    std::vector<std::string> storedTags(const std::string& path) {
        std::vector<std::string> titles;
        const auto found = files.files.find(path);
        if (found == files.files.end())
            return titles;
        auto content = AnalysisContent::fromJsonText(found->second);
        if (!content)
            return {"<undecodable>"};
        for (const TagPtr& tag : (*content)->tags)
            titles.push_back(tag->title);
        return titles;
    }
};

} // namespace pelidor::testing
