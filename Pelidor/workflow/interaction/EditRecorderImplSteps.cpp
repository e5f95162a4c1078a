// The steps behind the recorded cases of `EditRecorderImpl` and the edits of a run; the table
// and the recorders are in EditRecorderImpl.cpp.
#include "workflow/interaction/EditRecorderImpl.h"

#include "content/AnalysisContent.h"
#include "editing/GraphUserActions.h"

#include <ordalis/support/CanonicalString.h>

#include <algorithm>
#include <unordered_set>

namespace pelidor {

namespace {

// Names are compared by canonical equivalence, so an accented letter stored as one code point
// equals the same letter stored as base plus combining mark. Null entries in the list are skipped.
bool hasFramework(const AnalysisContent& content, const std::string& name) {
    return std::any_of(content.frameworks.begin(), content.frameworks.end(),
                       [&](const FrameworkPtr& framework) {
                           return framework && ordalis::canonicalEquals(framework->name, name);
                       });
}

/// Whether every node is still one of `graph`'s (a new run replaces the node objects).
bool allInGraph(const std::optional<GraphViewModel>& graph,
                const std::vector<NodeViewModelPtr>& nodes) {
    // With no graph, an empty list passes and a list with a node in it fails.
    if (!graph)
        return nodes.empty();
    // The set holds addresses, so a node counts by identity and not by title: after a new run, an
    // old node with the same title as a current one is not found. Building it once keeps the check
    // at one lookup per node instead of a scan of the graph for each.
    const std::unordered_set<const NodeViewModel*> current = [&] {
        std::unordered_set<const NodeViewModel*> set;
        set.reserve(graph->nodesAsList.size());
        for (const auto& node : graph->nodesAsList)
            set.insert(node.get());
        return set;
    }();
    return std::all_of(nodes.begin(), nodes.end(),
                       [&](const NodeViewModelPtr& node) { return current.contains(node.get()); });
}

} // namespace

// Canvas.

bool EditRecorderImpl::performMove(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) {
    // The lock keeps the content alive until the step returns. When the document has already let
    // it go, the move reports false.
    const auto content = m_content.lock();
    if (!content || !allInGraph(content->graphViewModel, nodes))
        return false;
    // The canvas and the selection are touched only after the graph service has accepted the move,
    // so a refused move leaves both as they were.
    if (!m_services.graph.moveNodes(nodes, offset))
        return false;
    m_services.panels.sendGraph();
    m_services.panels.showSelection(nodes);
    return true;
}

void EditRecorderImpl::performToggle(const NodeViewModelPtr& node) {
    const auto content = m_content.lock();
    // The order of the tests matters: the null check must precede the look at the sub-nodes, and
    // the graph check comes last because it walks the whole node list.
    if (!content || !node || node->subNodes.empty() || !allInGraph(content->graphViewModel, {node}))
        return;
    // The qualification is needed: inside the class, the plain name finds the recorder's own
    // `toggleNode`, which hides the free function.
    pelidor::toggleNode(m_services.graph, *node);
    m_services.panels.sendGraph();
    m_services.panels.showSelection({node});
}

void EditRecorderImpl::applyHidingPatterns(const std::vector<std::string>& patterns,
                                           Visibility visibility, Refresh refresh) {
    // Qualified for the same reason as in `performToggle`: the member of this name would hide the
    // free function that does the work.
    pelidor::applyHidingPatterns(m_services.graph, patterns, visibility == Visibility::shown);
    if (refresh == Refresh::canvas)
        m_services.panels.sendGraph();
}

// Tags.

TagAddition EditRecorderImpl::performAddTag(const std::string& name, TagKind kind) {
    auto addition = m_services.tags.addTag(
        name, kind == TagKind::user ? TagOptions::user() : TagOptions::frameworkCompanion());
    m_services.panels.sendTagCells(addition.rows);
    return addition;
}

void EditRecorderImpl::performSetTagVisible(const std::string& name,
                                            const std::vector<std::string>& elements,
                                            Visibility visibility, Refresh refresh) {
    m_services.panels.sendTagCells(
        m_services.tags.setTagVisible(visibility == Visibility::shown, name));
    // The nodes titled like the tag (a framework's column) follow it, with its elements.
    std::vector<std::string> patterns{name};
    // For a tag "Net" with elements "A" and "B" the patterns are "Net", "A", "B". A tag without
    // elements still applies its own name.
    patterns.insert(patterns.end(), elements.begin(), elements.end());
    applyHidingPatterns(patterns, visibility, refresh);
}

void EditRecorderImpl::performDeleteTag(const std::string& name,
                                        const std::vector<std::string>& elements,
                                        TagDeletionScope scope) {
    // The nodes are shown while the tag still exists; deleting a hidden tag first would leave its
    // nodes hidden with no tag left to show them.
    performSetTagVisible(name, elements, Visibility::shown, Refresh::canvas);
    m_services.panels.sendTagCells(m_services.tags.deleteTag(name, scope));
}

void EditRecorderImpl::performRestoreTag(const std::string& name,
                                         const std::vector<std::string>& elements, bool isVisible) {
    // The tag comes first, because the elements are added to it by name. They take the old
    // visibility straight away, so a tag that was hidden comes back with its elements' nodes
    // hidden.
    performAddTag(name, TagKind::user);
    performAddTaggedElements(elements, name, visibility(isVisible), Refresh::canvas);
    // The restored tag says what its nodes show.
    m_services.panels.sendTagCells(m_services.tags.setTagVisible(isVisible, name));
}

void EditRecorderImpl::performRenameTag(const std::string& from, const std::string& to) {
    m_services.panels.sendTagCells(m_services.tags.renameTag(from, to));
}

std::vector<std::string>
EditRecorderImpl::performAddTaggedElements(const std::vector<std::string>& elements,
                                           const std::string& tagName, Visibility visibility,
                                           Refresh refresh) {
    auto change = m_services.tags.addTaggedElements(elements, tagName);
    m_services.panels.sendTagCells(change.rows);
    m_services.panels.refreshInformation();
    // Only nodes of the elements the service reports as appended change; other requested elements
    // leave the graph alone. When none was appended, the graph service is not called.
    if (!change.elements.empty())
        m_services.graph.setNodes(hidingPatterns(change.elements), visibility == Visibility::shown);
    if (refresh == Refresh::canvas)
        m_services.panels.sendGraph();
    // A member of a local object is not moved implicitly on return, so without `std::move` the
    // vector would be copied.
    return std::move(change.elements);
}

std::vector<std::string>
EditRecorderImpl::performDeleteTaggedElements(const std::vector<std::string>& elements,
                                              const std::string& tagName) {
    auto change = m_services.tags.deleteTaggedElements(elements, tagName);
    m_services.panels.refreshInformation();
    // The nodes are shown whether or not the tag was visible, since after the removal this tag no
    // longer governs them.
    if (!change.elements.empty())
        m_services.graph.setNodes(hidingPatterns(change.elements), true);
    m_services.panels.sendTagCells(change.rows);
    m_services.panels.sendGraph();
    return std::move(change.elements);
}

bool EditRecorderImpl::performRenameTaggedElement(const std::string& from, const std::string& to,
                                                  const std::string& tagName) {
    // The check runs before the service call so that a refusal changes nothing. A tag that is not
    // found does not stop the step.
    const Tag* tag = firstTag(tagName);
    if (tag && holds(tag->taggedElements, to))
        return false;
    m_services.panels.sendTagCells(m_services.tags.renameTaggedElement(from, to, tagName));
    // The tag is looked up afresh, so the pointer from before the rename is not relied on. If none
    // is found, the new element counts as visible.
    tag = firstTag(tagName);
    const bool tagVisible = tag ? tag->isVisible : true;
    // The old name is released before the new one takes the tag's state. Renaming "A" to "B" in a
    // hidden tag shows the nodes of "A", then hides those of "B"; a node that matches both
    // patterns ends up hidden.
    applyHidingPatterns({from}, Visibility::shown, Refresh::canvas);
    applyHidingPatterns({to}, visibility(tagVisible), Refresh::canvas);
    return true;
}

void EditRecorderImpl::refreshTags() {
    const auto content = m_content.lock();
    if (!content)
        return;
    // The cells are held in a local of this method, and their `enabled` value is what gets applied
    // again to both the tag and its nodes.
    const auto cells = m_services.tags.tagCellViewModels(content->tags);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::vector<std::string> elements;
        for (const auto& element : cells[i].elements)
            elements.push_back(element.name);
        // Only the last tag sends the canvas: with three tags, indexes 0 and 1 defer and index 2
        // sends. Where two tags share an element, the later one decides whether its nodes show.
        performSetTagVisible(cells[i].name, elements, visibility(cells[i].enabled),
                             i + 1 == cells.size() ? Refresh::canvas : Refresh::deferred);
    }
}

