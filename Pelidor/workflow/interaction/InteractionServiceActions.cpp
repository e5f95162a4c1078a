// The recorded user actions of `InteractionServiceImpl` and the steps behind them.

#include "workflow/interaction/InteractionServiceImpl.h"

#include "content/ActionModel.h"
#include "content/AnalysisContent.h"
#include "editing/GraphUserActions.h"
#include "workflow/interaction/IdentifierSet.h"

#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/RemovingDuplicates.h>

#include <algorithm>
#include <unordered_set>

namespace pelidor {

namespace {

// Compares canonically, like the title checks below, so two encodings of one name cannot slip past
// a duplicate test.
bool holds(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& held) {
        return ordalis::canonicalEquals(held, name);
    });
}

bool hasFramework(const AnalysisContent& content, const std::string& name) {
    return std::any_of(content.frameworks.begin(), content.frameworks.end(),
                       [&](const FrameworkPtr& framework) {
                           return framework && ordalis::canonicalEquals(framework->name, name);
                       });
}

/// Whether every node is still one of `graph`'s (a new run replaces the node objects).
bool allInGraph(const std::optional<GraphViewModel>& graph,
                const std::vector<NodeViewModelPtr>& nodes) {
    // Without a graph only an empty list passes. `performMove` relies on this to let a move of no
    // nodes through.
    if (!graph)
        return nodes.empty();
    // Pointers are compared, not identifiers, so a node of an earlier run fails even if a new one
    // has the same path. Building the set once avoids a walk through the whole graph for each
    // node.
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

// Recording.

void InteractionServiceImpl::record(ActionType type, Work execute, Work inverse) {
    auto action =
        std::make_shared<ActionModel>(std::move(type), Date::now(), false,
                                      weakly(std::move(execute)), weakly(std::move(inverse)));
    // The entry joins the history before its work runs and stays there even if the work finds
    // nothing to do. Callers that may be refused check first or use `recordIfDone`.
    m_historyService->add(action);
    action->execute();
}

// Runs the work first and keeps the entry only if the work reports success, so a refused edit
// leaves no undo step that would revert something it never did.
void InteractionServiceImpl::recordIfDone(ActionType type,
                                          std::function<bool(InteractionServiceImpl&)> execute,
                                          Work inverse) {
    // Shared with the action, which keeps the lambda after this function returns; a reference to a
    // local flag would dangle on a later execution.
    auto succeeded = std::make_shared<bool>(false);
    auto run = [weak = weak_from_this(), succeeded, execute = std::move(execute)] {
        // The history may hold the action longer than the service lives, hence the weak reference.
        // A service that is gone counts as not done.
        const auto self = weak.lock();
        *succeeded = self && execute(*self);
    };
    auto action = std::make_shared<ActionModel>(std::move(type), Date::now(), false, std::move(run),
                                                weakly(std::move(inverse)));
    action->execute();
    if (*succeeded)
        m_historyService->add(action);
}

// For work the caller has already carried out: `execute` is stored for a later repetition and not
// run here, otherwise the change would be applied twice.
void InteractionServiceImpl::recordDone(ActionType type, Work execute, Work inverse) {
    m_historyService->add(std::make_shared<ActionModel>(std::move(type), Date::now(), false,
                                                        weakly(std::move(execute)),
                                                        weakly(std::move(inverse))));
}

// Graph.

void InteractionServiceImpl::selectNodes(const std::vector<NodeIdentifier>& ids) {
    if (m_graphServiceDelegate)
        m_graphServiceDelegate->show(m_graphService->nodes(ids));
    updateInformation(ids);
    // Made without execute and inverse work, unlike the other entries recorded in these actions: a
    // selection is noted but brings no step to revert.
    m_historyService->add(std::make_shared<ActionModel>(ActionType::Selected{ids}, Date::now()));
}

void InteractionServiceImpl::moveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) {
    std::vector<NodeIdentifier> ids;
    // The nodes must not be null: their ids are read here, before `performMove` makes its checks.
    for (const auto& node : nodes)
        ids.push_back(node->id);
    // An offset of (10, -4) is undone by (-10, 4). Both directions go through `performMove`, so
    // both are checked against the current graph.
    const QPointF back(-offset.x(), -offset.y());
    record(
        ActionType::Moved{std::move(ids), offset},
        [nodes, offset](InteractionServiceImpl& self) { self.performMove(nodes, offset); },
        [nodes, back](InteractionServiceImpl& self) { self.performMove(nodes, back); });
}

