/*
 * Exercises the project structure panel on a test document, following selection in both directions
 * between the outline and the service. Selections from the canvas arrive through presentNodes and
 * must only highlight rows, whereas selections made in the view must end up as `selected` entries
 * in the document's history. Tests call settle before reading that history. Filtering, badge
 * colours and the panel's registrations are covered on the same fixture, whose colour mode can be
 * switched during a test.
 */
#include "views/structure/OutlineCell.h"
#include "views/structure/ProjectStructureViewController.h"
#include "views/style/ColorProviderImpl.h"
#include "views/style/QtColor.h"

#include "Pelidor/workflow/interaction/InteractionTestDocument.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>

#include <gtest/gtest.h>

namespace pelidor {
namespace {

using testing::InteractionDocument;

struct ProjectStructurePanel : ::testing::Test {
    // The window has no layout: the offscreen platform takes no size hints.
    ProjectStructurePanel() {
        window.resize(300, 400);
        panel.resize(300, 400);
        window.show();
        QApplication::processEvents();
    }

    // The reference points into the document's current outline, so it holds only as long as that
    // outline does. An unknown path throws, which fails the test at once instead of passing on an
    // invalid index.
    const OutlineElement& element(const std::string& path) const {
        for (const auto& candidate : document.content->projectStructureViewModel->elementsAsList)
            if (candidate->path() == path)
                return *candidate;
        throw std::logic_error("no outline element " + path);
    }
    /// The `selected` entries of the history, each as its identifiers.
    std::vector<std::vector<std::string>> recordedSelections() const {
        std::vector<std::vector<std::string>> selections;
        for (const auto& entry : document.content->history)
            if (const auto* selected = std::get_if<ActionType::Selected>(&entry->type.value)) {
                std::vector<std::string> paths;
                for (const auto& id : selected->elements)
                    paths.push_back(id.fullPath);
                selections.push_back(paths);
            }
        return selections;
    }

