/*
 * Checks that actions on the graph, the tags and the frameworks are recorded as history entries,
 * and that undo and redo lead back and forth between the same two states. The tables of cases go
 * through runCase, which performs a setup, forgets its history, runs the action and compares a
 * text snapshot of the document after the action, after undo and after redo. Snapshot and
 * Expected::text build that text separately, so their labels, order and separators have to change
 * together. The other tests look at what a snapshot leaves out, such as the messages sent to
 * panels and the closures left behind when their service or graph is gone.
 */
#include "Pelidor/workflow/interaction/InteractionTestDocument.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace pelidor;
using namespace pelidor::testing;

namespace {

// The separator depends on whether the text is still empty, not on the position, so leading empty
// parts leave no trace: {"", "A"} gives "A", not ",A".
std::string list(const std::vector<std::string>& parts, const char* separator = ",") {
    std::string text;
    for (const auto& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

// Works on a copy, so the document's own order stays as it is. Used where order is not part of the
// compared state; names are ordered by character code, capitals before small letters.
std::string sorted(std::vector<std::string> parts, const char* separator = ",") {
    std::sort(parts.begin(), parts.end());
    return list(parts, separator);
}

/// What the user can see of a document: tags ("title" + "+" visible or "-" hidden, "e"
/// editable, "f" a framework's, then its elements), frameworks with their entities, the hidden,
/// moved and opened nodes, the top-level nodes, drag offsets, and the outline's entities in
/// their files and in frameworks.
std::string snapshot(const InteractionDocument& document) {
    // A hidden user tag X holding D and A reads "X-e[A,D]", a framework's visible companion
    // "Kit+f[A]". Elements and tags are both sorted, so an undo that puts them back in another
    // order still counts as the same state.
    const auto& content = *document.content;
    std::vector<std::string> tags;
    for (const auto& tag : content.tags) {
        tags.push_back(tag->title + (tag->isVisible ? "+" : "-") + (tag->isEditable ? "e" : "") +
                       (tag->createdByFramework ? "f" : "") + "[" + sorted(tag->taggedElements) +
                       "]");
    }
    // Frameworks and their entities keep the stored order, unlike the tags. An undo that restores
    // a framework or an entity at another position therefore fails the comparison.
    std::vector<std::string> frameworks;
    for (const auto& framework : content.frameworks)
        frameworks.push_back(framework->name + "[" + list(framework->entityNames) + "]");
    std::vector<std::string> hidden, moved, opened, top, offsets;
    // A document without a graph reads like one with an empty graph. The case that removes the
    // graph in its setup relies on this: its snapshots have an empty "top" whether or not the
    // canvas has received a graph since.
    const GraphViewModel graph = content.graphViewModel.value_or(GraphViewModel());
    for (const auto& node : graph.nodesAsList) {
        // Hidden and moved nodes are listed by title, opened and top-level ones by full path, so
        // expected values read "A" in the first two lists but "M/x.swift" in the others.
        if (node->isHidden)
            hidden.push_back(node->title);
        if (node->isMovedToFramework)
            moved.push_back(node->title);
        if (node->opened)
            opened.push_back(node->id.fullPath);
        // The offsets are compared exactly but printed as whole numbers cut towards zero. A
        // leftover of 0.4 thus still shows up, as "(0,0)", and is not lost to the rounding.
        if (node->xDiff != 0.0 || node->yDiff != 0.0)
            offsets.push_back(node->title + "(" + std::to_string(int(node->xDiff)) + "," +
                              std::to_string(int(node->yDiff)) + ")");
    }
    for (const auto& node : graph.nodes)
        top.push_back(node->id.fullPath);
    std::vector<std::string> inFiles, inFrameworks;
    // The outline has to be present, as it is read without a check. Only direct children of source
    // files are collected, merged over all files, so the text tells that an entity is in a file
    // but not in which one.
    for (const auto& element : content.projectStructureViewModel->elementsAsList) {
        if (element->type != ProjectStructureType::sourcefile)
            continue;
        for (const auto& child : element->children)
            inFiles.push_back(child->name);
    }
    // An entity taken into a framework appears here as "Kit:A" and is expected to be gone from the
    // files list, so the two lists together show that it was moved and not copied.
    for (const auto& [framework, elements] :
         content.projectStructureViewModel->elementsMovedToFramework) {
        for (const auto& element : elements)
            inFrameworks.push_back(framework + ":" + element->name);
    }
    return "tags " + sorted(tags, " ") + "; frameworks " + list(frameworks, " ") + "; hidden " +
           sorted(hidden) + "; moved " + sorted(moved) + "; opened " + sorted(opened) + "; top " +
           sorted(top) + "; offsets " + sorted(offsets) + "; files " + sorted(inFiles) +
           "; in frameworks " + sorted(inFrameworks);
}

/// The snapshot of the untouched document with the changes given: `tags`, `frameworks`, ...
struct Expected {
    // The defaults describe the untouched document, and a case names just the fields that differ.
    // Designated initializers must follow the order of declaration here. Apart from frameworks,
    // lists must be written in the sorted order that snapshot produces, such as "Kit,M".
    std::string tags = "";
    std::string frameworks = "";
    std::string hidden = "";
    std::string moved = "";
    std::string opened = "";
    std::string top = "M";
    std::string offsets = "";
    std::string files = "A,BImplementation,CImplementation,D";
    std::string inFrameworks = "";

    std::string text() const {
        return "tags " + tags + "; frameworks " + frameworks + "; hidden " + hidden + "; moved " +
               moved + "; opened " + opened + "; top " + top + "; offsets " + offsets + "; files " +
               files + "; in frameworks " + inFrameworks;
    }
};

using Step = std::function<void(InteractionDocument&)>;

// The rows of the tables fill these fields in order. A row that leaves out calculations gets three
// zeros, which is a check too: neither the action nor its undo or redo may start a complete
// calculation.
struct ActionCase {
    const char* name;
    /// Done, then forgotten by the history.
    Step setup;
    Step action;
    /// The entries recorded, newest first.
    std::vector<ActionType> entries;
    /// The state after the action; undo must give back the state before it, redo this again.
    Expected after;
    /// Complete calculations started by the action, by its undo and by its redo.
    std::size_t calculations[3] = {0, 0, 0};
};

// The setup of cases that begin with the untouched document.
const Step nothing = [](InteractionDocument&) {};

// Makes a step that puts an empty information model into the document and then presents the nodes
// of these paths. The paths are captured by value because the step runs long after this call has
// returned.
Step presenting(std::vector<std::string> paths) {
    return [paths](InteractionDocument& document) {
        document.content->informationViewModel = InformationViewModel{};
        std::vector<NodeIdentifier> ids;
        for (const auto& path : paths)
            ids.push_back(NodeIdentifier{path});
        document.service->presentNodes(ids);
    };
}

// Runs the two steps in the order given, which matters for frameworks because their order is
// compared: Kit before Lib gives "Kit[A] Lib[]".
Step both(Step first, Step second) {
    return [first, second](InteractionDocument& document) {
        first(document);
        second(document);
    };
}

// The elements are added while the tag is still visible, hence the true, and the tag is hidden
// last with the same elements, so that their nodes are hidden with it. All this goes through the
// service and leaves history entries, which runCase forgets before the action.
Step tagWith(std::string name, std::vector<std::string> elements, bool visible = true) {
    return [name, elements, visible](InteractionDocument& document) {
        document.service->addTag(name);
        document.service->addTaggedElements(elements, name, true);
        if (!visible)
            document.service->setTagVisible(name, elements, false);
    };
}

// The framework has to exist before entities are added to it, and the order of the entities
// becomes their order in the snapshot. Adding entities starts calculations of its own, so runCase
// takes its starting count after the setup.
Step frameworkWith(std::string name, std::vector<std::string> entities) {
    return [name, entities](InteractionDocument& document) {
        document.service->addFramework(name);
        for (const auto& entity : entities)
            document.service->addFrameworkEntity(entity, name);
    };
}

// Counts over the whole life of the document, setup included, so callers subtract a starting
// count. Calls of other calculation types are left out.
std::size_t completeCalculations(const InteractionDocument& document) {
    return static_cast<std::size_t>(std::count(document.calculator->calls.begin(),
                                               document.calculator->calls.end(),
                                               MetricCalculationType::complete));
}

// Runs one row on a document of its own, so rows cannot influence each other. The order is fixed:
// setup, forgetting the history, snapshot and starting count, then action, undo and redo with a
// comparison after each.
void runCase(const ActionCase& c) {
    SCOPED_TRACE(c.name);
    InteractionDocument document;
    document.attachPanels();
    c.setup(document);
    // Without this the undo below could revert the setup too, and the entries of the setup would
    // show up among the expected ones.
    document.forgetHistory();
    const std::string before = snapshot(document);
    const std::size_t startCalculations = completeCalculations(document);

    c.action(document);
    document.settle();
    EXPECT_EQ(document.entries(), c.entries);
    EXPECT_EQ(snapshot(document), c.after.text());
    // The count keeps growing over the three phases, so each check adds the expected numbers so
    // far: a row with {1, 1, 1} expects totals of 1, 2 and 3, one with {2, 2, 2} expects 2, 4 and
    // 6.
    EXPECT_EQ(completeCalculations(document) - startCalculations, c.calculations[0]);

    // Undo is called even when the action recorded nothing. The history is empty then, and the
    // undo must leave the document in the state it had before.
    document.undo();
    EXPECT_EQ(snapshot(document), before) << "after undo";
    EXPECT_EQ(completeCalculations(document) - startCalculations,
              c.calculations[0] + c.calculations[1]);
    // A refused action has nothing to redo, so the row ends here.
    if (c.entries.empty())
        return;
    // The history holds just the entries of this action. When addToTag also hides the tag it
    // records two, and the single undo above must have marked both.
    for (const auto& entry : document.content->history)
        EXPECT_TRUE(entry->isUndone) << "one undo step reverts every entry of the call";

    document.redo();
    EXPECT_EQ(snapshot(document), c.after.text()) << "after redo";
    EXPECT_EQ(completeCalculations(document) - startCalculations,
              c.calculations[0] + c.calculations[1] + c.calculations[2]);
}

// Covers moving, opening, closing and selecting. Refused actions expect an empty list of entries
// and the state of the untouched document, written as two empty braces at the end of the row.
TEST(UndoableActions, GraphActions) {
    const ActionCase cases[] = {
        {"a move by (10, -5) is undone by (-10, 5)",
         nothing,
         [](InteractionDocument& d) {
             // The offset is expected on M as well as on the moved x.swift, but not on A inside
             // the file.
             d.service->moveNodes({d.node("M/x.swift")}, {10, -5});
         },
         {ActionType::Moved{{NodeIdentifier{"M/x.swift"}}, QPointF(10, -5)}},
         {.offsets = "M(10,-5),x.swift(10,-5)"}},
        {"a move of no nodes before there is a graph gives the canvas an empty one",
         [](InteractionDocument& d) { d.content->graphViewModel.reset(); },
         [](InteractionDocument& d) {
             // The setup has taken the graph away, so there is no node to pass. The move is still
             // recorded, with an empty list of nodes, and settling delivers the new graph to the
             // panel before it is checked. A failed ASSERT leaves only this lambda; runCase goes
             // on.
             d.service->moveNodes({}, {10, -5});
             d.settle();
             ASSERT_TRUE(d.panels.graph);
             EXPECT_TRUE(d.panels.graph->nodesAsList.empty());
         },
         {ActionType::Moved{{}, QPointF(10, -5)}},
         {.top = ""}},
        {"opening a closed node",
         nothing,
         [](InteractionDocument& d) { d.service->toggleNode(d.module); },
         {ActionType::Opened{NodeIdentifier{"M"}}},
         {.opened = "M", .top = "M,M/x.swift,M/y.swift"}},
        {"closing an opened node",
         [](InteractionDocument& d) { d.service->graphService().openNode(*d.module); },
         [](InteractionDocument& d) { d.service->toggleNode(d.module); },
         {ActionType::Closed{NodeIdentifier{"M"}}},
         {}},
        {"a move beyond the drawable range is refused and records nothing",
         nothing,
         [](InteractionDocument& d) {
             // 1e308 is still a finite double, so the refusal comes from a limit on the range and
             // not from a test for infinity.
             d.service->moveNodes({d.node("M/x.swift")}, {1e308, 0});
         },
         {},
         {}},
        {"toggling a node without sub-nodes records nothing",
         nothing,
         [](InteractionDocument& d) { d.service->toggleNode(d.node("M/x.swift/A")); },
         {},
         {}},
        {"selecting records an entry whose undo changes nothing",
         nothing,
         [](InteractionDocument& d) { d.service->selectNodes({NodeIdentifier{"M/x.swift/A"}}); },
         {ActionType::Selected{{NodeIdentifier{"M/x.swift/A"}}}},
         {}},
    };
    for (const auto& c : cases)
        runCase(c);
}

// A selection is recorded so that the history lists it, but its undo is no selection of its own.
TEST(UndoableActions, UndoingASelectionLeavesTheCanvasAndTheInformationPanelAsTheyWere) {
    InteractionDocument document;
    document.attachPanels();
    InformationViewModel stored;
    // Stored information about M gives the selection something to show in the information panel,
    // whose text is then compared before and after the undo.
    stored.nodeInformation.push_back({NodeIdentifier{"M"}, NodeType::module, {}});
    document.content->informationViewModel = stored;
    document.service->selectNodes({NodeIdentifier{"M"}});
    document.settle();
    // Checked with ASSERT because front() on an empty list is undefined.
    ASSERT_EQ(document.panels.selected.size(), 1u);
    const NodeViewModelPtr selected = document.panels.selected.front();
    ASSERT_TRUE(document.panels.information);
    const std::string name = document.panels.information->nameString;
    // Remembers how long the log is now, so that only messages sent by the undo are looked at
    // further down.
    const std::size_t sent = document.panels.log.size();

    document.undo();
    document.settle();
    const std::vector<std::string> afterUndo(document.panels.log.begin() + std::ptrdiff_t(sent),
                                             document.panels.log.end());
    // Other messages are allowed, since the undo may refresh the history list. Only "show" and
    // "information", which a new selection would send, must be missing.
    EXPECT_EQ(std::count(afterUndo.begin(), afterUndo.end(), "show"), 0);
    EXPECT_EQ(std::count(afterUndo.begin(), afterUndo.end(), "information"), 0);
    // Together with the log this shows that the selection was neither cleared nor made anew: the
    // panel still holds the node it got from the action.
    EXPECT_EQ(document.panels.selected, std::vector<NodeViewModelPtr>{selected});
    EXPECT_EQ(document.panels.information->nameString, name);
}

// Entries are listed newest first, so the addToTag row with two entries names TagHidden before
// TaggedElementsAdded although the elements are added before the tag is hidden. There A comes from
// the presented nodes and D from the node passed in, which is why both are tagged. Rows that
// expect no entries repeat the tags made by their setup, because Expected describes a whole state
// and not a difference from the setup.
TEST(UndoableActions, TagActions) {
    const ActionCase cases[] = {
        {"adding a tag",
         nothing,
         [](InteractionDocument& d) { d.service->addTag("X"); },
         {ActionType::TagAdded{"X"}},
         {.tags = "X+e[]"}},
        {"tag X hides nodes, X is added again: nothing recorded, X still hides them",
         tagWith("X", {"A"}, false),
         [](InteractionDocument& d) { d.service->addTag("X"); },
         {},
         {.tags = "X-e[A]", .hidden = "A"}},
        {"deleting a hidden tag shows its elements; undo re-creates it editable and hidden",
         tagWith("X", {"A", "D"}, false),
         [](InteractionDocument& d) {
             // The last argument tells that the tag is hidden at this moment. After the action no
             // tag and no hidden node is left; the undo has to bring back "X-e[A,D]" with both
             // nodes hidden.
             d.service->deleteTag("X", {"A", "D"}, false);
         },
         {ActionType::TagDeleted{"X"}},
         {}},
        {"renaming a tag",
         tagWith("X", {"A"}),
         [](InteractionDocument& d) { d.service->renameTag("X", "Y"); },
         {ActionType::TagRenamed{"X", "Y"}},
         {.tags = "Y+e[A]"}},
        {"X renamed to an existing B is refused",
         both(tagWith("X", {"A"}), tagWith("B", {"D"})),
         [](InteractionDocument& d) { d.service->renameTag("X", "B"); },
         {},
         {.tags = "B+e[D] X+e[A]"}},
        {"showing a tag",
         tagWith("X", {"A"}, false),
         [](InteractionDocument& d) { d.service->setTagVisible("X", {"A"}, true); },
         {ActionType::TagShown{"X", 1}},
         {.tags = "X+e[A]"}},
        {"hiding a tag",
         tagWith("X", {"A", "D"}),
         [](InteractionDocument& d) {
             // The number in the entry counts the tag's elements, not the nodes they hide: here it
             // is 2, while the pattern ".*Implementation" below counts as 1 although it hides two
             // nodes.
             d.service->setTagVisible("X", {"A", "D"}, false);
         },
         {ActionType::TagHidden{"X", 2}},
         {.tags = "X-e[A,D]", .hidden = "A,D"}},
        {".*Implementation hides every ...Implementation node",
         tagWith("X", {".*Implementation"}),
         [](InteractionDocument& d) { d.service->setTagVisible("X", {".*Implementation"}, false); },
         {ActionType::TagHidden{"X", 1}},
         {.tags = "X-e[.*Implementation]", .hidden = "BImplementation,CImplementation"}},
        {"a pattern that does not compile is skipped, the others apply",
         tagWith("X", {"[", "D"}),
         [](InteractionDocument& d) {
             // "[" opens a bracket expression that is not closed, so it is no valid pattern. It
             // still counts in the entry's 2 and stays in the tag; in "X-e[D,[]" it follows D
             // because its character code is higher.
             d.service->setTagVisible("X", {"[", "D"}, false);
         },
         {ActionType::TagHidden{"X", 2}},
         {.tags = "X-e[D,[]", .hidden = "D"}},
        {"a tag holding B gets [A, B]: only A is recorded, undo keeps B",
         tagWith("X", {"BImplementation"}),
         [](InteractionDocument& d) {
             // The entry must name only A, which is new to the tag. If it named BImplementation
             // too, the undo would take away an element that was there before the action.
             d.service->addTaggedElements({"A", "BImplementation"}, "X", true);
         },
         {ActionType::TaggedElementsAdded{{"A"}, "X"}},
         {.tags = "X+e[A,BImplementation]"}},
        {"elements added to a hidden tag are hidden at once",
         tagWith("X", {"A"}, false),
         [](InteractionDocument& d) { d.service->addTaggedElements({"D"}, "X", false); },
         {ActionType::TaggedElementsAdded{{"D"}, "X"}},
         {.tags = "X-e[A,D]", .hidden = "A,D"}},
        {"adding only held elements records nothing",
         tagWith("X", {"A"}),
         [](InteractionDocument& d) { d.service->addTaggedElements({"A"}, "X", true); },
         {},
         {.tags = "X+e[A]"}},
        {"deleting records the elements removed; undo hides them again",
         tagWith("X", {"A", "D"}, false),
         [](InteractionDocument& d) {
             // Q is not in the tag and is left out of the entry. A leaves the hidden tag and so
             // becomes visible, while D stays hidden.
             d.service->deleteTaggedElements({"A", "Q"}, "X", false);
         },
         {ActionType::TaggedElementsDeleted{{"A"}, "X"}},
         {.tags = "X-e[D]", .hidden = "D"}},
        {"deleting elements the tag does not hold records nothing",
         tagWith("X", {"A"}),
         [](InteractionDocument& d) { d.service->deleteTaggedElements({"Q"}, "X", true); },
         {},
         {.tags = "X+e[A]"}},
        {"renaming an element of a hidden tag shows the old name and hides the new",
         tagWith("X", {"A"}, false),
         [](InteractionDocument& d) { d.service->renameTaggedElement("A", "D", "X"); },
         {ActionType::TaggedElementRenamed{"A", "D", "X"}},
         {.tags = "X-e[D]", .hidden = "D"}},
        {"renaming an element to a name the tag holds is refused",
         tagWith("X", {"A", "D"}),
         [](InteractionDocument& d) { d.service->renameTaggedElement("A", "D", "X"); },
         {},
         {.tags = "X+e[A,D]"}},
        {"renaming an element to itself is refused",
         tagWith("X", {"A"}),
         [](InteractionDocument& d) { d.service->renameTaggedElement("A", "A", "X"); },
         {},
         {.tags = "X+e[A]"}},
        {"addToTag with hide on a visible tag: two entries, one undo",
         both(tagWith("X", {}), presenting({"M/x.swift/A"})),
         [](InteractionDocument& d) { d.service->addToTag("X", *d.node("M/y.swift/D"), true); },
         {ActionType::TagHidden{"X", 2}, ActionType::TaggedElementsAdded{{"A", "D"}, "X"}},
         {.tags = "X-e[A,D]", .hidden = "A,D"}},
        {"addToTag with hide on a hidden tag adds hidden elements only",
         both(tagWith("X", {"A"}, false), presenting({"M/x.swift/A"})),
         [](InteractionDocument& d) { d.service->addToTag("X", *d.node("M/y.swift/D"), true); },
         {ActionType::TaggedElementsAdded{{"D"}, "X"}},
         {.tags = "X-e[A,D]", .hidden = "A,D"}},
        {"the cloud makes a user tag for a new title",
         presenting({"M/x.swift/A"}),
         [](InteractionDocument& d) { d.service->addPresentedNodes({"A"}, "New"); },
         {ActionType::TaggedElementsAdded{{"A"}, "New"}, ActionType::TagAdded{"New"}},
         {.tags = "New+e[A]"}},
        {"the cloud refuses a blank title",
         presenting({"M/x.swift/A"}),
         [](InteractionDocument& d) { d.service->addPresentedNodes({"A"}, " \t"); },
         {},
         {}},
        {"a companion's title in the cloud records only the elements",
         frameworkWith("Kit", {}),
         [](InteractionDocument& d) { d.service->addPresentedNodes({"D"}, "Kit"); },
         {ActionType::TaggedElementsAdded{{"D"}, "Kit"}},
         {.tags = "Kit+f[D]", .frameworks = "Kit[]", .top = "Kit,M"}},
        {"removing presented nodes from a chip",
         tagWith("X", {"A", "D"}),
         [](InteractionDocument& d) { d.service->removePresentedNodes({"A"}, "X"); },
         {ActionType::TaggedElementsDeleted{{"A"}, "X"}},
         {.tags = "X+e[D]"}},
    };
    for (const auto& c : cases)
        runCase(c);
}

// An entity in a framework shows in several places at once: the framework's list, the companion
// tag, the moved nodes and the outline, so most rows here spell out several fields. A complete
// calculation is expected when entities change places, not when a framework is merely added or
// renamed. Moving A from Kit to Lib with addToFramework records a removal and an addition, so each
// phase starts two calculations.
TEST(UndoableActions, FrameworkActions) {
    const ActionCase cases[] = {
        {"adding a framework: its companion and column; undo starts no calculation",
         nothing,
         [](InteractionDocument& d) { d.service->addFramework("Kit"); },
         {ActionType::FrameworkAdded{"Kit"}},
         {.tags = "Kit+f[]", .frameworks = "Kit[]", .top = "Kit,M"}},
        {"a duplicate framework records nothing",
         frameworkWith("Kit", {}),
         [](InteractionDocument& d) { d.service->addFramework("Kit"); },
         {},
         {.tags = "Kit+f[]", .frameworks = "Kit[]", .top = "Kit,M"}},
        {"a framework named like a tag is refused",
         tagWith("Kit", {"A"}),
         [](InteractionDocument& d) { d.service->addFramework("Kit"); },
         {},
         {.tags = "Kit+e[A]"}},
        {"removing a framework returns its entities; undo restores it with them",
         frameworkWith("Kit", {"A", "D"}),
         [](InteractionDocument& d) {
             // Both entities return to their files, so the expected state is again the untouched
             // document. One calculation serves both, which is why the row has {1, 1, 1} and not
             // 2.
             d.service->removeFramework("Kit", {"A", "D"});
         },
         {ActionType::FrameworkRemoved{"Kit"}},
         {},
         {1, 1, 1}},
        {"removing an empty framework starts no calculation",
         frameworkWith("Kit", {}),
         [](InteractionDocument& d) { d.service->removeFramework("Kit", {}); },
         {ActionType::FrameworkRemoved{"Kit"}},
         {}},
        {"renaming a framework renames its companion, column and moved elements",
         frameworkWith("Kit", {"A"}),
         [](InteractionDocument& d) { d.service->renameFramework("Kit", "Lib"); },
         {ActionType::FrameworkRenamed{"Kit", "Lib"}},
         {.tags = "Lib+f[A]",
          .frameworks = "Lib[A]",
          .moved = "A",
          .top = "Lib,M",
          .files = "BImplementation,CImplementation,D",
          .inFrameworks = "Lib:A"}},
        {"renaming a framework to a tag's title is refused",
         both(frameworkWith("Kit", {}), tagWith("X", {})),
         [](InteractionDocument& d) { d.service->renameFramework("Kit", "X"); },
         {},
         {.tags = "Kit+f[] X+e[]", .frameworks = "Kit[]", .top = "Kit,M"}},
        {"adding an entity moves it and recalculates",
         frameworkWith("Kit", {}),
         [](InteractionDocument& d) { d.service->addFrameworkEntity("A", "Kit"); },
         {ActionType::FrameworkEntityAdded{"A", "Kit"}},
         {.tags = "Kit+f[A]",
          .frameworks = "Kit[A]",
          .moved = "A",
          .top = "Kit,M",
          .files = "BImplementation,CImplementation,D",
          .inFrameworks = "Kit:A"},
         {1, 1, 1}},
        {"an entity another framework lists is refused",
         both(frameworkWith("Kit", {"A"}), frameworkWith("Lib", {})),
         [](InteractionDocument& d) { d.service->addFrameworkEntity("A", "Lib"); },
         {},
         {.tags = "Kit+f[A] Lib+f[]",
          .frameworks = "Kit[A] Lib[]",
          .moved = "A",
          .top = "Kit,Lib,M",
          .files = "BImplementation,CImplementation,D",
          .inFrameworks = "Kit:A"}},
        {"removing an entity returns it",
         frameworkWith("Kit", {"A"}),
         [](InteractionDocument& d) { d.service->removeFrameworkEntity("A", "Kit"); },
         {ActionType::FrameworkEntityRemoved{"A", "Kit"}},
         {.tags = "Kit+f[]", .frameworks = "Kit[]", .top = "Kit,M"},
         {1, 1, 1}},
        {"removing an entity the framework does not list records nothing",
         frameworkWith("Kit", {"A"}),
         [](InteractionDocument& d) { d.service->removeFrameworkEntity("D", "Kit"); },
         {},
         {.tags = "Kit+f[A]",
          .frameworks = "Kit[A]",
          .moved = "A",
          .top = "Kit,M",
          .files = "BImplementation,CImplementation,D",
          .inFrameworks = "Kit:A"}},
        {"renaming an entity",
         frameworkWith("Kit", {"A"}),
         [](InteractionDocument& d) { d.service->renameFrameworkEntity("A", "D", "Kit"); },
         {ActionType::FrameworkEntityRenamed{"A", "D", "Kit"}},
         {.tags = "Kit+f[D]",
          .frameworks = "Kit[D]",
          .moved = "D",
          .top = "Kit,M",
          .files = "A,BImplementation,CImplementation",
          .inFrameworks = "Kit:D"},
         {1, 1, 1}},
        {"renaming an entity to a listed name records nothing",
         frameworkWith("Kit", {"A", "D"}),
         [](InteractionDocument& d) { d.service->renameFrameworkEntity("A", "D", "Kit"); },
         {},
         {.tags = "Kit+f[A,D]",
          .frameworks = "Kit[A,D]",
          .moved = "A,D",
          .top = "Kit,M",
          .files = "BImplementation,CImplementation",
          .inFrameworks = "Kit:A,Kit:D"}},
        {"addToFramework without entity nodes records nothing",
         frameworkWith("Kit", {}),
         [](InteractionDocument& d) { d.service->addToFramework("Kit", *d.node("M/x.swift")); },
         {},
         {.tags = "Kit+f[]", .frameworks = "Kit[]", .top = "Kit,M"}},
        {"addToFramework takes an entity out of the framework that listed it",
         both(frameworkWith("Kit", {"A"}), frameworkWith("Lib", {})),
         [](InteractionDocument& d) { d.service->addToFramework("Lib", *d.node("M/x.swift/A")); },
         {ActionType::FrameworkEntityAdded{"A", "Lib"},
          ActionType::FrameworkEntityRemoved{"A", "Kit"}},
         {.tags = "Kit+f[] Lib+f[A]",
          .frameworks = "Kit[] Lib[A]",
          .moved = "A",
          .top = "Kit,Lib,M",
          .files = "BImplementation,CImplementation,D",
          .inFrameworks = "Lib:A"},
         {2, 2, 2}},
    };
    for (const auto& c : cases)
        runCase(c);
}

TEST(UndoableActions, RemovingAFrameworkDeletesOnlyItsCompanionTag) {
    InteractionDocument document;
    // frameworkWith only makes a step; the second pair of parentheses runs it on this document.
    frameworkWith("Kit", {"A"})(document);
    // An older document may hold a user tag of a framework's title.
    document.content->tags.push_back(std::make_shared<Tag>("Kit"));
    // The tag goes straight into the content, not through the service, so that two tags titled
    // "Kit" exist. Its element D tells it apart from the companion, which holds A.
    document.content->tags.back()->taggedElements = {"D"};
    document.service->removeFramework("Kit", {"A"});
    // Exactly one of the two may go. Removing by title alone would take both, and removing the
    // wrong one is caught by the two checks that follow.
    ASSERT_EQ(document.content->tags.size(), 1u);
    EXPECT_FALSE(document.content->tags.front()->createdByFramework);
    EXPECT_EQ(document.content->tags.front()->taggedElements, std::vector<std::string>{"D"});
}

TEST(UndoableActions, RefusedRenamesSendTheRowsAgain) {
    InteractionDocument document;
    document.attachPanels();
    // X holds both A and D, and B is a second tag, so each of the two renames tried first runs
    // into a name that is already taken.
    tagWith("X", {"A", "D"})(document);
    tagWith("B", {})(document);
    frameworkWith("Kit", {"A"})(document);
    document.forgetHistory();

    const Step refusals[] = {
        [](InteractionDocument& d) { d.service->renameTag("X", "B"); },
        [](InteractionDocument& d) { d.service->renameTaggedElement("A", "D", "X"); },
    };
    // The log is cleared before each refusal, and the comparison is exact: one "tags" message and
    // nothing else, even though the content has not changed.
    for (const auto& refusal : refusals) {
        document.panels.log.clear();
        refusal(document);
        document.settle();
        EXPECT_EQ(list(document.panels.log), "tags");
    }
    document.panels.log.clear();
    // An entity renamed to its own name and a framework renamed to the title of a tag. Both run
    // before the queues are settled, and each must send its own message, so two are expected.
    document.service->renameFrameworkEntity("A", "A", "Kit");
    document.service->renameFramework("Kit", "X");
    document.settle();
    EXPECT_EQ(list(document.panels.log), "frameworks,frameworks");
    // The history was forgotten after the setup, so an entry here could only come from one of the
    // four refusals.
    EXPECT_TRUE(document.content->history.empty());
}

TEST(UndoableActions, RenamingAnEntityToAListedNameSendsTheRowsAgain) {
    InteractionDocument document;
    document.attachPanels();
    frameworkWith("Kit", {"A", "D"})(document);
    document.forgetHistory();
    // Messages of the setup that still wait in a queue are delivered now and dropped with the log.
    // Otherwise they could arrive after the clearing and be taken for messages of the rename.
    document.settle();
    document.panels.log.clear();
    document.service->renameFrameworkEntity("A", "D", "Kit");
    document.settle();
    EXPECT_EQ(list(document.panels.log), "frameworks");
    EXPECT_TRUE(document.content->history.empty());
    // The comparison includes the order, so the refused rename may not swap the two names either.
    EXPECT_EQ(document.content->frameworks.front()->entityNames,
              (std::vector<std::string>{"A", "D"}));
}

// Several renames reuse the same titles, so an undo that looked for a tag by a stale title could
// change the wrong one. Each tag's position, and for the first its element A, shows which tag is
// which.
TEST(UndoableActions, AnUndoneRenameFindsItsOwnTag) {
    InteractionDocument document;
    tagWith("X", {"A"})(document);
    tagWith("Y", {"D"})(document);
    document.forgetHistory();
    // Refused because Y exists, and not recorded. The next rename turns X into Z, which frees the
    // title X for the second tag. Two entries remain and the tags are now Z and X.
    document.service->renameTag("X", "Y");
    document.service->renameTag("X", "Z");
    document.service->renameTag("Y", "X");
    EXPECT_EQ(document.content->history.size(), 2u);
    // This single undo is expected to take back both renames, from Z and X to X and Y. Reverting
    // the older one first would leave two tags titled X for a moment, and a search by title could
    // then pick the wrong one.
    document.undo();
    EXPECT_EQ(document.content->tags.front()->title, "X");
    EXPECT_EQ(document.content->tags.front()->taggedElements, std::vector<std::string>{"A"});
    EXPECT_EQ(document.content->tags.back()->title, "Y");
    // One redo likewise repeats both, giving Z and X again.
    document.redo();
    EXPECT_EQ(document.content->tags.front()->title, "Z");
    EXPECT_EQ(document.content->tags.back()->title, "X");
}

// History entries keep closures that may run after the things they worked on are gone. The first
// half replaces the graph below them, the second half destroys the service.
TEST(UndoableActions, ClosuresOfAGoneServiceOrAReplacedGraphDoNothing) {
    InteractionDocument document;
    // These two entries belong to the nodes of the first graph: an offset on x.swift and the
    // opening of M.
    document.service->moveNodes({document.node("M/x.swift")}, {10, -5});
    document.service->toggleNode(document.module);
    document.settle();
    // A new run replaces the graph with new node objects.
    auto replacement = makeNode("M", NodeType::module);
    // The new nodes have the same names as the old ones, so an undo that searched the current
    // graph by path would find them and change them by mistake.
    addChild(replacement, "x.swift", NodeType::sourceFile);
    document.service->graphService().setGraphViewModel(GraphViewModel({replacement}, {}));
    document.undo();
    // Had the undo reached the new graph, the reversed move would have left the offset -10 on
    // x.swift instead of 0.
    EXPECT_FALSE(replacement->opened);
    EXPECT_EQ(replacement->subNodes.front()->xDiff, 0.0);
    EXPECT_TRUE(document.module->opened) << "the former node is not touched either";

    // The entries outlive their service: undone or redone then, they change nothing and reach
    // no panel.
    document.attachPanels();
    // Four kinds of entries are recorded while the service still exists: a new tag, its element,
    // hiding it and a new framework.
    document.service->addTag("X");
    document.service->addTaggedElements({"A"}, "X", true);
    document.service->setTagVisible("X", {"A"}, false);
    document.service->addFramework("Kit");
    // Delivers the messages of these actions before the log is cleared, so that whatever is in the
    // log at the end comes from the closures run below.
    document.settle();
    document.panels.log.clear();
    const std::string before = snapshot(document);
    // Watches the service without keeping it alive. After the reset it can only be expired if no
    // history entry holds a strong reference.
    std::weak_ptr<InteractionServiceImpl> weak = document.service;
    document.service.reset();
    EXPECT_TRUE(weak.expired()) << "the history holds the service only weakly";
    // Runs both directions of each entry directly, whether it is marked as undone or not, since
    // undo and redo through the service are no longer possible.
    for (const auto& action : document.content->history) {
        action->execute();
        action->inverse();
    }
    // A closure might post its message to a queue instead of sending it at once, so the queues are
    // run before the log is expected to be empty.
    document.settle();
    EXPECT_EQ(snapshot(document), before);
    EXPECT_TRUE(document.panels.log.empty());
}

} // namespace