void InteractionServiceImpl::toggleNode(const NodeViewModelPtr& node) {
    if (!node || node->subNodes.empty())
        return;
    // The type is chosen from the state before the toggle: a node that is open now is recorded as
    // closed.
    ActionType type = node->opened ? ActionType(ActionType::Closed{node->id})
                                   : ActionType(ActionType::Opened{node->id});
    // Toggling twice leads back to the start, so the same work serves as execute and inverse.
    auto toggle = [node](InteractionServiceImpl& self) { self.performToggle(node); };
    record(std::move(type), toggle, toggle);
}

void InteractionServiceImpl::performMove(const std::vector<NodeViewModelPtr>& nodes,
                                         QPointF offset) {
    const auto content = m_content.lock();
    // The history may still hold nodes of a former run. Their move is then dropped, because
    // shifting objects the graph no longer contains would change nothing on the canvas.
    if (!content || !allInGraph(content->graphViewModel, nodes))
        return;
    m_graphService->moveNodes(nodes, offset);
    if (m_graphServiceDelegate) {
        // A move of no nodes may come before the first graph: the canvas gets an empty one.
        m_graphServiceDelegate->update(content->graphViewModel ? *content->graphViewModel
                                                               : GraphViewModel());
        // The selection follows the model, so that it refers to nodes the canvas has just been
        // given.
        m_graphServiceDelegate->show(nodes);
    }
}

void InteractionServiceImpl::performToggle(const NodeViewModelPtr& node) {
    const auto content = m_content.lock();
    // Repeats the test of the public method because an undo or redo can come much later, when the
    // graph may have been replaced.
    if (!content || !node || node->subNodes.empty() || !allInGraph(content->graphViewModel, {node}))
        return;
    // The qualification is needed: inside the class the member `toggleNode` hides the free
    // function of that name.
    pelidor::toggleNode(*m_graphService, *node);
    if (m_graphServiceDelegate) {
        // The graph surely exists here: `allInGraph` refuses a non-empty list when there is none.
        m_graphServiceDelegate->update(*content->graphViewModel);
        m_graphServiceDelegate->show({node});
    }
}

void InteractionServiceImpl::applyHidingPatterns(const std::vector<std::string>& patterns,
                                                 bool visible, bool refresh) {
    pelidor::applyHidingPatterns(*m_graphService, patterns, visible);
    // With `refresh` false the caller has to send the graph itself, which lets several changes
    // share one update.
    if (refresh)
        sendGraph();
}

// Tags.

void InteractionServiceImpl::addTag(const std::string& name) {
    recordIfDone(
        ActionType::TagAdded{name},
        [name](InteractionServiceImpl& self) {
            // When the title exists already, `appended` is false and nothing is recorded, though
            // the rows have been sent by then.
            return self.performAddTag(name, true, false).appended;
        },
        [name](InteractionServiceImpl& self) { self.performDeleteTag(name, {}); });
}

void InteractionServiceImpl::deleteTag(const std::string& name,
                                       const std::vector<std::string>& elements, bool isVisible) {
    record(
        ActionType::TagDeleted{name},
        [name, elements](InteractionServiceImpl& self) { self.performDeleteTag(name, elements); },
        [name, elements, isVisible](InteractionServiceImpl& self) {
            // Once the tag is deleted its elements and visibility can no longer be read from it,
            // so the inverse carries the values the caller passed in.
            self.performRestoreTag(name, elements, isVisible);
        });
}

