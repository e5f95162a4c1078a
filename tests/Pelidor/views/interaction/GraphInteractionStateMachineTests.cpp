/*
 * Drives the graph's mouse state machine with press, drag, release and double-click events and
 * checks the state it ends in and what it tells its delegate. A fake data source supplies the
 * answers to hit tests, rectangle queries and lookups by identifier, while a recording delegate
 * logs each reported change and can be told to refuse it. The fixture connects both to one
 * machine. Nodes used as hits and nodes in the model are different objects with equal identifiers,
 * so the resulting state reveals whether the machine kept the object it was given or looked it up
 * again.
 */
#include "views/interaction/GraphInteractionStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace pelidor {
namespace {

namespace event = graph_interaction_event;
namespace state = graph_interaction_state;

// The name is also the identifier, so two calls with the same name give separate objects that
// count as the same node in a lookup.
NodeViewModelPtr makeNode(const std::string& name, double x = 0.0,
                          NodeType type = NodeType::entity) {
    return NodeViewModel::create(NodeIdentifier{name}, x, 0.0, 0, 0, 100.0, 100.0, name, type, 1);
}

// Answers hit tests from fixed answers and refetches from a replaceable "current" model.
class FakeDataSource final : public StateChangeDataSource {
public:
    // Returned for whatever point is asked about; null stands for empty space.
    NodeViewModelPtr hit;
    // Returned unchanged for any rectangle, so filtering the result is left to the machine.
    std::vector<NodeViewModelPtr> inRect;
    // The nodes that a lookup by identifier can find. Emptying it imitates a model that has lost
    // its nodes.
    std::vector<NodeViewModelPtr> model;
    // The last rectangle asked for, empty until the first rectangle query.
    std::optional<QRectF> askedRect;

    NodeViewModelPtr node(const QPointF&) override { return hit; }
    std::vector<NodeViewModelPtr> nodes(const QRectF& rect) override {
        askedRect = rect;
        return inRect;
    }
    // The result follows the order of the model, not of the identifiers. Identifiers the model
    // lacks are left out silently, and a repeated one yields its node once.
    std::vector<NodeViewModelPtr> nodes(const std::vector<NodeIdentifier>& identifiers) override {
        std::vector<NodeViewModelPtr> found;
        for (const NodeViewModelPtr& node : model)
            if (std::find(identifiers.begin(), identifiers.end(), node->id) != identifiers.end())
                found.push_back(node);
        return found;
    }
};

class RecordingDelegate final : public StateChangedDelegate {
public:
    // Holding the machine by reference lets the delegate read the machine's state in the middle of
    // a callback.
    explicit RecordingDelegate(const GraphInteractionStateMachine& machine)
        : m_machine(machine) {}

    std::vector<std::pair<GraphInteractionStateType, GraphInteractionStateType>> changes;
    std::vector<std::pair<NodeViewModelPtr, GraphInteractionStateType>> doubleClicks;
    bool fails = false;

    // The change is logged before the failure is returned, so a refused change is still recorded.
    ordalis::Status<StateError> handleStateChange(const GraphInteractionStateType& from,
                                                  const GraphInteractionStateType& to) override {
        changes.emplace_back(from, to);
        if (fails)
            return StateError::transitionNotFound;
        return ordalis::Success{};
    }
    // Storing the state together with the node shows whether the callback came before or after the
    // transition.
    void handleDoubleClick(const NodeViewModelPtr& node) override {
        doubleClicks.emplace_back(node, m_machine.currentState());
    }

private:
    const GraphInteractionStateMachine& m_machine;
};

class GraphInteractionStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The machine takes plain pointers to fixture members, which live as long as the test
        // does.
        machine.setStateChangeDelegate(&delegate);
        machine.setStateChangeDataSource(&dataSource);
        // The model's objects are new ones with the same ids: a refetch shows in the state.
        dataSource.model = {currentA, currentB};
    }

    // These two serve as hits. Their counterparts below have the same names but lie one unit
    // further along x.
    NodeViewModelPtr a = makeNode("A");
    NodeViewModelPtr b = makeNode("B", 200.0);
    NodeViewModelPtr currentA = makeNode("A", 1.0);
    NodeViewModelPtr currentB = makeNode("B", 201.0);
    FakeDataSource dataSource;
    GraphInteractionStateMachine machine;
    // Must be declared after the machine, because its initializer binds a reference to it.
    RecordingDelegate delegate{machine};
};

