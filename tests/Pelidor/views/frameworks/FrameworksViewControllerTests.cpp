/*
 * Builds a FrameworksViewController over an in-memory document and drives it as a user would, by
 * typing, ending edits, clicking delete buttons and searching. Each edit passes through the
 * document's service, so the tests compare two ends of the same path: the names and flags stored
 * in the document's content, and the rows, titles and fields the panel then shows. Delayed work
 * runs from the document's queue, which the focus test advances by hand, so no real time has to
 * pass.
 */
#include "views/frameworks/FrameworksViewController.h"

#include "views/frameworks/FrameworkCell.h"
#include "views/frameworks/FrameworkEntityCell.h"
#include "views/frameworks/NewFrameworkEntityCell.h"
#include "views/widgets/AddRowField.h"
#include "views/widgets/CellOutlineView.h"
#include "views/widgets/EditableNSTextField.h"
#include "views/widgets/NewNameBar.h"
#include "views/widgets/RowTitleField.h"

#include "Pelidor/views/widgets/CellTesting.h"
#include "Pelidor/workflow/interaction/InteractionTestDocument.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pelidor {
namespace {

using testing::endEditing;
using testing::flushDeletes;
using testing::hasWindowFocus;
using testing::InteractionDocument;

// The panel is not built with the fixture, so a test can fill the document first and see what a
// new panel makes of it. It is declared last and therefore destroyed first, while the service,
// queue and window it was given still exist.
struct FrameworksPanel : ::testing::Test {
    // A second call constructs the new controller before the assignment destroys the old one, so
    // the two overlap briefly in the tests that loop over cases.
    void makePanel() {
        panel = std::make_unique<FrameworksViewController>(document.service.get(), document.queue,
                                                           &window);
    }
    // The framework has to be added before its entities, because they are filed under its name.
    void framework(const std::string& name, const std::vector<std::string>& entities) {
        document.service->addFramework(name);
        for (const auto& entity : entities)
            document.service->addFrameworkEntity(entity, name);
    }
    // Names come back in stored order, so comparisons check the order as well as the contents.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const auto& stored : document.content->frameworks)
            result.push_back(stored->name);
        return result;
    }
    // The cast is unchecked: the row must exist and be a top-level framework row.
    FrameworkCell& frameworkCell(int row) {
        return *static_cast<FrameworkCell*>(panel->outlineView().cell(row));
    }

    InteractionDocument document;
    /// Without a layout of its own, so the offscreen platform is asked for no size hints.
    QWidget window;
    std::unique_ptr<FrameworksViewController> panel;
};

TEST_F(FrameworksPanel, RegisteringShowsTheCurrentFrameworksAndClosingUnregisters) {
    framework("Kit", {"A"});
    // Kit is stored before the panel exists, so its row can come only from what the panel reads
    // while registering.
    makePanel();
    EXPECT_EQ(document.service->frameworkServiceDelegate(), panel.get());
    ASSERT_EQ(panel->outlineView().rowCount(), 1);
    EXPECT_EQ(frameworkCell(0).titleLabel().text(), "Kit");
    // Destroying the controller must clear the service's delegate, which would otherwise point at
    // a dead object.
    panel.reset();
    EXPECT_EQ(document.service->frameworkServiceDelegate(), nullptr);
}

TEST_F(FrameworksPanel, ANewFrameworkIsAddedAsTypedAndTheFieldEmptiesEvenWhenRefused) {
    struct Case {
        const char* typed;
        bool enabled;
        std::vector<std::string> frameworks;
        const char* fieldAfter;
    };
    // A blank name adds nothing and stays in the field. Surrounding spaces are kept, so "  Kit "
    // differs from "Kit" and is stored, ahead of it because a space sorts before a letter.
    const Case cases[] = {
        {"  ", false, {"Kit"}, "  "},
        {"  Kit ", true, {"  Kit ", "Kit"}, ""},
        {"Kit", true, {"Kit"}, ""}, // taken: refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The document outlives the loop's cases, so what the previous case stored is removed
        // first.
        document.content->frameworks.clear();
        document.content->tags.clear();
        framework("Kit", {});
        makePanel();
        NewNameBar& bar = panel->newFrameworkBar();
        bar.textField().setText(c.typed);
        EXPECT_EQ(bar.addButton().isEnabled(), c.enabled);
        QTest::keyClick(&bar.textField(), Qt::Key_Return);
        EXPECT_EQ(names(), c.frameworks);
        EXPECT_EQ(bar.textField().text(), c.fieldAfter);
        EXPECT_FALSE(bar.addButton().isEnabled());
    }
}

