/*
 * Checks how title patterns select nodes of a graph, and how hiding or showing the selected nodes
 * changes the layout. The first checks query a small module by pattern or by identifier; later
 * ones mostly apply patterns to a ContainerGraph, whose module starts open, and compare frames as
 * text. The expected frames can be worked out by hand: a closed node is 100 points wide and high,
 * and an open container keeps 70 points around and between its visible sub-nodes. Each check
 * builds its own graph, so none depends on the state another leaves behind.
 */
#include "editing/GraphServiceImpl.h"

#include "editing/GraphUserActions.h"

#include "Pelidor/editing/GraphServiceTestGraphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pelidor;
using namespace pelidor::testing;

namespace {

// Goes through hidingPatterns, which drops strings that are not valid patterns; an invalid pattern
// therefore yields an empty list here and matches nothing.
std::vector<TitlePattern> patterns(const std::vector<std::string>& names) {
    return hidingPatterns(names);
}

TEST(GraphServiceVisibilityTest, APatternMatchesOnlyTitlesItCoversWhole) {
    const std::vector<std::string> titles = {"Utils", "UtilsTests", "MyUtils", "utils",    "Util5",
                                             "ab",    "",           "Größe",   "🙂Face", "A.B"};
    // Matches are expected in the order of the titles above. "Util." takes Utils and Util5, but
    // not UtilsTests, of which it covers just the first five characters.
    struct Case {
        const char* pattern;
        const char* matched;
    } cases[] = {
        {"Utils", "M/Utils"},
        {"Util.", "M/Utils M/Util5"},
        {"a|ab", ""}, // the first match stops early
        {"ab|a", "M/ab"},
        {"Größe", "M/Größe"},
        {"🙂Face", "M/🙂Face"},
        {".Face", "M/🙂Face"}, // one character, two UTF-16 units
        {"A.B", "M/A.B"},
        {"x*", "M/"},
        {"x*|ab", "M/ab M/"}, // an empty first match gives way to a longer one at the same place
        {"utils", "M/utils"},
        {"(", ""},          // not a valid pattern
        {"(U)tils\\1", ""}, // a backreference: not in the linear-time syntax
        {"(?=U)Utils", ""}, // lookaround: neither
        {"(?i)utils", "M/Utils M/utils"},
    };
    const NodeViewModelPtr module = makeNode("M", NodeType::module);
    for (const std::string& title : titles)
        addChild(module, title, NodeType::entity)->title = title; // "M/" alone would name "M"
    ServiceFixture fixture({module});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        // M is never opened, so a search by pattern also reaches nodes inside a closed container,
        // unlike the search by identifier further down.
        EXPECT_EQ(idsText(fixture.service.nodes(patterns({c.pattern}))), c.matched);
    }
}

TEST(GraphServiceVisibilityTest, ANodeMatchedByTwoPatternsIsListedTwiceInPatternOrder) {
    const NodeViewModelPtr module = makeNode("M", NodeType::module);
    addChild(module, "A", NodeType::entity);
    addChild(module, "B", NodeType::entity);
    ServiceFixture fixture({module});
    // "B" gives M/B, "A|B" gives M/A and M/B in graph order, and "C" gives nothing; the results
    // are joined without removing the repeated M/B.
    EXPECT_EQ(idsText(fixture.service.nodes(patterns({"B", "A|B", "C"}))), "M/B M/A M/B");
}

TEST(GraphServiceVisibilityTest, NodesByIdentifierAreTheVisibleOnesInListOrder) {
    const NodeViewModelPtr module = makeNode("M", NodeType::module);
    addChild(module, "A", NodeType::entity);
    addChild(module, "B", NodeType::entity)->isHidden = true;
    addChild(module, "C", NodeType::entity);
    ServiceFixture fixture({module});
    const std::vector<NodeIdentifier> ids = {NodeIdentifier{"M/C"}, NodeIdentifier{"M/B"},
                                             NodeIdentifier{"M/A"}, NodeIdentifier{"X"}};
    // M is still closed, so none of its children counts as visible.
    EXPECT_EQ(idsText(fixture.service.nodes(ids)), "");
    fixture.service.openNode(*module);
    // The request names C before A, but the result follows the graph's own node list. B is left
    // out as hidden, and X names no node of the graph.
    EXPECT_EQ(idsText(fixture.service.nodes(ids)), "M/A M/C");
}

