#pragma once

#include "annotations/frameworks/FrameworkServiceDelegate.h"
#include "graph/model/NodeIdentifier.h"
#include "graph/model/NodeViewModel.h"
#include "workflow/interaction/FrameworkMenuEntries.h"
#include "workflow/interaction/GraphServiceDelegate.h"
#include "workflow/interaction/InformationServiceDelegate.h"
#include "workflow/run/LoadingStep.h"
#include "workflow/interaction/ProjectStructureServiceDelegate.h"
#include "workflow/interaction/TagMenuEntries.h"
#include "workflow/interaction/TagServiceDelegate.h"
#include "usage/TrackableEvent.h"

#include <ordalis/support/Subject.h>

#include <QPointF>

#include <memory>
#include <string>
#include <vector>

namespace pelidor {

/// The one entry through which a document's view controller and panels change its content.
/// Every edit of the graph, the tags and the frameworks is recorded as an undoable history
/// entry; after each change the panels get complete fresh view models through their delegates,
/// on the main thread. Called on the main thread. The delegates are not owned: a panel sets
/// itself and unsets itself (null) before it goes; setting one hands it the current state at
/// once, except the information panel, which is filled at the next refresh.
class InteractionService {
public:
    virtual ~InteractionService() = default;

    /// The progress of the document's runs.
    virtual ordalis::Subject<LoadingStep>& loadingStateSubject() = 0;
    /// The phase records of the document's runs.
    virtual ordalis::Subject<std::shared_ptr<const TrackableEvent>>& trackableEventSubject() = 0;

    // The analysis run.
    /// Starts a run over the content's project and target and returns at once; an empty target
    /// name starts nothing. The steps go out on `loadingStateSubject`, the five phase records on
    /// `trackableEventSubject`, which completes after the first run.
    virtual void startAnalysis() = 0;
    /// Goes on after the source phase with its stored result (the error sheet's continue
    /// button). Without a stored result the program stops: a programming error.
    virtual void continueAnalysis() = 0;
    /// Fills a demo document from the built-in demo project, then performs a short series of
    /// recorded edits on it.
    virtual void startDemoAnalysis() = 0;
    /// Applies the stored visibility of every tag to the graph again.
    virtual void refreshTags() = 0;
    /// For a document that already has a graph: `refreshTags`, then recalculates the content
    /// metrics (no step, no record), so the charts of a reopened document come back.
    virtual void resumeDocument() = 0;

    // Outline.
    virtual ProjectStructureServiceDelegate* projectStructureServiceDelegate() const = 0;
    virtual void setProjectStructureServiceDelegate(ProjectStructureServiceDelegate* delegate) = 0;
    /// Highlights the outline elements of `ids` (and only those), hands the outline to its panel
    /// and then refreshes the information panel for `ids`. Nothing without an outline.
    virtual void presentNodes(const std::vector<NodeIdentifier>& ids) = 0;
    /// Hands the outline filtered by `text` to its panel; nothing is stored.
    virtual void searchOutline(const std::string& text) = 0;

