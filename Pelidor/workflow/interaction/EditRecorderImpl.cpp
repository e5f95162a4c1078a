/*
 * Turns user edits into typed actions, performs them and decides whether and when they enter the
 * history. The public methods put what the history entry describes into the action's payload and
 * what its steps need besides into `Arguments`. `record` then looks up the row of the action's
 * case in one table and binds the row's execute and inverse steps to copies of both. Larger edits
 * such as `addToTag` and `addToFramework` are chains of the single ones and can leave several
 * entries. Names are compared canonically, and the content is locked for the length of a call,
 * since it is held weakly.
 */
#include "workflow/interaction/EditRecorderImpl.h"

#include "content/ActionModel.h"
#include "content/AnalysisContent.h"
#include "workflow/interaction/IdentifierSet.h"

#include <ordalis/support/CanonicalString.h>
#include <ordalis/support/RemovingDuplicates.h>

#include <QString>

#include <algorithm>
#include <cassert>
#include <type_traits>

namespace pelidor {

EditRecorderImpl::EditRecorderImpl(std::weak_ptr<AnalysisContent> content, Services services,
                                   ServiceLifetime lifetime)
    : m_content(std::move(content))
    , m_services(services)
    , m_lifetime(std::move(lifetime)) {}

// The table of the recorded cases.

struct EditRecorderImpl::Arguments {
    /// The node objects of a move or a toggle.
    std::vector<NodeViewModelPtr> nodes = {};
    /// A deleted tag's elements, a shown or hidden tag's, a removed framework's entities.
    std::vector<std::string> elements = {};
    /// The tag's visibility when elements are given back to it or it is restored.
    bool isVisible = false;
};

// One row of the table. The steps are plain function pointers and capture nothing: the recorder,
// action and arguments come in with the call, so one table serves all recorders.
struct EditRecorderImpl::Steps {
    /// Reports success; a step without a result always succeeds.
    using Step = bool (*)(EditRecorderImpl&, const ActionType&, const Arguments&);