void InteractionServiceImpl::renameTag(const std::string& from, const std::string& to) {
    const auto content = m_content.lock();
    if (!content)
        return;
    // The tag being renamed is left out of the duplicate test by address, so giving it a
    // canonically equal spelling of its own title is not refused. Without a tag titled `from` this
    // is null and any tag titled `to` refuses the rename.
    const Tag* renamed = firstTag(from);
    const bool taken =
        std::any_of(content->tags.begin(), content->tags.end(), [&](const TagPtr& tag) {
            return tag && tag.get() != renamed && ordalis::canonicalEquals(tag->title, to);
        });
    // Checked before recording, because `record` adds its entry whatever the work does.
    if (taken) {
        sendAllTagCells();
        return;
    }
    record(
        ActionType::TagRenamed{from, to},
        [from, to](InteractionServiceImpl& self) { self.performRenameTag(from, to); },
        [from, to](InteractionServiceImpl& self) { self.performRenameTag(to, from); });
}

void InteractionServiceImpl::setTagVisible(const std::string& name,
                                           const std::vector<std::string>& elements, bool visible) {
    // The entry notes how many elements were passed, not which: hiding a tag with three elements
    // gives its name and 3. The names themselves are captured by the work below.
    const auto count = static_cast<std::int64_t>(elements.size());
    ActionType type = visible ? ActionType(ActionType::TagShown{name, count})
                              : ActionType(ActionType::TagHidden{name, count});
    record(
        std::move(type),
        [name, elements, visible](InteractionServiceImpl& self) {
            self.performSetTagVisible(name, elements, visible, true);
        },
        [name, elements, visible](InteractionServiceImpl& self) {
            self.performSetTagVisible(name, elements, !visible, true);
        });
}

void InteractionServiceImpl::addTaggedElements(const std::vector<std::string>& elements,
                                               const std::string& tagName, bool isVisible) {
    // Done first to learn which elements were new; the history gets just those. If the tag holds A
    // and A and B are requested, B is recorded, and undo takes out B while A stays.
    auto added = performAddTaggedElements(elements, tagName, isVisible, true);
    if (added.empty())
        return;
    recordDone(
        ActionType::TaggedElementsAdded{added, tagName},
        [added, tagName, isVisible](InteractionServiceImpl& self) {
            self.performAddTaggedElements(added, tagName, isVisible, true);
        },
        [added, tagName](InteractionServiceImpl& self) {
            self.performDeleteTaggedElements(added, tagName);
        });
}

void InteractionServiceImpl::deleteTaggedElements(const std::vector<std::string>& elements,
                                                  const std::string& tagName, bool isVisible) {
    // The same pattern as in `addTaggedElements`: undo puts back what was really removed. It needs
    // `isVisible`, since the removal shows the nodes and those of a hidden tag must be hidden
    // again.
    auto removed = performDeleteTaggedElements(elements, tagName);
    if (removed.empty())
        return;
    recordDone(
        ActionType::TaggedElementsDeleted{removed, tagName},
        [removed, tagName](InteractionServiceImpl& self) {
            self.performDeleteTaggedElements(removed, tagName);
        },
        [removed, tagName, isVisible](InteractionServiceImpl& self) {
            self.performAddTaggedElements(removed, tagName, isVisible, true);
        });
}

void InteractionServiceImpl::renameTaggedElement(const std::string& from, const std::string& to,
                                                 const std::string& tagName) {
    const Tag* tag = firstTag(tagName);
    // The refusal has to come before `record`; the equal test in `performRenameTaggedElement`
    // comes too late to keep the entry out of the history.
    if (tag && holds(tag->taggedElements, to)) {
        sendAllTagCells();
        return;
    }
    record(
        ActionType::TaggedElementRenamed{from, to, tagName},
        [from, to, tagName](InteractionServiceImpl& self) {
            self.performRenameTaggedElement(from, to, tagName);
        },
        [from, to, tagName](InteractionServiceImpl& self) {
            self.performRenameTaggedElement(to, from, tagName);
        });
}