    // Tags.
    virtual TagServiceDelegate* tagServiceDelegate() const = 0;
    virtual void setTagServiceDelegate(TagServiceDelegate* delegate) = 0;
    /// Appends a user tag; recorded only when no tag of that title existed.
    virtual void addTag(const std::string& name) = 0;
    /// Appends the elements the tag does not hold yet; they take `isVisible`. Records those
    /// appended, or nothing.
    virtual void addTaggedElements(const std::vector<std::string>& elements,
                                   const std::string& tagName, bool isVisible) = 0;
    /// Removes the elements from the tag and shows their nodes. Records those removed, or
    /// nothing.
    virtual void deleteTaggedElements(const std::vector<std::string>& elements,
                                      const std::string& tagName, bool isVisible) = 0;
    /// The user's tags, and the tags holding the presented nodes and `node`.
    virtual TagMenuEntries tagMenuEntries(const NodeViewModel& node) const = 0;
    /// Expands or collapses a tag's row; not recorded, nothing refreshed.
    virtual void setTagOpen(const std::string& name, bool open) = 0;
    /// Puts the presented nodes and `node` into the tag; with `hide`, a visible tag is hidden
    /// afterwards. One undo step reverts both.
    virtual void addToTag(const std::string& tagName, const NodeViewModel& node, bool hide) = 0;
    /// Hands the rows of the tags matching `text` to the tags panel; every tag for "".
    virtual void searchTags(const std::string& text) = 0;
    /// Shows the tag's elements, then removes every tag of that title; undo re-creates it.
    virtual void deleteTag(const std::string& name, const std::vector<std::string>& elements,
                           bool isVisible) = 0;
    /// Retitles a tag; refused (nothing recorded, the rows sent again) when another tag has the
    /// title `to`.
    virtual void renameTag(const std::string& from, const std::string& to) = 0;
    /// Hides or shows the tag, the nodes titled like it and those of `elements`.
    virtual void setTagVisible(const std::string& name, const std::vector<std::string>& elements,
                               bool visible) = 0;
    /// Renames an element of a tag; refused (nothing recorded, the rows sent again) when the tag
    /// holds `to` already.
    virtual void renameTaggedElement(const std::string& from, const std::string& to,
                                     const std::string& tagName) = 0;

    // Frameworks.
    virtual FrameworkServiceDelegate* frameworkServiceDelegate() const = 0;
    virtual void setFrameworkServiceDelegate(FrameworkServiceDelegate* delegate) = 0;
    /// The framework entries of the context menu opened on the node `id`.
    virtual FrameworkMenuEntries frameworkMenuEntries(const NodeIdentifier& id) const = 0;
    /// Moves the entity nodes among the presented nodes and `node` into the framework, taking
    /// each out of the framework that listed it.
    virtual void addToFramework(const std::string& frameworkName, const NodeViewModel& node) = 0;
    /// Adds a framework with its companion tag and graph column; refused (nothing recorded)
    /// when a framework or a tag has that name.
    virtual void addFramework(const std::string& name) = 0;
    /// Removes the framework, its companion tag and column; its entities return to their files.
    virtual void removeFramework(const std::string& name,
                                 const std::vector<std::string>& entityNames) = 0;
    /// Refused (nothing recorded) when a framework or a tag is named `to`, or none `from`.
    virtual void renameFramework(const std::string& from, const std::string& to) = 0;
    /// Refused (nothing recorded) when a framework lists the entity already.
    virtual void addFrameworkEntity(const std::string& entity, const std::string& framework) = 0;
    /// Recorded only when the framework listed the entity.
    virtual void removeFrameworkEntity(const std::string& entity, const std::string& framework) = 0;
    /// Refused (nothing recorded, the rows sent again) when a framework lists `to` already.
    virtual void renameFrameworkEntity(const std::string& from, const std::string& to,
                                       const std::string& framework) = 0;
    virtual void searchFrameworks(const std::string& text) = 0;
    /// Expands or collapses a framework's row; not recorded, nothing refreshed.
    virtual void setFrameworkOpen(const std::string& name, bool open) = 0;

    // Canvas.
    virtual GraphServiceDelegate* graphServiceDelegate() const = 0;
    virtual void setGraphServiceDelegate(GraphServiceDelegate* delegate) = 0;
    /// Shows the presented nodes and `node` as selected; not recorded.
    virtual void selectForContextMenu(const NodeViewModelPtr& node) = 0;
    /// Shows the nodes of `ids` as selected, refreshes the information panel, records it.
    virtual void selectNodes(const std::vector<NodeIdentifier>& ids) = 0;
    /// Drags the nodes by `offset`; undo drags them back.
    virtual void moveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) = 0;
    /// Opens a closed node or closes an opened one; a node without sub-nodes records nothing.
    virtual void toggleNode(const NodeViewModelPtr& node) = 0;

    // Information panel.
    virtual InformationServiceDelegate* informationServiceDelegate() const = 0;
    virtual void setInformationServiceDelegate(InformationServiceDelegate* delegate) = 0;
};

} // namespace pelidor