// Three different points, so an expected state shows which of its points were kept and which came
// from the event. The first two are 50 apart on both axes, well beyond the click tolerance of 10.
const QPointF i(100.0, 100.0);
const QPointF f(150.0, 150.0);
const QPointF p(300.0, 300.0);

TEST_F(GraphInteractionStateMachineTest, TableOfEveryStateAndEvent) {
    struct Case {
        const char* name;
        GraphInteractionStateType from;
        GraphInteractionEvent event;
        NodeViewModelPtr hit;
        std::vector<NodeViewModelPtr> inRect;
        std::optional<GraphInteractionStateType> to; // none: transitionNotFound
    };
    const state::SelectionOverlayActive overlay{i, f};
    // Starts with the flag that dragging sets already true, so the release and press cases also
    // show it being cleared.
    const state::SelectedNodes selectedA{{a}, true, i, f};
    // Presses and releases that start from a selection expect the model's objects, while a drag
    // keeps its list and a first press keeps the hit object. The click tolerance applies to each
    // axis separately: a release at (9.9, -9.9) is about 14 away in a straight line and still
    // counts as a click, whereas 10.0 on one axis is a move. A click sets both points back to the
    // press point; a move keeps the press point and stores the release point.
    const Case cases[] = {
        {"unselected, press on a node keeps the hit object",
         state::AllNodesUnselected{},
         event::MouseDown{p, false},
         a,
         {},
         state::SelectedNodes{{a}, false, p, p}},
        {"unselected, press with the flag on a node",
         state::AllNodesUnselected{},
         event::MouseDown{p, true},
         a,
         {},
         state::SelectedNodes{{a}, false, p, p}},
        {"unselected, press on empty space",
         state::AllNodesUnselected{},
         event::MouseDown{p, true},
         nullptr,
         {},
         state::SelectionOverlayActive{p, p}},
        {"selected, press on another node replaces and refetches",
         selectedA,
         event::MouseDown{p, false},
         b,
         {},
         state::SelectedNodes{{currentB}, false, p, p}},
        {"selected, press with the flag appends",
         selectedA,
         event::MouseDown{p, true},
         b,
         {},
         state::SelectedNodes{{currentA, currentB}, false, p, p}},
        {"selected, press with the flag on a selected node adds no duplicate",
         selectedA,
         event::MouseDown{p, true},
         a,
         {},
         state::SelectedNodes{{currentA}, false, p, p}},
        {"selected, press on empty space",
         selectedA,
         event::MouseDown{p, false},
         nullptr,
         {},
         state::SelectionOverlayActive{p, p}},
        {"overlay, press", overlay, event::MouseDown{p, false}, a, {}, std::nullopt},
        {"unselected, drag",
         state::AllNodesUnselected{},
         event::MouseDragged{p},
         a,
         {},
         std::nullopt},
        {"selected, drag keeps the list",
         state::SelectedNodes{{a}, false, i, f},
         event::MouseDragged{p},
         b,
         {},
         state::SelectedNodes{{a}, true, i, p}},
        {"overlay, drag extends",
         overlay,
         event::MouseDragged{p},
         a,
         {},
         state::SelectionOverlayActive{i, p}},
        {"unselected, release",
         state::AllNodesUnselected{},
         event::MouseUp{p},
         a,
         {},
         std::nullopt},
        {"selected, release 9.9 away is a click",
         selectedA,
         event::MouseUp{i + QPointF(9.9, -9.9)},
         nullptr,
         {},
         state::SelectedNodes{{currentA}, false, i, i}},
        {"selected, release 10.0 away is a move",
         selectedA,
         event::MouseUp{i + QPointF(10.0, 0.0)},
         nullptr,
         {},
         state::SelectedNodes{{currentA}, false, i, i + QPointF(10.0, 0.0)}},
        {"selected, release -10.0 away is a move",
         selectedA,
         event::MouseUp{i + QPointF(0.0, -10.0)},
         nullptr,
         {},
         state::SelectedNodes{{currentA}, false, i, i + QPointF(0.0, -10.0)}},
        {"overlay, release over nodes selects them",
         overlay,
         event::MouseUp{p},
         nullptr,
         {a, b},
         state::SelectedNodes{{a, b}, false, p, p}},
        {"overlay, release over nothing",
         overlay,
         event::MouseUp{p},
         nullptr,
         {},
         state::AllNodesUnselected{}},
        {"unselected, double click",
         state::AllNodesUnselected{},
         event::DoubleClick{p},
         a,
         {},
         state::AllNodesUnselected{}},
        {"selected, double click",
         selectedA,
         event::DoubleClick{p},
         nullptr,
         {},
         state::AllNodesUnselected{}},
        {"overlay, double click",
         overlay,
         event::DoubleClick{p},
         a,
         {},
         state::AllNodesUnselected{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the machine straight into the start state, so no case depends on the events or the
        // outcome of the one before.
        machine.setCurrentState(c.from);
        dataSource.hit = c.hit;
        dataSource.inRect = c.inRect;
        // Cleared after the start state is set and before the event, so that only changes reported
        // by handle() are counted.
        delegate.changes.clear();
        const auto result = machine.handle(c.event);
        // A rejected event must leave no trace: the state stays as it was and the delegate hears
        // nothing.
        if (!c.to) {
            ASSERT_FALSE(result.ok());
            EXPECT_EQ(result.error(), StateError::transitionNotFound);
            EXPECT_EQ(machine.currentState(), c.from);
            EXPECT_TRUE(delegate.changes.empty());
            continue;
        }
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(machine.currentState(), *c.to);
        // One report is expected even when both states are equal, as for a double click with
        // nothing selected.
        ASSERT_EQ(delegate.changes.size(), 1u);
        EXPECT_EQ(delegate.changes[0].first, c.from);
        EXPECT_EQ(delegate.changes[0].second, *c.to);
    }
}

TEST_F(GraphInteractionStateMachineTest, WithoutDataSourceNothingIsUnderThePointer) {
    machine.setStateChangeDataSource(nullptr);
    // With nobody to ask, the press counts as hitting empty space and starts a rubber band, and
    // the release then finds nothing to select.
    ASSERT_TRUE(machine.handle(event::MouseDown{p, false}).ok());
    EXPECT_EQ(machine.currentState(),
              GraphInteractionStateType(state::SelectionOverlayActive{p, p}));
    ASSERT_TRUE(machine.handle(event::MouseUp{p}).ok());
    EXPECT_EQ(machine.currentState(), GraphInteractionStateType(state::AllNodesUnselected{}));

    // The lookup on release finds no nodes here, which gives a selection with an empty list. That
    // differs from AllNodesUnselected, where an empty rubber band ends.
    machine.setCurrentState(state::SelectedNodes{{a}, true, i, f});
    ASSERT_TRUE(machine.handle(event::MouseUp{p}).ok());
    EXPECT_EQ(machine.currentState(),
              GraphInteractionStateType(state::SelectedNodes{{}, false, i, p}));
}

TEST_F(GraphInteractionStateMachineTest, ReleaseAfterTheModelLostTheNodesSelectsNothing) {
    dataSource.hit = a;
    ASSERT_TRUE(machine.handle(event::MouseDown{i, false}).ok());
    ASSERT_TRUE(machine.handle(event::MouseDragged{p}).ok());
    // The model is emptied between drag and release, so the lookup by identifier on release comes
    // back empty although the press had hit a node.
    dataSource.model.clear();
    ASSERT_TRUE(machine.handle(event::MouseUp{p}).ok());
    EXPECT_EQ(machine.currentState(),
              GraphInteractionStateType(state::SelectedNodes{{}, false, i, p}));
}

TEST_F(GraphInteractionStateMachineTest, DoubleClickReachesTheDelegateInTheOldState) {
    const state::SelectedNodes old{{a}, false, i, i};
    machine.setCurrentState(old);
    // The delegate must receive this very object, not the model's counterpart, and must still see
    // the old selection while it is called.
    dataSource.hit = b;
    ASSERT_TRUE(machine.handle(event::DoubleClick{p}).ok());
    ASSERT_EQ(delegate.doubleClicks.size(), 1u);
    EXPECT_EQ(delegate.doubleClicks[0].first, b);
    EXPECT_EQ(delegate.doubleClicks[0].second, GraphInteractionStateType(old));

    // On empty space the event is accepted but no node is reported, so the count stays at one.
    dataSource.hit = nullptr;
    ASSERT_TRUE(machine.handle(event::DoubleClick{p}).ok());
    EXPECT_EQ(delegate.doubleClicks.size(), 1u);
}

TEST_F(GraphInteractionStateMachineTest, RubberBandSelectsOnlyWhatIsDrawn) {
    NodeViewModelPtr moved = makeNode("Moved");
    moved->isMovedToFramework = true;
    // A group whose only child is hidden has nothing to show, so it is skipped although it is not
    // hidden itself.
    NodeViewModelPtr emptied = makeNode("Emptied", 0.0, NodeType::group);
    NodeViewModelPtr hiddenChild = makeNode("Emptied/Child");
    hiddenChild->isHidden = true;
    emptied->addSubNode(hiddenChild);
    NodeViewModelPtr hidden = makeNode("Hidden");
    hidden->isHidden = true;
    dataSource.inRect = {moved, emptied, hidden, a};

    // The drag runs right to left, so the rectangle has to be normalised: x from -10 to 300 gives
    // width 310, and y from 50 to 400 gives height 350.
    ASSERT_TRUE(machine.handle(event::MouseDown{QPointF(300.0, 50.0), false}).ok());
    ASSERT_TRUE(machine.handle(event::MouseUp{QPointF(-10.0, 400.0)}).ok());
    EXPECT_EQ(machine.currentState(),
              GraphInteractionStateType(
                  state::SelectedNodes{{a}, false, QPointF(-10.0, 400.0), QPointF(-10.0, 400.0)}));
    ASSERT_TRUE(dataSource.askedRect);
    EXPECT_EQ(*dataSource.askedRect, QRectF(-10.0, 50.0, 310.0, 350.0));

    // When filtering removes every candidate, the outcome is the same as for an empty rectangle:
    // no selection at all, not a selection with an empty list.
    dataSource.inRect = {moved, hidden};
    machine.setCurrentState(state::SelectionOverlayActive{i, i});
    ASSERT_TRUE(machine.handle(event::MouseUp{p}).ok());
    EXPECT_EQ(machine.currentState(), GraphInteractionStateType(state::AllNodesUnselected{}));
}

TEST_F(GraphInteractionStateMachineTest, LostReleaseKeepsTheRubberBandGoing) {
    ASSERT_TRUE(machine.handle(event::MouseDown{i, false}).ok());
    // A second press without a release in between is refused and does not move the starting
    // corner. The next drag therefore still stretches from the first press.
    EXPECT_FALSE(machine.handle(event::MouseDown{f, false}).ok());
    ASSERT_TRUE(machine.handle(event::MouseDragged{p}).ok());
    EXPECT_EQ(machine.currentState(),
              GraphInteractionStateType(state::SelectionOverlayActive{i, p}));
}

TEST_F(GraphInteractionStateMachineTest, DelegateFailureIsPassedOnAndTheStateKept) {
    // The delegate can veto a transition: its error becomes the result of handle().
    delegate.fails = true;
    const auto result = machine.handle(event::DoubleClick{p});
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(machine.currentState(), GraphInteractionStateType(state::AllNodesUnselected{}));
    // Without a delegate there is nobody to refuse, so the next event succeeds although the fake
    // is still set to fail.
    machine.setStateChangeDelegate(nullptr);
    EXPECT_TRUE(machine.handle(event::MouseDown{p, false}).ok());
}

} // namespace
} // namespace pelidor