    /// The index of the case the row was written for.
    std::size_t caseIndex;
    // Decides whether the edit is performed before or after it enters the history, or has no steps
    // at all.
    Recording recording;
    // Both steps stay null in a row that only marks; `record` returns before it would bind them.
    Step execute = nullptr;
    Step inverse = nullptr;
};

namespace {

/// A step over the payload of `Case`, made from a lambda without captures.
template <class Case, class Work> auto step() {
    return [](auto& recorder, const ActionType& type, const auto& arguments) -> bool {
        // `std::get` throws for a different case, so a step must come from the row that `stepsOf`
        // picked for this very action.
        const Case& payload = std::get<Case>(type.value);
        // Work that returns nothing counts as done. Work that returns a `bool` passes it on, which
        // is how an edit under `whenDone` can report a refusal and stay out of the history.
        if constexpr (std::is_void_v<decltype(Work{}(recorder, payload, arguments))>) {
            Work{}(recorder, payload, arguments);
            return true;
        } else {
            return Work{}(recorder, payload, arguments);
        }
    };
}

} // namespace

// The two lambdas are passed for their types alone; `step` makes a fresh one at the call, which
// works because they capture nothing. The index is read from a temporary variant that holds
// `Case`, so a case must be default constructible.
template <class Case, class Execute, class Inverse>
EditRecorderImpl::Steps EditRecorderImpl::row(Recording recording, Execute, Inverse) {
    return {ActionType::Value(std::in_place_type<Case>).index(), recording, step<Case, Execute>(),
            step<Case, Inverse>()};
}

// Finds the row by the variant's index. The table is built on the first call and shared from then
// on. A new case needs a row at the same position as in the variant.
const EditRecorderImpl::Steps& EditRecorderImpl::stepsOf(const ActionType& type) {
    using R = Recording;
    using E = EditRecorderImpl;
    using A = Arguments;
    using T = ActionType;
    using V = Visibility;
    // In the order of the cases; `p` is the payload of the row's case.
    static const Steps table[] = {
        // A move that would leave the drawable range is refused and recorded nowhere.
        row<T::Moved>(
            R::whenDone,
            [](E& e, const auto& p, const A& a) { return e.performMove(a.nodes, p.byOffset); },
            [](E& e, const auto& p, const A& a) { e.performMove(a.nodes, -p.byOffset); }),
        row<T::Opened>(
            R::historyFirst, [](E& e, const auto&, const A& a) { e.performToggle(a.nodes[0]); },
            [](E& e, const auto&, const A& a) { e.performToggle(a.nodes[0]); }),
        row<T::Closed>(
            R::historyFirst, [](E& e, const auto&, const A& a) { e.performToggle(a.nodes[0]); },
            [](E& e, const auto&, const A& a) { e.performToggle(a.nodes[0]); }),
        {ActionType::Value(std::in_place_type<T::Selected>).index(), R::markOnly},
        row<T::TagAdded>(
            R::whenDone,
            [](E& e, const auto& p, const A&) {
                // A tag that was not appended makes the step report failure, so no entry is left
                // whose undo would delete a tag this edit did not add.
                return e.performAddTag(p.tagName, TagKind::user).appended;
            },
            [](E& e, const auto& p, const A&) { e.performDeleteTag(p.tagName, {}); }),
        row<T::TagDeleted>(
            R::historyFirst,
            [](E& e, const auto& p, const A& a) { e.performDeleteTag(p.tagName, a.elements); },
            [](E& e, const auto& p, const A& a) {
                // The payload holds the name alone; the elements and the visibility come from what
                // the caller passed when the tag was deleted.
                e.performRestoreTag(p.tagName, a.elements, a.isVisible);
            }),
        row<T::TagRenamed>(
            R::historyFirst,
            [](E& e, const auto& p, const A&) { e.performRenameTag(p.from, p.to); },
            [](E& e, const auto& p, const A&) { e.performRenameTag(p.to, p.from); }),
        row<T::TagShown>(
            R::historyFirst,
            [](E& e, const auto& p, const A& a) {
                e.performSetTagVisible(p.tagName, a.elements, V::shown, Refresh::canvas);
            },
            [](E& e, const auto& p, const A& a) {
                e.performSetTagVisible(p.tagName, a.elements, V::hidden, Refresh::canvas);
            }),
        row<T::TagHidden>(
            R::historyFirst,
            [](E& e, const auto& p, const A& a) {
                e.performSetTagVisible(p.tagName, a.elements, V::hidden, Refresh::canvas);
            },
            [](E& e, const auto& p, const A& a) {
                e.performSetTagVisible(p.tagName, a.elements, V::shown, Refresh::canvas);
            }),
        row<T::TaggedElementsAdded>(
            R::alreadyDone,
            [](E& e, const auto& p, const A& a) {
                // The public method has already performed the edit once, so this step runs when
                // the entry is executed again, not while it is being recorded.
                e.performAddTaggedElements(p.elements, p.tagName, visibility(a.isVisible),
                                           Refresh::canvas);
            },
            [](E& e, const auto& p, const A&) {
                e.performDeleteTaggedElements(p.elements, p.tagName);
            }),
        row<T::TaggedElementsDeleted>(
            R::alreadyDone,
            [](E& e, const auto& p, const A&) {
                e.performDeleteTaggedElements(p.elements, p.tagName);
            },
            [](E& e, const auto& p, const A& a) {
                e.performAddTaggedElements(p.elements, p.tagName, visibility(a.isVisible),
                                           Refresh::canvas);
            }),
        row<T::TaggedElementRenamed>(
            R::historyFirst,
            [](E& e, const auto& p, const A&) {
                e.performRenameTaggedElement(p.from, p.to, p.tagName);
            },
            [](E& e, const auto& p, const A&) {
                e.performRenameTaggedElement(p.to, p.from, p.tagName);
            }),
        row<T::FrameworkAdded>(
            R::whenDone,
            [](E& e, const auto& p, const A&) { return e.performAddFramework(p.frameworkName); },
            [](E& e, const auto& p, const A&) { e.performRemoveFramework(p.frameworkName, {}); }),
        row<T::FrameworkRemoved>(
            R::historyFirst,
            [](E& e, const auto& p, const A& a) {
                e.performRemoveFramework(p.frameworkName, a.elements);
            },
            [](E& e, const auto& p, const A& a) {
                e.performRestoreFramework(p.frameworkName, a.elements);
            }),
        row<T::FrameworkRenamed>(
            R::whenDone,
            [](E& e, const auto& p, const A&) { return e.performRenameFramework(p.from, p.to); },
            [](E& e, const auto& p, const A&) { e.performRenameFramework(p.to, p.from); }),
        row<T::FrameworkEntityAdded>(
            R::whenDone,
            [](E& e, const auto& p, const A&) {
                return e.performAddFrameworkEntity(p.entityName, p.to);
            },
            [](E& e, const auto& p, const A&) {
                e.performRemoveFrameworkEntity(p.entityName, p.to);
            }),
        row<T::FrameworkEntityRemoved>(
            R::whenDone,
            [](E& e, const auto& p, const A&) {
                // A removal that reports failure is not recorded, so undo cannot add an entity
                // that this edit did not take out.
                return e.performRemoveFrameworkEntity(p.entityName, p.frameworkName);
            },
            [](E& e, const auto& p, const A&) {
                e.performAddFrameworkEntity(p.entityName, p.frameworkName);
            }),
        row<T::FrameworkEntityRenamed>(
            R::whenDone,
            [](E& e, const auto& p, const A&) {
                return e.performRenameFrameworkEntity(p.from, p.to, p.frameworkName);
            },
            [](E& e, const auto& p, const A&) {
                e.performRenameFrameworkEntity(p.to, p.from, p.frameworkName);
            }),
    };
    // This catches a missing or surplus row when compiling. Two swapped rows would pass it; the
    // assertion on the index below finds those, in builds with assertions.
    static_assert(std::size(table) == ActionType::caseCount);
    const Steps& steps = table[type.value.index()];
    assert(steps.caseIndex == type.value.index());
    return steps;
}

// Performs and records one action as its row demands. `arguments` must hold what the row's steps
// read: the steps of `Opened` and `Closed`, for instance, take the first node without checking
// that there is one.
void EditRecorderImpl::record(ActionType type, const Arguments& arguments) {
    const Steps& steps = stepsOf(type);
    if (steps.recording == Recording::markOnly) {
        m_services.history.add(std::make_shared<ActionModel>(std::move(type), Date::now()));
        return;
    }
    // The closure copies the action and the arguments, so an entry does not depend on the caller's
    // objects. Binding has to come before `type` is moved into the action model; a later bind
    // would copy a moved-from value.
    const auto bind = [&](Steps::Step step) {
        return m_lifetime.weakly(
            [this, step, type, arguments] { static_cast<void>(step(*this, type, arguments)); });
    };
    auto inverse = bind(steps.inverse);
    switch (steps.recording) {
    case Recording::historyFirst: {
        auto execute = bind(steps.execute);
        auto action = std::make_shared<ActionModel>(std::move(type), Date::now(), false,
                                                    std::move(execute), std::move(inverse));
        // The entry is in the history before the edit runs, and the step's result is ignored. This
        // order is for edits that are recorded whatever their step reports.
        m_services.history.add(action);
        action->execute();
        return;
    }
    // The edit runs first and is recorded on success. The action's closure returns nothing, so the
    // result travels through a cell that the closure and this method share.
    case Recording::whenDone: {
        // The success cell: false also when the service has gone.
        auto succeeded = std::make_shared<bool>(false);
        auto execute = [succeeded, run = m_lifetime.weakly(
                                       [this, succeeded, step = steps.execute, type, arguments] {
                                           *succeeded = step(*this, type, arguments);
                                       })] {
            *succeeded = false;
            // The step does not run once the service has gone, so the cell is cleared first;
            // otherwise a success from an earlier execution would remain in it.
            run();
        };
        auto action = std::make_shared<ActionModel>(std::move(type), Date::now(), false,
                                                    std::move(execute), std::move(inverse));
        action->execute();
        if (*succeeded)
            m_services.history.add(action);
        return;
    }
    // The caller has performed the edit and knows its outcome, so the entry is added without
    // running its execute step; running it here would do the edit twice.
    case Recording::alreadyDone: {
        auto execute = bind(steps.execute);
        m_services.history.add(std::make_shared<ActionModel>(
            std::move(type), Date::now(), false, std::move(execute), std::move(inverse)));
        return;
    }
    // Handled before the switch; the case is listed so that the switch covers all the recordings.
    case Recording::markOnly:
        return;
    }
}

// Canvas.

void EditRecorderImpl::selectNodes(const std::vector<NodeIdentifier>& ids) {
    // The selection is carried out here and not by steps, because its history entry is a mark
    // without any. An empty list passes through in the same way and is recorded too.
    m_services.panels.showSelection(m_services.graph.nodes(ids));
    m_services.panels.updateInformation(ids);
    record(ActionType::Selected{ids}, {});
}

// The payload names the nodes by identifier, while the steps work on the node objects passed
// beside it. The pointers must not be null. Undo moves by the negated offset: a move by (10, -4)
// is taken back by (-10, 4).
void EditRecorderImpl::moveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) {
    std::vector<NodeIdentifier> ids;
    for (const auto& node : nodes)
        ids.push_back(node->id);
    record(ActionType::Moved{std::move(ids), offset}, {.nodes = nodes});
}

