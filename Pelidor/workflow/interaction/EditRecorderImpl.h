#pragma once

#include "annotations/frameworks/FrameworkService.h"
#include "annotations/history/HistoryService.h"
#include "annotations/tags/TagAddition.h"
#include "annotations/tags/TagDeletionScope.h"
#include "annotations/tags/TagService.h"
#include "content/ActionType.h"
#include "editing/GraphService.h"
#include "metrics/calculator/MetricsCalculator.h"
#include "workflow/interaction/EditRecorder.h"
#include "workflow/interaction/PanelPresenter.h"
#include "workflow/interaction/ProjectStructureService.h"
#include "workflow/interaction/ServiceLifetime.h"

#include <memory>

namespace pelidor {

class AnalysisContent;
class Tag;

/// The edit recorder of one interaction service. Every recorded case has its execute and
/// inverse steps and its way into the history in one table, indexed by the case.
class EditRecorderImpl final : public EditRecorder {
public:
    /// Borrowed; all outlive the recorder (the interaction service owns them and it).
    struct Services {
        ProjectStructureService& projectStructure;
        TagService& tags;
        FrameworkService& frameworks;
        GraphService& graph;
        HistoryService& history;
        MetricsCalculator& calculator;
        PanelPresenter& panels;
    };

    /// The content is held weakly; the document keeps it alive.
    EditRecorderImpl(std::weak_ptr<AnalysisContent> content, Services services,
                     ServiceLifetime lifetime);

    void selectNodes(const std::vector<NodeIdentifier>& ids) override;
    void moveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) override;
    void toggleNode(const NodeViewModelPtr& node) override;
    void addTag(const std::string& name) override;
    void deleteTag(const std::string& name, const std::vector<std::string>& elements,
                   bool isVisible) override;
    void renameTag(const std::string& from, const std::string& to) override;
    void setTagVisible(const std::string& name, const std::vector<std::string>& elements,
                       bool visible) override;
    void addTaggedElements(const std::vector<std::string>& elements, const std::string& tagName,
                           bool isVisible) override;
    void deleteTaggedElements(const std::vector<std::string>& elements, const std::string& tagName,
                              bool isVisible) override;
    void renameTaggedElement(const std::string& from, const std::string& to,
                             const std::string& tagName) override;
    void addToTag(const std::string& tagName, const NodeViewModel& node, bool hide) override;
    void addPresentedNodes(const std::vector<std::string>& names,
                           const std::string& tagName) override;
    void removePresentedNodes(const std::vector<std::string>& names,
                              const std::string& tagName) override;
    void addFramework(const std::string& name) override;
    void removeFramework(const std::string& name,
                         const std::vector<std::string>& entityNames) override;
    void renameFramework(const std::string& from, const std::string& to) override;
    void addFrameworkEntity(const std::string& entity, const std::string& framework) override;
    void removeFrameworkEntity(const std::string& entity, const std::string& framework) override;
    void renameFrameworkEntity(const std::string& from, const std::string& to,
                               const std::string& framework) override;
    void addToFramework(const std::string& frameworkName, const NodeViewModel& node) override;
    void
    applyFrameworks(const std::map<std::string, std::vector<std::string>>& frameworks) override;
    void refreshTags() override;

private:
    /// How an entry enters the history.
    enum class Recording {
        historyFirst, ///< recorded, then executed, whatever the change does
        whenDone,     ///< executed first, recorded only when the step reports success
        alreadyDone,  ///< the recorder has done the change; recorded only
        markOnly,     ///< no steps: undo and redo change only the entry's mark
    };
    /// What an entry's steps work on beyond its payload (defined with the table).
    struct Arguments;
    /// A case's way into the history and its two steps.
    struct Steps;
    /// The steps of `Case` from two lambdas without captures, over the payload and the
    /// arguments; one that returns a Boolean reports success.
    template <class Case, class Execute, class Inverse>
    static Steps row(Recording recording, Execute execute, Inverse inverse);
    /// The steps of `type`'s case.
    static const Steps& stepsOf(const ActionType& type);
    /// Enters `type` into the history the way its case does, with its steps over `arguments`.
    void record(ActionType type, const Arguments& arguments);

    /// Whether the nodes a step changes are to be shown or hidden.
    enum class Visibility { hidden, shown };
    /// Whether a step hands the graph to the canvas at its end, or leaves that to a later one.
    enum class Refresh { canvas, deferred };
    /// A user's tag is editable; a framework's companion tag is not, and goes with it.
    enum class TagKind { user, companion };
    static Visibility visibility(bool visible) {
        return visible ? Visibility::shown : Visibility::hidden;
    }

    // The steps.
    /// Hides or shows the nodes whose whole title matches one of `patterns` (each compiled once;
    /// invalid ones skipped).
    void applyHidingPatterns(const std::vector<std::string>& patterns, Visibility visibility,
                             Refresh refresh);
    TagAddition performAddTag(const std::string& name, TagKind kind);
    void performSetTagVisible(const std::string& name, const std::vector<std::string>& elements,
                              Visibility visibility, Refresh refresh);
    void performDeleteTag(const std::string& name, const std::vector<std::string>& elements,
                          TagDeletionScope scope = TagDeletionScope::allTags);
    void performRestoreTag(const std::string& name, const std::vector<std::string>& elements,
                           bool isVisible);
    void performRenameTag(const std::string& from, const std::string& to);
    /// The elements appended, in order.
    std::vector<std::string> performAddTaggedElements(const std::vector<std::string>& elements,
                                                      const std::string& tagName,
                                                      Visibility visibility, Refresh refresh);
    /// The elements removed, in their former order.
    std::vector<std::string> performDeleteTaggedElements(const std::vector<std::string>& elements,
                                                         const std::string& tagName);
    /// False, changing nothing, when the tag holds `to` already (or `from` equals it).
    bool performRenameTaggedElement(const std::string& from, const std::string& to,
                                    const std::string& tagName);
    /// False, changing nothing, when a framework or a tag has that name.
    bool performAddFramework(const std::string& name);
    void performRemoveFramework(const std::string& name,
                                const std::vector<std::string>& entityNames);
    /// The framework back with the entities it listed when it was removed; nothing when a
    /// framework or a tag has its name again.
    void performRestoreFramework(const std::string& name,
                                 const std::vector<std::string>& entityNames);
    bool performRenameFramework(const std::string& from, const std::string& to);
    bool performAddFrameworkEntity(const std::string& entity, const std::string& framework);
    /// False, changing nothing, when the framework did not list the entity.
    bool performRemoveFrameworkEntity(const std::string& entity, const std::string& framework);
    bool performRenameFrameworkEntity(const std::string& from, const std::string& to,
                                      const std::string& framework);
    /// Nothing, and false, when a node is no longer in the content's graph or the graph service
    /// refuses the move.
    bool performMove(const std::vector<NodeViewModelPtr>& nodes, QPointF offset);
    /// Nothing for a node without sub-nodes or one no longer in the content's graph.
    void performToggle(const NodeViewModelPtr& node);

    /// Moves one entity into a framework it now lists: companion tag, outline, graph.
    void placeEntityInFramework(const std::string& entity, const std::string& framework);
    const Tag* firstTag(const std::string& title) const;
    /// Whether `names` holds `name` (canonical equivalence).
    static bool holds(const std::vector<std::string>& names, const std::string& name);
    void recalculateCompletely();

    std::weak_ptr<AnalysisContent> m_content;
    Services m_services;
    ServiceLifetime m_lifetime;
};

} // namespace pelidor