// Frameworks.

void EditRecorderImpl::applyFrameworks(
    const std::map<std::string, std::vector<std::string>>& frameworks) {
    const auto content = m_content.lock();
    if (!content)
        return;
    // The returned pointer is borrowed from the content's list, which `content` keeps alive for
    // this method.
    const auto named = [&](const std::string& name) -> Framework* {
        for (const auto& framework : content->frameworks) {
            if (framework && ordalis::canonicalEquals(framework->name, name))
                return framework.get();
        }
        return nullptr;
    };
    std::size_t remaining = frameworks.size();
    for (const auto& [name, entities] : frameworks) {
        const bool last = --remaining == 0;
        // A tag of that title would stand in for the framework's own companion tag.
        if (named(name) || firstTag(name))
            continue;
        m_services.frameworks.add(std::make_shared<Framework>(name));
        performAddTag(name, TagKind::companion);
        for (const auto& entity : entities) {
            // A refusal by the framework service skips the tagging only; the outline move below
            // runs for each entity.
            if (m_services.frameworks.addEntity(entity, name))
                performAddTaggedElements({entity}, name, Visibility::shown, Refresh::deferred);
            m_services.projectStructure.moveElements(entity, name);
            m_services.panels.sendOutline();
        }
        // Looked up after the loop, so the hiding covers the entities the framework really lists.
        // Elements shown one by one above therefore end up hidden together with the nodes titled
        // like the framework.
        const Framework* framework = named(name);
        performSetTagVisible(name, framework ? framework->entityNames : std::vector<std::string>{},
                             Visibility::hidden, last ? Refresh::canvas : Refresh::deferred);
    }
}