void EditRecorderImpl::toggleNode(const NodeViewModelPtr& node) {
    // A node without subnodes has nothing to open, so it leaves no entry.
    if (!node || node->subNodes.empty())
        return;
    // The case has to be chosen from the state before the toggle: an opened node is recorded as
    // `Closed`. Both cases run the same toggle in both directions, since toggling twice restores
    // the node.
    ActionType type = node->opened ? ActionType(ActionType::Closed{node->id})
                                   : ActionType(ActionType::Opened{node->id});
    record(std::move(type), {.nodes = {node}});
}

// Tags.

void EditRecorderImpl::addTag(const std::string& name) {
    record(ActionType::TagAdded{name}, {});
}

void EditRecorderImpl::deleteTag(const std::string& name, const std::vector<std::string>& elements,
                                 bool isVisible) {
    record(ActionType::TagDeleted{name}, {.elements = elements, .isVisible = isVisible});
}

void EditRecorderImpl::renameTag(const std::string& from, const std::string& to) {
    const auto content = m_content.lock();
    if (!content)
        return;
    const Tag* renamed = firstTag(from);
    // The tag being renamed is left out by identity, so a new title that canonically equals its
    // own old one is accepted. When no tag is called `from`, `renamed` is null and all tags count.
    const bool taken =
        std::any_of(content->tags.begin(), content->tags.end(), [&](const TagPtr& tag) {
            return tag && tag.get() != renamed && ordalis::canonicalEquals(tag->title, to);
        });
    // A taken title is refused without an entry, and the panels get the tag cells again with the
    // stored titles.
    if (taken) {
        m_services.panels.sendAllTagCells();
        return;
    }
    record(ActionType::TagRenamed{from, to}, {});
}