void InteractionServiceImpl::addToTag(const std::string& tagName, const NodeViewModel& node,
                                      bool hide) {
    const Tag* tag = firstTag(tagName);
    // Read before the addition, so the new elements take the tag's present state. A missing tag
    // counts as hidden, which also rules out the hiding step below.
    const bool isVisible = tag ? tag->isVisible : false;
    std::vector<std::string> elements;
    for (const auto& id : presentedNodeIds())
        elements.push_back(id.name());
    elements.push_back(node.title);
    // The clicked node may be among the presented ones too and would then appear twice in the
    // list.
    addTaggedElements(ordalis::removingDuplicates(elements), tagName, isVisible);
    if (isVisible && hide) {
        // Looked up again after the addition, so that the list passed on includes the new elements
        // and no pointer from before the change is used.
        tag = firstTag(tagName);
        setTagVisible(tagName, tag ? tag->taggedElements : std::vector<std::string>{}, false);
    }
}

TagAddition InteractionServiceImpl::performAddTag(const std::string& name, bool isEditable,
                                                  bool createdByFramework) {
    auto addition = m_tagService->addTag(name, isEditable, createdByFramework);
    sendTagCells(addition.rows);
    // The caller reads `appended` from the result to tell a new tag from an existing one.
    return addition;
}

void InteractionServiceImpl::performSetTagVisible(const std::string& name,
                                                  const std::vector<std::string>& elements,
                                                  bool visible, bool refresh) {
    sendTagCells(m_tagService->setTagVisible(visible, name));
    // The nodes titled like the tag (a framework's column) follow it, with its elements.
    std::vector<std::string> patterns{name};
    // A tag "UI" with the elements "Button" and "Label" gives the patterns "UI", "Button",
    // "Label".
    patterns.insert(patterns.end(), elements.begin(), elements.end());
    applyHidingPatterns(patterns, visible, refresh);
}

void InteractionServiceImpl::performDeleteTag(const std::string& name,
                                              const std::vector<std::string>& elements,
                                              TagDeletionScope scope) {
    // The nodes are shown while the tag still exists. Deleting a hidden tag without this step
    // would leave them hidden with no tag left to show them. With no elements given, just the
    // nodes titled like the tag are covered.
    performSetTagVisible(name, elements, true, true);
    sendTagCells(m_tagService->deleteTag(name, scope));
}

void InteractionServiceImpl::performRestoreTag(const std::string& name,
                                               const std::vector<std::string>& elements,
                                               bool isVisible) {
    // The tag comes first so that the elements have a place to go. It returns as an editable user
    // tag, not as one created by a framework.
    performAddTag(name, true, false);
    performAddTaggedElements(elements, name, isVisible, true);
    // The restored tag says what its nodes show.
    sendTagCells(m_tagService->setTagVisible(isVisible, name));
}

void InteractionServiceImpl::performRenameTag(const std::string& from, const std::string& to) {
    sendTagCells(m_tagService->renameTag(from, to));
}

std::vector<std::string>
InteractionServiceImpl::performAddTaggedElements(const std::vector<std::string>& elements,
                                                 const std::string& tagName, bool isVisible,
                                                 bool refresh) {
    auto change = m_tagService->addTaggedElements(elements, tagName);
    sendTagCells(change.rows);
    updateInformation(presentedNodeIds());
    // Just the elements the service reports as changed take the visibility; nodes of elements the
    // tag held before keep their state.
    if (!change.elements.empty())
        m_graphService->setNodes(hidingPatterns(change.elements), isVisible);
    // `placeEntityInFramework` passes false here, as its callers send the graph after further
    // steps.
    if (refresh)
        sendGraph();
    // The explicit move is needed: a member of a local variable is not moved implicitly on return
    // and would be copied.
    return std::move(change.elements);
}

