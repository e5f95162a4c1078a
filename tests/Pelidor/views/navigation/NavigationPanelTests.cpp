/*
 * Drives a navigation panel through clicks, direct calls and hide/show cycles, and checks that the
 * visible container, the button tint and currentTab agree. The fixture builds the panel on a test
 * document and shows its window first, because visibility can only be read once the ancestors are
 * shown. The last test works without the fixture and builds two panels on one content, to compare
 * the history services they hold.
 */
#include "views/history/HistoryViewController.h"
#include "views/navigation/NewNavigationPanelViewController.h"
#include "views/structure/ProjectStructureViewController.h"
#include "views/style/ColorProviderImpl.h"
#include "views/tags/TagsViewController.h"

#include "Pelidor/workflow/document/AnalysisDocumentTestSupport.h"
#include "Pelidor/workflow/interaction/InteractionTestDocument.h"

#include <QApplication>
#include <QPalette>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pelidor {
namespace {

using Tab = NewNavigationPanelViewController::Tab;

struct NavigationPanel : ::testing::Test {
    NavigationPanel() {
        window.resize(330, 800);
        panel.resize(330, 800);
        window.show();
        QApplication::processEvents();
    }

    /// The shown container and the tinted button must both name `tab`.
    void expectTab(Tab tab) {
        const QColor accent = panel.palette().color(QPalette::Highlight);
        // Each tab is checked, not just the expected one: for `frameworks` its button must have
        // the accent colour while the other three stay white with hidden containers.
        for (Tab each : {Tab::projectStructure, Tab::tags, Tab::frameworks, Tab::history}) {
            SCOPED_TRACE(static_cast<int>(each));
            EXPECT_EQ(panel.container(each).isVisible(), each == tab);
            EXPECT_EQ(panel.button(each).palette().color(QPalette::ButtonText),
                      each == tab ? accent : QColor(Qt::white));
        }
        EXPECT_EQ(panel.currentTab(), tab);
    }

    // Members are built top to bottom and destroyed in reverse, so the panel goes before the
    // window that parents it and before the colours and document it was given.
    ColorProviderImpl colors{[] { return ColorMode::dark; }};
    testing::InteractionDocument document;
    QWidget window;
    NewNavigationPanelViewController panel{document.service, document.history, colors,
                                           document.queue, &window};
};

TEST_F(NavigationPanel, OneTabShowsAtATimeAndEveryShowReturnsToTheStructure) {
    expectTab(Tab::projectStructure);
    panel.button(Tab::frameworks).click();
    expectTab(Tab::frameworks);
    // A second click on the selected tab must leave it selected rather than toggle it off.
    panel.button(Tab::frameworks).click();
    expectTab(Tab::frameworks);
    panel.showHistory();
    expectTab(Tab::history);
    // Starting from `history` makes the return to the structure visible; hiding and showing the
    // panel itself is enough, the window stays open.
    panel.hide();
    panel.show();
    expectTab(Tab::projectStructure);
    EXPECT_EQ(panel.divider().palette().color(QPalette::Window), QColor(Qt::black));
}

TEST_F(NavigationPanel, TheTabsAreWiredToTheDocumentsServices) {
    EXPECT_EQ(document.service->projectStructureServiceDelegate(), &panel.projectStructure());
    EXPECT_EQ(document.service->tagServiceDelegate(), &panel.tags());
    // One observer for the whole panel: a tab that registered separately would raise this count.
    EXPECT_EQ(colors.colorThemeReacting().size(), 1u);
    document.service->addTag("T");
    document.settle();
    EXPECT_EQ(panel.tags().tagsViewModel().size(), 1u);
    EXPECT_EQ(panel.history().cardCount(), 1);
}

TEST(NavigationPanels, TwoPanelsOfOneContentShareItsHistoryService) {
    testing::DocumentWorld world;
    auto content = std::make_shared<AnalysisContent>("p", "t");
    const auto factory = world.factories.factory(content);
    auto service = factory->makeInteractionService();
    ColorProviderImpl colors([] { return ColorMode::dark; });
    // The factory is requested anew for each panel, so the equalities below show that repeated
    // requests for one content lead to the same history service.
    NewNavigationPanelViewController first(
        service, world.factories.factory(content)->scopedHistoryService(), colors, world.queue);
    NewNavigationPanelViewController second(
        service, world.factories.factory(content)->scopedHistoryService(), colors, world.queue);
    EXPECT_EQ(first.historyService(), second.historyService());
    EXPECT_EQ(first.historyService(), factory->scopedHistoryService());
}

} // namespace
} // namespace pelidor
