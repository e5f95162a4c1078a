#pragma once

#include "graph/model/NodeIdentifier.h"
#include "graph/model/NodeViewModel.h"

#include <QPointF>

#include <map>
#include <string>
#include <vector>

namespace pelidor {

/// Records the user's edits of one document's graph, tags and frameworks as undoable history
/// entries and performs them; the recorders are those of `InteractionService`, with its rules of
/// what is refused and what is recorded. Each entry's execute and inverse steps hold the
/// interaction service weakly and do nothing once it has gone. Main thread.
class EditRecorder {
public:
    virtual ~EditRecorder() = default;

    // Canvas.
    virtual void selectNodes(const std::vector<NodeIdentifier>& ids) = 0;
    virtual void moveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) = 0;
    virtual void toggleNode(const NodeViewModelPtr& node) = 0;

    // Tags.
    virtual void addTag(const std::string& name) = 0;
    virtual void deleteTag(const std::string& name, const std::vector<std::string>& elements,
                           bool isVisible) = 0;
    virtual void renameTag(const std::string& from, const std::string& to) = 0;
    virtual void setTagVisible(const std::string& name, const std::vector<std::string>& elements,
                               bool visible) = 0;
    virtual void addTaggedElements(const std::vector<std::string>& elements,
                                   const std::string& tagName, bool isVisible) = 0;
    virtual void deleteTaggedElements(const std::vector<std::string>& elements,
                                      const std::string& tagName, bool isVisible) = 0;
    virtual void renameTaggedElement(const std::string& from, const std::string& to,
                                     const std::string& tagName) = 0;
    /// The presented nodes and `node` into the tag, then hidden with it when asked.
    virtual void addToTag(const std::string& tagName, const NodeViewModel& node, bool hide) = 0;
    /// The information panel's cloud (`InformationPanelTagService`).
    virtual void addPresentedNodes(const std::vector<std::string>& names,
                                   const std::string& tagName) = 0;
    virtual void removePresentedNodes(const std::vector<std::string>& names,
                                      const std::string& tagName) = 0;

    // Frameworks.
    virtual void addFramework(const std::string& name) = 0;
    virtual void removeFramework(const std::string& name,
                                 const std::vector<std::string>& entityNames) = 0;
    virtual void renameFramework(const std::string& from, const std::string& to) = 0;
    virtual void addFrameworkEntity(const std::string& entity, const std::string& framework) = 0;
    virtual void removeFrameworkEntity(const std::string& entity, const std::string& framework) = 0;
    virtual void renameFrameworkEntity(const std::string& from, const std::string& to,
                                       const std::string& framework) = 0;
    /// The entity nodes among the presented nodes and `node` into the framework.
    virtual void addToFramework(const std::string& frameworkName, const NodeViewModel& node) = 0;

    // Edits of an analysis run, not recorded.
    /// Makes a framework with a hidden companion tag for each entry whose name no framework and
    /// no tag has yet, lists the entities no framework lists yet and moves every entity's
    /// outline elements into it; the canvas gets the graph after the last one.
    virtual void
    applyFrameworks(const std::map<std::string, std::vector<std::string>>& frameworks) = 0;
    /// Applies the stored visibility of every tag to the graph again; the canvas gets the graph
    /// after the last one.
    virtual void refreshTags() = 0;
};

} // namespace pelidor