std::vector<std::string>
InteractionServiceImpl::performDeleteTaggedElements(const std::vector<std::string>& elements,
                                                    const std::string& tagName) {
    auto change = m_tagService->deleteTaggedElements(elements, tagName);
    updateInformation(presentedNodeIds());
    // Elements that leave a tag become visible even if the tag is hidden, because it no longer
    // governs them.
    if (!change.elements.empty())
        m_graphService->setNodes(hidingPatterns(change.elements), true);
    sendTagCells(change.rows);
    sendGraph();
    return std::move(change.elements);
}

bool InteractionServiceImpl::performRenameTaggedElement(const std::string& from,
                                                        const std::string& to,
                                                        const std::string& tagName) {
    const Tag* tag = firstTag(tagName);
    // Tested again here because undo, redo and the framework rename call this directly, without
    // the check in `renameTaggedElement`.
    if (tag && holds(tag->taggedElements, to))
        return false;
    sendTagCells(m_tagService->renameTaggedElement(from, to, tagName));
    tag = firstTag(tagName);
    // Read after the rename through a fresh lookup; a missing tag counts as visible.
    const bool tagVisible = tag ? tag->isVisible : true;
    // The old name is released and the new one follows the tag. Renaming A to B in a hidden tag
    // shows the nodes matching A and hides those matching B.
    applyHidingPatterns({from}, true, true);
    applyHidingPatterns({to}, tagVisible, true);
    return true;
}

// Frameworks.

void InteractionServiceImpl::addFramework(const std::string& name) {
    recordIfDone(
        ActionType::FrameworkAdded{name},
        [name](InteractionServiceImpl& self) { return self.performAddFramework(name); },
        [name](InteractionServiceImpl& self) { self.performRemoveFramework(name, {}); });
}

void InteractionServiceImpl::removeFramework(const std::string& name,
                                             const std::vector<std::string>& entityNames) {
    record(
        ActionType::FrameworkRemoved{name},
        [name, entityNames](InteractionServiceImpl& self) {
            self.performRemoveFramework(name, entityNames);
        },
        [name, entityNames](InteractionServiceImpl& self) {
            // The framework no longer exists when this runs, so its entities come from the
            // captured list.
            self.performRestoreFramework(name, entityNames);
        });
}

void InteractionServiceImpl::renameFramework(const std::string& from, const std::string& to) {
    recordIfDone(
        ActionType::FrameworkRenamed{from, to},
        [from, to](InteractionServiceImpl& self) { return self.performRenameFramework(from, to); },
        [from, to](InteractionServiceImpl& self) { self.performRenameFramework(to, from); });
}

void InteractionServiceImpl::addFrameworkEntity(const std::string& entity,
                                                const std::string& framework) {
    recordIfDone(
        ActionType::FrameworkEntityAdded{entity, framework},
        [entity, framework](InteractionServiceImpl& self) {
            return self.performAddFrameworkEntity(entity, framework);
        },
        [entity, framework](InteractionServiceImpl& self) {
            self.performRemoveFrameworkEntity(entity, framework);
        });
}

void InteractionServiceImpl::removeFrameworkEntity(const std::string& entity,
                                                   const std::string& framework) {
    recordIfDone(
        ActionType::FrameworkEntityRemoved{entity, framework},
        [entity, framework](InteractionServiceImpl& self) {
            return self.performRemoveFrameworkEntity(entity, framework);
        },
        [entity, framework](InteractionServiceImpl& self) {
            self.performAddFrameworkEntity(entity, framework);
        });
}

void InteractionServiceImpl::renameFrameworkEntity(const std::string& from, const std::string& to,
                                                   const std::string& framework) {
    recordIfDone(
        ActionType::FrameworkEntityRenamed{from, to, framework},
        [from, to, framework](InteractionServiceImpl& self) {
            return self.performRenameFrameworkEntity(from, to, framework);
        },
        [from, to, framework](InteractionServiceImpl& self) {
            self.performRenameFrameworkEntity(to, from, framework);
        });
}