bool EditRecorderImpl::performAddFramework(const std::string& name) {
    const auto content = m_content.lock();
    if (!content)
        return false;
    // A tag of that title would stand in for the framework's own companion tag.
    if (hasFramework(*content, name) || firstTag(name))
        return false;
    m_services.frameworks.add(std::make_shared<Framework>(name));
    performAddTag(name, TagKind::companion);
    // Unlike `applyFrameworks`, this step adds the framework's node to the graph itself and leaves
    // the companion tag's visibility alone.
    m_services.graph.addFrameworkNode(name);
    m_services.panels.resetCanvasCache();
    m_services.panels.sendGraph();
    return true;
}

void EditRecorderImpl::performRemoveFramework(const std::string& name,
                                              const std::vector<std::string>& entityNames) {
    m_services.frameworks.removeFramework(name);
    // The narrower scope replaces the default `allTags`. This call also shows the entities' nodes
    // again before the framework's node is taken out.
    performDeleteTag(name, entityNames, TagDeletionScope::createdByFramework);
    m_services.graph.removeFrameworkNode(name);
    for (const auto& entity : entityNames)
        m_services.projectStructure.removeElements(entity, name);
    m_services.panels.resetCanvasCache();
    m_services.panels.sendGraph();
    // A framework without entities had nothing moved in the outline, so neither the outline nor
    // the metrics need renewing.
    if (!entityNames.empty()) {
        m_services.panels.sendOutline();
        recalculateCompletely();
    }
}

// The framework must list the entity already; both callers get a success from `addEntity` first.
// Nothing is sent to the canvas or outline here, so the caller has to do that afterwards, once for
// several entities if it likes.
void EditRecorderImpl::placeEntityInFramework(const std::string& entity,
                                              const std::string& framework) {
    performAddTaggedElements({entity}, framework, Visibility::shown, Refresh::deferred);
    m_services.projectStructure.moveElements(entity, framework);
    m_services.graph.addEntities(entity, framework);
}