void EditRecorderImpl::setTagVisible(const std::string& name,
                                     const std::vector<std::string>& elements, bool visible) {
    // The payload keeps the number of elements, 3 for three of them, while the names go into the
    // arguments, where the show and hide steps read them.
    const auto count = static_cast<std::int64_t>(elements.size());
    ActionType type = visible ? ActionType(ActionType::TagShown{name, count})
                              : ActionType(ActionType::TagHidden{name, count});
    record(std::move(type), {.elements = elements});
}

void EditRecorderImpl::addTaggedElements(const std::vector<std::string>& elements,
                                         const std::string& tagName, bool isVisible) {
    // Performed before recording, because the payload must hold the elements that came back and
    // not those asked for. If {A, B} is asked for and {B} comes back, undo deletes B and leaves A
    // in the tag.
    auto added =
        performAddTaggedElements(elements, tagName, visibility(isVisible), Refresh::canvas);
    if (!added.empty())
        record(ActionType::TaggedElementsAdded{std::move(added), tagName},
               {.isVisible = isVisible});
}

void EditRecorderImpl::deleteTaggedElements(const std::vector<std::string>& elements,
                                            const std::string& tagName, bool isVisible) {
    // As with adding, the returned list becomes the payload, so undo gives back those elements
    // alone, with the visibility passed in. An empty list leaves no entry.
    auto removed = performDeleteTaggedElements(elements, tagName);
    if (!removed.empty())
        record(ActionType::TaggedElementsDeleted{std::move(removed), tagName},
               {.isVisible = isVisible});
}

void EditRecorderImpl::renameTaggedElement(const std::string& from, const std::string& to,
                                           const std::string& tagName) {
    const Tag* tag = firstTag(tagName);
    // The new name must not be in the tag already, which also refuses a rename to the same name.
    // With no such tag the check is skipped and the rename is recorded.
    if (tag && holds(tag->taggedElements, to)) {
        m_services.panels.sendAllTagCells();
        return;
    }
    record(ActionType::TaggedElementRenamed{from, to, tagName}, {});
}

// Adds first and hides second, as two edits with their own entries, so undo can take back the
// hiding and keep the elements. An unknown tag counts as hidden.
void EditRecorderImpl::addToTag(const std::string& tagName, const NodeViewModel& node, bool hide) {
    const Tag* tag = firstTag(tagName);
    const bool isVisible = tag ? tag->isVisible : false;
    auto elements = m_services.panels.presentedNodeNames();
    elements.push_back(node.title);
    // The node may be among the presented ones already: {A, B} with node A would otherwise list A
    // twice.
    addTaggedElements(ordalis::removingDuplicates(elements), tagName, isVisible);
    if (isVisible && hide) {
        // Looked up again because the edit above may have changed the tags, and because the hide
        // step needs the elements including those just added.
        tag = firstTag(tagName);
        setTagVisible(tagName, tag ? tag->taggedElements : std::vector<std::string>{}, false);
    }
}