void InteractionServiceImpl::addToFramework(const std::string& frameworkName,
                                            const NodeViewModel& node) {
    const auto content = m_content.lock();
    if (!content || !content->graphViewModel)
        return;
    auto ids = presentedNodeIds();
    ids.push_back(node.id);
    const IdentifierSet chosen(ids);
    std::vector<std::string> titles;
    // The ids do not tell a node's type, so the graph's nodes are searched for the chosen
    // entities. The cheap name test precedes the full lookup because most nodes fail it.
    for (const auto& candidate : content->graphViewModel->nodesAsList) {
        if (candidate && candidate->type == NodeType::entity &&
            chosen.mayEnd(candidate->id.fullPath) && chosen.contains(candidate->id))
            titles.push_back(candidate->title);
    }
    // The titles were collected beforehand because these steps alter the graph, whose node list
    // must not change while it is being walked. Removal and addition are recorded as separate
    // entries.
    for (const auto& title : titles) {
        // Searched afresh for each title, as the step before may have changed the frameworks'
        // lists.
        const auto listing =
            std::find_if(content->frameworks.begin(), content->frameworks.end(),
                         [&](const FrameworkPtr& framework) {
                             return framework && holds(framework->entityNames, title);
                         });
        // The removal must precede the addition, which is refused while a framework still lists
        // the entity.
        if (listing != content->frameworks.end())
            removeFrameworkEntity(title, (*listing)->name);
        addFrameworkEntity(title, frameworkName);
    }
}

bool InteractionServiceImpl::performAddFramework(const std::string& name) {
    const auto content = m_content.lock();
    if (!content)
        return false;
    // A tag of that title would stand in for the framework's own companion tag.
    if (hasFramework(*content, name) || firstTag(name))
        return false;
    // Framework, companion tag and graph column share one name, and later steps find the tag and
    // the column by it. Both refusals lie above, so a refused call leaves nothing half made.
    m_frameworkService->add(std::make_shared<Framework>(name));
    performAddTag(name, false, true);
    m_graphService->addFrameworkNode(name);
    // The cache goes before the new model is sent, or the canvas could draw from data derived from
    // the former nodes.
    resetCanvasCache();
    sendGraph();
    return true;
}

void InteractionServiceImpl::performRemoveFramework(const std::string& name,
                                                    const std::vector<std::string>& entityNames) {
    m_frameworkService->removeFramework(name);
    // Passing the entities makes their nodes visible again before the companion tag disappears.
    performDeleteTag(name, entityNames, TagDeletionScope::createdByFramework);
    m_graphService->removeFrameworkNode(name);
    for (const auto& entity : entityNames)
        m_projectStructureService->removeElements(entity, name);
    resetCanvasCache();
    sendGraph();
    // Without entities no outline element was moved and no node changed its place, so the outline
    // and the costly recalculation are left out.
    if (!entityNames.empty()) {
        sendOutline();
        recalculateCompletely();
    }
}

// Brings tag, outline and graph in line with an entity the framework service has already accepted;
// both callers call `addEntity` first. It sends no graph or outline itself, so several entities
// can share one refresh.
void InteractionServiceImpl::placeEntityInFramework(const std::string& entity,
                                                    const std::string& framework) {
    performAddTaggedElements({entity}, framework, true, false);
    m_projectStructureService->moveElements(entity, framework);
    m_graphService->addEntities(entity, framework);
}