// M holds the entity E (column 0) and the groups G (column 1) and H (column 2); G holds the file
// F.swift with the entities X and Y, H the file K.swift with the entity Utils. M is open.
struct ContainerGraph {
    // The tree is complete before the graph is made from it. Opening M last lays out its children,
    // which puts E, G and H at x 70, 240 and 410.
    ContainerGraph() {
        entity = addChild(module, "E", NodeType::entity, 0, 0);
        group = addChild(module, "G", NodeType::group, 1, 0);
        other = addChild(module, "H", NodeType::group, 2, 0);
        file = addChild(group, "F.swift", NodeType::sourceFile);
        addChild(file, "X", NodeType::entity, 0, 0);
        addChild(file, "Y", NodeType::entity, 1, 0);
        utils =
            addChild(addChild(other, "K.swift", NodeType::sourceFile), "Utils", NodeType::entity);
        fixture.service.setGraphViewModel(GraphViewModel({module}, {}));
        fixture.service.openNode(*module);
    }

    NodeViewModelPtr module = makeNode("M", NodeType::module);
    NodeViewModelPtr entity;
    NodeViewModelPtr group;
    NodeViewModelPtr other;
    NodeViewModelPtr file;
    NodeViewModelPtr utils;
    ServiceFixture fixture;
};

TEST(GraphServiceVisibilityTest, HidingInAnOpenContainerFreesTheRoomAndShowingGivesItBack) {
    ContainerGraph g;
    // G starts after the margin, E and one gap: 70 + 100 + 70 = 240. M is three nodes wide with
    // four gaps: 3 * 100 + 4 * 70 = 580.
    EXPECT_EQ(frameText(*g.group), "240 70 100 100");
    EXPECT_EQ(frameText(*g.module), "0 0 580 240");
    // G is opened so that the new layout caused by hiding E has an open sibling to close.
    g.fixture.service.openNode(*g.group);

    applyHidingPatterns(g.fixture.service, {"E"}, false);
    EXPECT_TRUE(g.entity->isHidden);
    // The column of E collapses, so G moves left by 170 points, one node and one gap, and M
    // narrows by as much.
    EXPECT_EQ(frameText(*g.group), "70 70 100 100");
    EXPECT_FALSE(g.group->opened); // laid out again, open sibling containers end closed
    EXPECT_EQ(frameText(*g.module), "0 0 410 240");
    // The node list keeps the hidden E, while F.swift is absent because G is closed again.
    EXPECT_EQ(idsText(g.fixture.graph().nodes), "M M/E M/G M/H");

    applyHidingPatterns(g.fixture.service, {"E"}, true);
    EXPECT_FALSE(g.entity->isHidden);
    EXPECT_EQ(frameText(*g.group), "240 70 100 100");
    EXPECT_EQ(frameText(*g.module), "0 0 580 240");
}

TEST(GraphServiceVisibilityTest, HidingInAClosedContainerOnlySetsTheFlag) {
    ContainerGraph g;
    const std::string frames = frameText(*g.group) + " " + frameText(*g.module);
    applyHidingPatterns(g.fixture.service, {"X"}, false);
    // X was added to F.swift first, so it has index 0. It gets the flag although both G and
    // F.swift are closed.
    EXPECT_TRUE(g.file->subNodes[0]->isHidden);
    EXPECT_EQ(frameText(*g.group) + " " + frameText(*g.module), frames);

    g.fixture.service.openNode(*g.group);
    g.fixture.service.openNode(*g.file);
    // F.swift lies 70 points inside G, at 240 + 70 and 70 + 70. It is 70 + 100 + 70 = 240 wide for
    // Y alone; with X it would be 410.
    EXPECT_EQ(frameText(*g.file), "310 140 240 240"); // X takes no room when next opened
}