TEST_F(FrameworksPanel, EndingATitleEditRenamesOnlyToAFreeNonBlankName) {
    struct Case {
        const char* typed;
        std::vector<std::string> frameworks;
        const char* shown; // the first row's title afterwards
    };
    // In order: the name unchanged, blank, taken by the other framework, and free. Only the last
    // changes the document; the others put the old title back.
    const Case cases[] = {
        {"Kit", {"Kit", "Other"}, "Kit"},
        {"   ", {"Kit", "Other"}, "Kit"},
        {"Other", {"Kit", "Other"}, "Kit"},
        {"Amber", {"Amber", "Other"}, "Amber"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        document.content->frameworks.clear();
        document.content->tags.clear();
        framework("Kit", {"A"});
        framework("Other", {});
        makePanel();
        endEditing(frameworkCell(0).titleLabel(), c.typed);
        EXPECT_EQ(names(), c.frameworks);
        EXPECT_EQ(frameworkCell(0).titleLabel().text(), c.shown);
    }
}

TEST_F(FrameworksPanel, EntityRowsRenameAndRemoveThroughTheService) {
    framework("Kit", {"A", "D"});
    // Opened before the panel is built, so that the entity rows are already there as children of
    // row 0.
    document.service->setFrameworkOpen("Kit", true);
    makePanel();
    // Looks the cell up afresh on each call, so no pointer is kept across an edit that may replace
    // the rows.
    auto entity = [&](int child) {
        return static_cast<FrameworkEntityCell*>(panel->outlineView().cell(0, child));
    };
    ASSERT_NE(entity(1), nullptr);
    // Child 1 is "D" itself, so this edit changes nothing; the empty text after it is refused and
    // the title returns to "D".
    endEditing(entity(1)->titleLabel(), "D");
    EXPECT_EQ(document.content->frameworks[0]->entityNames, (std::vector<std::string>{"A", "D"}));
    endEditing(entity(1)->titleLabel(), "");
    EXPECT_EQ(entity(1)->titleLabel().text(), "D");
    endEditing(entity(1)->titleLabel(), "BImplementation");
    EXPECT_EQ(document.content->frameworks[0]->entityNames,
              (std::vector<std::string>{"A", "BImplementation"}));
    entity(0)->deleteButton().click();
    EXPECT_EQ(document.content->frameworks[0]->entityNames,
              std::vector<std::string>{"BImplementation"});
    frameworkCell(0).deleteButton().click();
    EXPECT_TRUE(document.content->frameworks.empty());
}

TEST_F(FrameworksPanel, AfterEveryReloadExactlyTheOpenFrameworksAreExpanded) {
    const std::vector<std::vector<bool>> cases = {
        {false, false, false}, {true, false, false}, {false, false, true},
        {true, false, true},   {false, true, true},  {true, true, true},
    };
    // "Fb" has no entities, so the cases that open it cover an open framework without entity rows.
    const std::vector<std::string> frameworks = {"Fa", "Fb", "Fc"};
    for (const auto& open : cases) {
        document.content->frameworks.clear();
        document.content->tags.clear();
        framework("Fa", {"A"});
        framework("Fb", {});
        framework("Fc", {"D", "CImplementation"});
        for (std::size_t index = 0; index < open.size(); ++index)
            document.service->setFrameworkOpen(frameworks[index], open[index]);
        makePanel();
        // The first pass checks one reload, the second another after the search field is set to
        // empty text again.
        for (const bool again : {false, true}) {
            SCOPED_TRACE(::testing::Message() << open[0] << open[1] << open[2] << again);
            if (again)
                panel->searchField().setText("");
            document.service->searchFrameworks("");
            for (std::size_t index = 0; index < open.size(); ++index) {
                // The view and the stored flag are both compared, since a reload that collapsed
                // rows could also write the collapse back to the document.
                EXPECT_EQ(panel->outlineView().isRowExpanded(static_cast<int>(index)), open[index]);
                EXPECT_EQ(document.content->frameworks[index]->isOpen, open[index]);
            }
        }
    }
}

TEST_F(FrameworksPanel, AnAddedEntityKeepsTheFrameworkOpenAndItsFieldTakesTheFocus) {
    framework("Kit", {});
    makePanel();
    window.show();
    // Expanding in the view must reach the document as well, which the next line checks.
    panel->outlineView().expandRow(0);
    EXPECT_TRUE(document.content->frameworks[0]->isOpen);
    // With no entities the entry row is child 0; once "A" is stored it moves to child 1. The
    // dynamic_cast gives null if another kind of cell is there.
    auto* row = dynamic_cast<NewFrameworkEntityCell*>(panel->outlineView().cell(0, 0));
    ASSERT_NE(row, nullptr);
    endEditing(row->newElementTextField(), " ");
    EXPECT_EQ(row->newElementTextField().text(), " ");
    endEditing(row->newElementTextField(), "A");
    EXPECT_EQ(document.content->frameworks[0]->entityNames, std::vector<std::string>{"A"});
    EXPECT_TRUE(panel->outlineView().isRowExpanded(0));
    auto* fresh = dynamic_cast<NewFrameworkEntityCell*>(panel->outlineView().cell(0, 1));
    ASSERT_NE(fresh, nullptr);
    // At 0.4 seconds the focus step is not yet due; the further 0.1 reaches the half second.
    document.queue.advance(0.4);
    EXPECT_FALSE(hasWindowFocus(fresh->newElementTextField()));
    document.queue.advance(0.1);
    EXPECT_TRUE(hasWindowFocus(fresh->newElementTextField()));

    // A reload inside the half second drops the step of the row it replaces.
    endEditing(fresh->newElementTextField(), "D");
    document.service->searchFrameworks("no such framework");
    // The replaced cells are deleted before the queue passes the half second, so a step still
    // waiting would touch a destroyed field.
    flushDeletes();
    EXPECT_EQ(panel->outlineView().rowCount(), 0);
    document.queue.advance(0.5);
}

TEST_F(FrameworksPanel, SearchingShowsTheMatchesAndAnEmptyTextAllAgain) {
    framework("AppKit", {});
    framework("Mine", {"A"});
    makePanel();
    panel->searchField().setText("zzz");
    EXPECT_EQ(panel->outlineView().rowCount(), 0);
    // Matching ignores case: "app" finds "AppKit" and leaves out "Mine".
    panel->searchField().setText("app");
    EXPECT_EQ(panel->outlineView().rowCount(), 1);
    panel->searchField().clear();
    EXPECT_EQ(panel->outlineView().rowCount(), 2);
}

} // namespace
} // namespace pelidor