void InteractionServiceImpl::performRestoreFramework(const std::string& name,
                                                     const std::vector<std::string>& entityNames) {
    // If the name has been taken in the meantime, nothing is restored.
    if (!performAddFramework(name))
        return;
    bool placed = false;
    for (const auto& entity : entityNames) {
        // An entity the service refuses is skipped and the others are still restored.
        if (!m_frameworkService->addEntity(entity, name))
            continue;
        placeEntityInFramework(entity, name);
        placed = true;
    }
    // With nothing placed, the graph sent by `performAddFramework` is still current.
    if (!placed)
        return;
    sendOutline();
    resetCanvasCache();
    sendGraph();
    // One recalculation covers the whole list: five restored entities cost one, not the five that
    // repeated `performAddFrameworkEntity` calls would need.
    recalculateCompletely();
}

bool InteractionServiceImpl::performRenameFramework(const std::string& from,
                                                    const std::string& to) {
    // Tested before the framework is touched, because the companion tag must take the same title
    // and could not share it with another tag.
    if (firstTag(to)) {
        m_frameworkService->notifyDelegate();
        return false;
    }
    if (!m_frameworkService->renameFramework(from, to))
        return false;
    // The tag has to follow, since entities added or removed later address it by the framework's
    // name.
    performRenameTag(from, to);
    // The outline keeps moved elements under the framework's name.
    if (const auto content = m_content.lock(); content && content->projectStructureViewModel) {
        auto& moved = content->projectStructureViewModel->elementsMovedToFramework;
        // Taking the map node out allows its key to be changed without copying the elements. A
        // framework without moved elements gives an empty handle, and the step is skipped.
        if (auto entry = moved.extract(from)) {
            entry.key() = to;
            moved.insert(std::move(entry));
        }
    }
    // Done before the column is renamed, so nothing the canvas derived under the old name remains
    // when the graph is sent.
    if (m_graphServiceDelegate)
        m_graphServiceDelegate->resetNodeCache();
    m_graphService->renameFrameworkNode(from, to);
    sendGraph();
    return true;
}

bool InteractionServiceImpl::performAddFrameworkEntity(const std::string& entity,
                                                       const std::string& framework) {
    // This call is the gate: a refusal leaves tag, outline and graph untouched and keeps the entry
    // out of the history.
    if (!m_frameworkService->addEntity(entity, framework))
        return false;
    placeEntityInFramework(entity, framework);
    sendOutline();
    resetCanvasCache();
    sendGraph();
    recalculateCompletely();
    return true;
}

bool InteractionServiceImpl::performRemoveFrameworkEntity(const std::string& entity,
                                                          const std::string& framework) {
    if (!m_frameworkService->removeEntity(entity, framework))
        return false;
    // Undoes `placeEntityInFramework` piece by piece: the tag element, then the nodes and edges in
    // the graph, then the outline elements. A part left out would still show the entity in the
    // framework.
    performDeleteTaggedElements({entity}, framework);
    m_graphService->restoreNodes(entity, framework);
    m_graphService->removeFrameworkEntityEdges(entity, framework);
    m_projectStructureService->removeElements(entity, framework);
    recalculateCompletely();
    resetCanvasCache();
    sendGraph();
    sendOutline();
    return true;
}

bool InteractionServiceImpl::performRenameFrameworkEntity(const std::string& from,
                                                          const std::string& to,
                                                          const std::string& framework) {
    // Adding the new name first doubles as the duplicate check: if it is refused, `from` is still
    // listed and nothing needs to be rolled back.
    if (!m_frameworkService->addEntity(to, framework)) {
        m_frameworkService->notifyDelegate();
        return false;
    }
    m_frameworkService->removeEntity(from, framework);
    performRenameTaggedElement(from, to, framework);
    // The nodes of the old name leave the framework before those of the new one are moved in; the
    // outline below follows the same order.
    m_graphService->restoreNodes(from, framework);
    m_graphService->removeFrameworkEntityEdges(from, framework);
    m_graphService->addEntities(to, framework);
    m_projectStructureService->removeElements(from, framework);
    m_projectStructureService->moveElements(to, framework);
    // Runs once, after both names have been handled, so the metrics are not computed for the state
    // in between.
    recalculateCompletely();
    sendGraph();
    sendOutline();
    return true;
}

} // namespace pelidor