TEST(GraphServiceVisibilityTest, AClosedContainerThatVanishesWithItsLastSubNodeGivesUpItsRoom) {
    ContainerGraph g;
    g.fixture.service.openNode(*g.group);
    EXPECT_EQ(frameText(*g.group), "240 70 240 240");
    EXPECT_EQ(frameText(*g.module), "0 0 720 380");

    // F.swift stays closed; without a shown entity it is no longer drawn.
    applyHidingPatterns(g.fixture.service, {"X", "Y"}, false);
    EXPECT_FALSE(g.file->isVisible());
    // With no visible sub-node left, G falls back to the closed size, and H returns from x 550 to
    // 410.
    EXPECT_EQ(frameText(*g.group), "240 70 100 100");
    EXPECT_EQ(frameText(*g.other), "410 70 100 100");
    EXPECT_EQ(frameText(*g.module), "0 0 580 240");

    // X stays hidden: one shown entity is enough to bring back F.swift and the room G needs for
    // it.
    applyHidingPatterns(g.fixture.service, {"Y"}, true);
    EXPECT_TRUE(g.file->isVisible());
    EXPECT_EQ(frameText(*g.group), "240 70 240 240");
    EXPECT_EQ(frameText(*g.module), "0 0 720 380");
}

TEST(GraphServiceVisibilityTest, AnOpenedTopLevelNodeShownAgainIsFittedAroundItsSubNodes) {
    ContainerGraph g;
    g.fixture.service.openNode(*g.group);
    g.fixture.service.openNode(*g.file);
    applyHidingPatterns(g.fixture.service, {"M"}, false);
    // Laid out while M is hidden: no sub-node of M counts, so M shrinks to the closed size.
    g.fixture.service.openNode(*g.file);
    EXPECT_EQ(frameText(*g.module), "0 0 100 100");

    applyHidingPatterns(g.fixture.service, {"M"}, true);
    // The frame is read before the explicit fit below, so their equality proves that showing M had
    // already fitted it.
    const std::string shown = frameText(*g.module);
    g.fixture.service.fitToSubNodes(*g.module, 70, 70);
    EXPECT_EQ(shown, frameText(*g.module));
    // F.swift holds X and Y and is 410 by 240, which makes G 550 by 380. M is then 240 + 550 + 70
    // + 100 + 70 = 1030 wide and 380 + 140 = 520 high.
    EXPECT_EQ(shown, "0 0 1030 520");
}

TEST(GraphServiceVisibilityTest, APatternThatBacktracksExponentiallyElsewhereMatchesAtOnce) {
    // With a backtracking engine each title below takes about 2^29 steps.
    const NodeViewModelPtr module = makeNode("M", NodeType::module);
    // The names T0 to T99 keep the ids distinct, while the titles are overwritten with just two
    // texts. Those of even i end in "b" and cannot match, which leaves 50 matches.
    for (int i = 0; i < 100; ++i)
        addChild(module, "T" + std::to_string(i), NodeType::entity)->title =
            std::string(28, 'a') + (i % 2 == 0 ? "b" : "a");
    ServiceFixture fixture({module});
    EXPECT_EQ(fixture.service.nodes(patterns({"^(a|a)+$"})).size(), 50u);
}

TEST(GraphServiceVisibilityTest, InvalidPatternsAreSkippedAndTheOthersApplied) {
    EXPECT_EQ(hidingPatterns({"(", "E", "[", "X"}).size(), 2u);
    ContainerGraph g;
    applyHidingPatterns(g.fixture.service, {"(", "E", "Utils"}, false);
    EXPECT_TRUE(g.entity->isHidden);
    // Utils lies in the closed K.swift inside the closed H, and it is still reached after an
    // invalid pattern at the head of the list.
    EXPECT_TRUE(g.utils->isHidden);
}

} // namespace