void EditRecorderImpl::performRestoreFramework(const std::string& name,
                                               const std::vector<std::string>& entityNames) {
    if (!performAddFramework(name))
        return;
    bool placed = false;
    for (const auto& entity : entityNames) {
        // An entity the service refuses is left out and the rest go on: if "A" is refused and "B"
        // accepted, only "B" is placed.
        if (!m_services.frameworks.addEntity(entity, name))
            continue;
        placeEntityInFramework(entity, name);
        placed = true;
    }
    // `performAddFramework` has already sent the graph with the new node, so with no entity placed
    // there is nothing more to refresh.
    if (!placed)
        return;
    m_services.panels.sendOutline();
    m_services.panels.resetCanvasCache();
    m_services.panels.sendGraph();
    recalculateCompletely();
}

bool EditRecorderImpl::performRenameFramework(const std::string& from, const std::string& to) {
    // The companion tag takes the new name too, so an existing tag of that title blocks the rename
    // before anything changes. The delegate is notified on this refusal.
    if (firstTag(to)) {
        m_services.frameworks.notifyDelegate();
        return false;
    }
    if (!m_services.frameworks.renameFramework(from, to))
        return false;
    performRenameTag(from, to);
    // The outline keeps moved elements under the framework's name.
    if (const auto content = m_content.lock(); content && content->projectStructureViewModel) {
        auto& moved = content->projectStructureViewModel->elementsMovedToFramework;
        // Extracting the map node lets its key change without copying the list of moved elements.
        // The handle is empty when nothing was moved under the old name, and the block is then
        // skipped.
        if (auto entry = moved.extract(from)) {
            entry.key() = to;
            moved.insert(std::move(entry));
        }
    }
    m_services.panels.resetCanvasCache();
    m_services.graph.renameFrameworkNode(from, to);
    m_services.panels.sendGraph();
    return true;
}

bool EditRecorderImpl::performAddFrameworkEntity(const std::string& entity,
                                                 const std::string& framework) {
    if (!m_services.frameworks.addEntity(entity, framework))
        return false;
    placeEntityInFramework(entity, framework);
    m_services.panels.sendOutline();
    m_services.panels.resetCanvasCache();
    m_services.panels.sendGraph();
    // The metrics are recalculated once the entity is placed, because the calculator reads the
    // content's graph as it stands at the call.
    recalculateCompletely();
    return true;
}

bool EditRecorderImpl::performRemoveFrameworkEntity(const std::string& entity,
                                                    const std::string& framework) {
    if (!m_services.frameworks.removeEntity(entity, framework))
        return false;
    // This already sends a graph to the canvas, but the entity's nodes and edges are settled only
    // by the calls below, hence the second send at the end.
    performDeleteTaggedElements({entity}, framework);
    m_services.graph.restoreNodes(entity, framework);
    m_services.graph.removeFrameworkEntityEdges(entity, framework);
    m_services.projectStructure.removeElements(entity, framework);
    recalculateCompletely();
    m_services.panels.resetCanvasCache();
    m_services.panels.sendGraph();
    m_services.panels.sendOutline();
    return true;
}

bool EditRecorderImpl::performRenameFrameworkEntity(const std::string& from, const std::string& to,
                                                    const std::string& framework) {
    // The new name goes in before the old one comes out, so a refusal leaves the framework still
    // listing `from`.
    if (!m_services.frameworks.addEntity(to, framework)) {
        m_services.frameworks.notifyDelegate();
        return false;
    }
    m_services.frameworks.removeEntity(from, framework);
    // The result is not used: if the companion tag already holds `to`, the tag stays as it is and
    // the graph and outline are still updated.
    performRenameTaggedElement(from, to, framework);
    // The old entity is taken out of the framework in the graph before the new one is put in; the
    // outline below follows the same order.
    m_services.graph.restoreNodes(from, framework);
    m_services.graph.removeFrameworkEntityEdges(from, framework);
    m_services.graph.addEntities(to, framework);
    m_services.projectStructure.removeElements(from, framework);
    m_services.projectStructure.moveElements(to, framework);
    recalculateCompletely();
    m_services.panels.sendGraph();
    m_services.panels.sendOutline();
    return true;
}

void EditRecorderImpl::recalculateCompletely() {
    const auto content = m_content.lock();
    // Without content or a graph the calculator still runs, on an empty graph, instead of being
    // skipped.
    if (content && content->graphViewModel)
        m_services.calculator.calculate(MetricCalculationType::complete, *content->graphViewModel);
    else
        m_services.calculator.calculate(MetricCalculationType::complete, GraphViewModel());
}

} // namespace pelidor