    // The colour provider reads this through its lambda, so a test changes the appearance by
    // assigning here and then calling updateAppearance. It is declared ahead of the provider so
    // that it has a value when the provider is constructed.
    ColorMode mode = ColorMode::light;
    ColorProviderImpl colors{[this] { return mode; }};
    InteractionDocument document;
    QWidget window;
    ProjectStructureViewController panel{document.service, colors, &window};
};

TEST_F(ProjectStructurePanel, ACanvasSelectionInACollapsedFileOpensItsChainAndIsNotReportedBack) {
    QTreeView& view = panel.outlineView();
    const QModelIndex module = panel.indexOf(element("M"));
    const QModelIndex file = panel.indexOf(element("M/y.swift"));
    ASSERT_TRUE(module.isValid());
    // The module has to start collapsed, or the expansion checked further down would prove
    // nothing.
    EXPECT_FALSE(view.isExpanded(module));

    // The canvas selects D: the service highlights it and hands the same outline object again.
    const auto* shownBefore = panel.outlineViewModel().get();
    document.service->presentNodes({NodeIdentifier{"M/y.swift/D"}});
    document.settle();
    // Same pointer as before: the highlight has to reach the view even though the outline object
    // did not change.
    EXPECT_EQ(panel.outlineViewModel().get(), shownBefore);
    const QModelIndex entity = panel.indexOf(element("M/y.swift/D"));
    EXPECT_TRUE(view.isExpanded(module));
    EXPECT_TRUE(view.isExpanded(file));
    // Only the ancestors of the selected element open; the sibling file stays collapsed.
    EXPECT_FALSE(view.isExpanded(panel.indexOf(element("M/x.swift"))));
    EXPECT_EQ(panel.selectedIdentifiers(), std::vector<NodeIdentifier>{{"M/y.swift/D"}});
    // Expanding is not enough, the row must also lie at least partly within the visible area.
    EXPECT_TRUE(view.viewport()->rect().intersects(view.visualRect(entity)));
    // A highlight sent back to the service as if the user had made it would show up here as a
    // recorded selection.
    EXPECT_TRUE(recordedSelections().empty());

    // The next canvas selection replaces the highlight: the model is reset for the same outline.
    document.service->presentNodes({NodeIdentifier{"M/x.swift/A"}});
    document.settle();
    EXPECT_EQ(panel.selectedIdentifiers(), std::vector<NodeIdentifier>{{"M/x.swift/A"}});
    EXPECT_TRUE(recordedSelections().empty());

    // The user's own selection afterwards is reported.
    view.selectionModel()->select(panel.indexOf(element("M/y.swift")),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    document.settle();
    EXPECT_EQ(recordedSelections(), (std::vector<std::vector<std::string>>{{"M/y.swift"}}));
}

TEST_F(ProjectStructurePanel, ThreeSelectedRowsGoToSelectNodesOnceInRowOrder) {
    panel.outlineView().expandAll();
    // The rows are gathered first and applied in one select call, so the selection model changes
    // once rather than once for each row.
    QItemSelection rows;
    // Chosen out of row order: the report still runs top to bottom.
    for (const char* path : {"M/y.swift/D", "M/x.swift", "M/x.swift/BImplementation"}) {
        const QModelIndex index = panel.indexOf(element(path));
        rows.select(index, index);
    }
    panel.outlineView().selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    document.settle();
    // A single inner list means one report holding three paths; three separate reports would give
    // three lists.
    EXPECT_EQ(recordedSelections(),
              (std::vector<std::vector<std::string>>{
                  {"M/x.swift", "M/x.swift/BImplementation", "M/y.swift/D"}}));
}

TEST_F(ProjectStructurePanel, TheSearchFieldShowsTheFilteredOutlineAndClearingShowsAll) {
    panel.searchField().setText("nothing like it");
    // rowCount() without a parent counts top-level rows only, not all elements.
    EXPECT_EQ(panel.outlineView().model()->rowCount(), 0);
    panel.searchField().setText("CImpl");
    EXPECT_EQ(panel.outlineView().model()->rowCount(), 1);
    panel.searchField().clear();
    // The row count is 1 both for the "CImpl" filter and for the full outline, so the outline
    // object itself is compared to show that the filter is gone.
    EXPECT_EQ(panel.outlineViewModel(), document.content->projectStructureViewModel);
    EXPECT_EQ(panel.outlineView().model()->rowCount(), 1);
}

TEST_F(ProjectStructurePanel, BadgesTakeTheirDepthsColourAndFollowAnAppearanceChange) {
    panel.outlineView().expandAll();
    QApplication::processEvents();
    // Renders the viewport into an image and samples the middle of the row's badge, so the check
    // covers what is really painted. The rows must be expanded beforehand to have a rectangle.
    auto badgePixel = [&](const char* path) {
        const QModelIndex index = panel.indexOf(element(path));
        const QImage shot = panel.outlineView().viewport()->grab().toImage();
        return shot.pixelColor(
            OutlineCell::badgeRect(panel.outlineView().visualRect(index)).center());
    };
    const char* paths[] = {"M", "M/x.swift", "M/x.swift/A"};
    // The index doubles as the depth: "M" is layer 0, its file layer 1 and the entity in that file
    // layer 2.
    for (int depth = 0; depth < 3; ++depth) {
        SCOPED_TRACE(paths[depth]);
        EXPECT_EQ(badgePixel(paths[depth]), toQColor(colors.colorForLayer(depth)));
    }
    const QColor light = badgePixel("M");
    mode = ColorMode::dark;
    colors.updateAppearance();
    // If both appearances had the same colour, the last check would pass even without a repaint.
    ASSERT_NE(toQColor(colors.colorForLayer(0)), light);
    EXPECT_EQ(badgePixel("M"), toQColor(colors.colorForLayer(0)));
}

TEST_F(ProjectStructurePanel, LeavesTheServiceAndTheColourObserversWhenDestroyed) {
    {
        ProjectStructureViewController second(document.service, colors);
        // The newer panel takes the delegate place from the fixture's panel, while the colour
        // observers include both.
        EXPECT_EQ(document.service->projectStructureServiceDelegate(), &second);
        EXPECT_EQ(colors.colorThemeReacting().size(), 2u);
    }
    // Destroying the newer panel clears the delegate rather than handing it back to the fixture's
    // panel, which remains only as a colour observer.
    EXPECT_EQ(document.service->projectStructureServiceDelegate(), nullptr);
    EXPECT_EQ(colors.colorThemeReacting().size(), 1u);
}

} // namespace
} // namespace pelidor