void EditRecorderImpl::addPresentedNodes(const std::vector<std::string>& names,
                                         const std::string& tagName) {
    if (QString::fromStdString(tagName).trimmed().isEmpty())
        return;
    const auto content = m_content.lock();
    if (!content)
        return;
    // A tag that came with a framework does not count as the user's, so a name held by such a tag
    // alone still leads to an attempt to add one.
    const bool userTagExists =
        std::any_of(content->tags.begin(), content->tags.end(), [&](const TagPtr& tag) {
            return tag && !tag->createdByFramework && ordalis::canonicalEquals(tag->title, tagName);
        });
    if (!userTagExists)
        addTag(tagName);
    // Read after the possible `addTag`, so a tag made just now supplies its own visibility; if
    // there is still none, hidden is assumed.
    const Tag* tag = firstTag(tagName);
    addTaggedElements(names, tagName, tag ? tag->isVisible : false);
}

void EditRecorderImpl::removePresentedNodes(const std::vector<std::string>& names,
                                            const std::string& tagName) {
    // The current visibility goes into the entry, because undo adds the elements back with it.
    const Tag* tag = firstTag(tagName);
    deleteTaggedElements(names, tagName, tag ? tag->isVisible : false);
}

// Frameworks.

void EditRecorderImpl::addFramework(const std::string& name) {
    record(ActionType::FrameworkAdded{name}, {});
}

void EditRecorderImpl::removeFramework(const std::string& name,
                                       const std::vector<std::string>& entityNames) {
    // The entity names are kept for undo, which restores the framework from its name and this
    // list.
    record(ActionType::FrameworkRemoved{name}, {.elements = entityNames});
}

void EditRecorderImpl::renameFramework(const std::string& from, const std::string& to) {
    record(ActionType::FrameworkRenamed{from, to}, {});
}

void EditRecorderImpl::addFrameworkEntity(const std::string& entity, const std::string& framework) {
    record(ActionType::FrameworkEntityAdded{entity, framework}, {});
}

void EditRecorderImpl::removeFrameworkEntity(const std::string& entity,
                                             const std::string& framework) {
    record(ActionType::FrameworkEntityRemoved{entity, framework}, {});
}

void EditRecorderImpl::renameFrameworkEntity(const std::string& from, const std::string& to,
                                             const std::string& framework) {
    record(ActionType::FrameworkEntityRenamed{from, to, framework}, {});
}

// Moves the chosen entities one at a time, with entries of their own. For entities A and B, where
// A is listed in another framework, up to three entries follow: A removed, A added, B added.
void EditRecorderImpl::addToFramework(const std::string& frameworkName, const NodeViewModel& node) {
    const auto content = m_content.lock();
    if (!content || !content->graphViewModel)
        return;
    auto ids = m_services.panels.presentedNodeIds();
    ids.push_back(node.id);
    const IdentifierSet chosen(ids);
    // The titles are collected before any edit, so the edits cannot disturb the walk over the node
    // list.
    std::vector<std::string> titles;
    for (const auto& candidate : content->graphViewModel->nodesAsList) {
        // `mayEnd` looks at the path alone and comes first; `contains` then decides on the whole
        // identifier. Nodes that are not entities are passed over even when chosen.
        if (candidate && candidate->type == NodeType::entity &&
            chosen.mayEnd(candidate->id.fullPath) && chosen.contains(candidate->id))
            titles.push_back(candidate->title);
    }
    for (const auto& title : titles) {
        // Searched anew for each title, since the edits for the title before may have changed the
        // frameworks. The entity leaves the framework found here before it is added to the target.
        const auto listing =
            std::find_if(content->frameworks.begin(), content->frameworks.end(),
                         [&](const FrameworkPtr& framework) {
                             return framework && holds(framework->entityNames, title);
                         });
        if (listing != content->frameworks.end())
            removeFrameworkEntity(title, (*listing)->name);
        addFrameworkEntity(title, frameworkName);
    }
}

// Helpers.

bool EditRecorderImpl::holds(const std::vector<std::string>& names, const std::string& name) {
    // An empty list holds nothing, so the answer is false.
    return std::any_of(names.begin(), names.end(), [&](const std::string& held) {
        return ordalis::canonicalEquals(held, name);
    });
}

// The first match in list order, or null when no tag matches or the content has gone. The pointer
// is borrowed from the content: look the tag up again after an edit instead of keeping it.
const Tag* EditRecorderImpl::firstTag(const std::string& title) const {
    const auto content = m_content.lock();
    if (!content)
        return nullptr;
    for (const auto& tag : content->tags) {
        if (tag && ordalis::canonicalEquals(tag->title, title))
            return tag.get();
    }
    return nullptr;
}

} // namespace pelidor
