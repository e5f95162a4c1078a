/*
 * Operates the canvas panel with synthetic mouse and key events on a prepared document and checks
 * the result in three places: the panel and its drawing, the interaction service, and the history
 * entries. Input goes from the container or the panel to the service, and the service's changes
 * come back to the panel through the document's queue. That is why the helpers call settle() after
 * an event and before anything is compared.
 */
#include "views/canvas/CanvasPanelViewController.h"

#include "views/canvas/EdgeDrawModeSelectionViewController.h"
#include "views/canvas/GraphViewContainer.h"
#include "views/graph/GraphView.h"
#include "views/widgets/ClickThroughView.h"

#include "Pelidor/views/canvas/CanvasTestDocument.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelidor::testing {
namespace {

// Reduces identifiers to their full paths, so that a failed comparison prints readable names.
std::vector<std::string> pathsOf(const std::vector<NodeIdentifier>& ids) {
    std::vector<std::string> paths;
    for (const NodeIdentifier& id : ids)
        paths.push_back(std::string(id.fullPath));
    return paths;
}

std::vector<std::string> pathsOf(const std::vector<NodeViewModelPtr>& nodes) {
    std::vector<std::string> paths;
    for (const NodeViewModelPtr& node : nodes)
        paths.push_back(std::string(node->id.fullPath));
    return paths;
}

// One top-level item of a context menu as a person sees it.
struct MenuItem {
    std::string title;
    bool enabled;
    // "title" unchecked, "[title]" checked; empty without a submenu.
    std::vector<std::string> submenu;

    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

// Flattens a menu into values that can be compared. Submenu titles are read through iconText,
// which by default is the action's text without its mnemonic ampersands, so a tag called R&D reads
// back as it was entered.
std::vector<MenuItem> itemsOf(const QMenu& menu) {
    std::vector<MenuItem> items;
    for (const QAction* action : menu.actions()) {
        MenuItem item{action->text().toStdString(), action->isEnabled(), {}};
        if (action->menu())
            for (const QAction* entry : action->menu()->actions()) {
                const std::string title = entry->iconText().toStdString();
                item.submenu.push_back(entry->isChecked() ? "[" + title + "]" : title);
            }
        items.push_back(item);
    }
    return items;
}

// item is the position in the top-level menu and must name an entry with a submenu. The first
// entry with the given title is returned, or nullptr if there is none, and the menu goes on owning
// it.
QAction* entryOf(const QMenu& menu, int item, const std::string& title) {
    for (QAction* entry : menu.actions().at(item)->menu()->actions())
        if (entry->iconText().toStdString() == title)
            return entry;
    return nullptr;
}

// Each test gets a new CanvasDocument, so selections, history and zoom do not carry over.
class CanvasPanelTest : public ::testing::Test {
protected:
    GraphViewContainer& container() { return document.container(); }
    CanvasPanelViewController& canvas() { return *document.canvas; }
    // The modifiers are sent with both the press and the release, as they would be with the key
    // held down throughout.
    void click(const std::string& path, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        sendMouse(container(), QEvent::MouseButtonPress, document.middleOf(path), Qt::LeftButton,
                  modifiers);
        sendMouse(container(), QEvent::MouseButtonRelease, document.middleOf(path), Qt::LeftButton,
                  modifiers);
        document.document.settle();
    }
    void rightClick(const std::string& path) {
        const QPointF point = document.pointOn(path);
        sendMouse(container(), QEvent::MouseButtonPress, point, Qt::RightButton);
        sendMouse(container(), QEvent::MouseButtonRelease, point, Qt::RightButton);
        document.document.settle();
    }
    // Sends "+" as the plus key and any other text as the minus key. The events go straight to the
    // canvas, whichever widget has the focus, so the canvas itself has to decide whether to act on
    // them.
    void type(const QString& text, int times = 1) {
        for (int index = 0; index < times; ++index)
            sendKey(canvas(), text == "+" ? Qt::Key_Plus : Qt::Key_Minus, text);
    }

    CanvasDocument document;
};

TEST_F(CanvasPanelTest, RegistersAndStartsAtTheGraphsLowerLeft) {
    EXPECT_EQ(document.document.service->graphServiceDelegate(), &canvas());
    ASSERT_TRUE(container().viewModel());
    EXPECT_EQ(container().viewModel()->nodes.size(),
              document.document.content->graphViewModel->nodes.size());
    // Widget y grows downwards, so the lower left is the horizontal minimum together with the
    // vertical maximum.
    EXPECT_EQ(canvas().scrollView().horizontalScrollBar()->value(), 0);
    EXPECT_EQ(canvas().scrollView().verticalScrollBar()->value(),
              canvas().scrollView().verticalScrollBar()->maximum());
    ASSERT_TRUE(container().edgeDrawMode());
    EXPECT_EQ(container().edgeDrawMode()->kind, EdgeDrawMode::Case::all);
}

TEST_F(CanvasPanelTest, ClickSelectsThroughTheServiceAndRecordsIt) {
    click("Shop/Models/Cart");
    EXPECT_EQ(pathsOf(canvas().selectedNodes()), std::vector<std::string>{"Shop/Models/Cart"});
    EXPECT_EQ(container().borderNodes().size(), 1u);
    EXPECT_EQ(document.entries(), std::vector<std::string>{"selected"});
    // A click also takes the keyboard focus, which the zoom keys depend on.
    EXPECT_EQ(canvas().window()->focusWidget(), &canvas());
}

TEST_F(CanvasPanelTest, ControlAloneAtThePressAddsToTheSelection) {
    struct Case {
        Qt::KeyboardModifiers modifiers;
        bool multiple;
    };
    const Case cases[] = {
        {Qt::ControlModifier, true},
        {Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::ControlModifier | Qt::AltModifier, false},
        {Qt::NoModifier, false},
    };
    // The flag follows the exact set of modifiers: Control together with Shift or Alt turns
    // multiple selection off again.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.modifiers));
        canvas().flagsChanged(c.modifiers);
        EXPECT_EQ(container().isMultiselectionEnabled(), c.multiple);
    }
    click("Shop/Models/Cart");
    click("Shop/Models/Product", Qt::ControlModifier);
    EXPECT_EQ(pathsOf(canvas().selectedNodes()).size(), 2u);
    // Control with Shift counts as a plain click, so Product replaces the selection of two instead
    // of joining it or being removed from it.
    click("Shop/Models/Product", Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pathsOf(canvas().selectedNodes()), std::vector<std::string>{"Shop/Models/Product"});
}

TEST_F(CanvasPanelTest, DragMovesTheNodesThroughTheServiceAndShowsThemAgain) {
    const QPointF start = document.middleOf("Shop/Models/Cart");
    sendMouse(container(), QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Both moves and the release are given relative to the press. The drag therefore amounts to
    // (30, 40), and adding up the separate offsets would move the node too far.
    sendMouse(container(), QEvent::MouseMove, start + QPointF(15, 20), Qt::LeftButton);
    sendMouse(container(), QEvent::MouseMove, start + QPointF(30, 40), Qt::LeftButton);
    sendMouse(container(), QEvent::MouseButtonRelease, start + QPointF(30, 40), Qt::LeftButton);
    document.document.settle();
    const NodeViewModelPtr cart = document.node("Shop/Models/Cart");
    EXPECT_EQ(cart->xPosition, 510.0);
    EXPECT_EQ(cart->yPosition, 600.0);
    // The newest entry comes first: the node was selected and then moved.
    EXPECT_EQ(document.entries(), (std::vector<std::string>{"moved", "selected"}));
    // The border must sit at the node's new place. viewRect converts the model's rectangle into
    // the container's coordinates, and toRect rounds it as a widget's geometry needs.
    ASSERT_EQ(container().borderNodes().size(), 1u);
    EXPECT_EQ(container().borderNodes().front()->geometry(),
              container().viewRect({510.0, 600.0, 100.0, 100.0}).toRect());
}

TEST_F(CanvasPanelTest, DoubleClickOpensTheNode) {
    const QPointF point = document.middleOf("Shop/Storage");
    // A double click arrives as press, release, double click and release. The first pair already
    // selects the node, which explains the older "selected" entry.
    sendMouse(container(), QEvent::MouseButtonPress, point, Qt::LeftButton);
    sendMouse(container(), QEvent::MouseButtonRelease, point, Qt::LeftButton);
    sendMouse(container(), QEvent::MouseButtonDblClick, point, Qt::LeftButton);
    sendMouse(container(), QEvent::MouseButtonRelease, point, Qt::LeftButton);
    document.document.settle();
    EXPECT_TRUE(document.node("Shop/Storage")->opened);
    EXPECT_EQ(document.entries(), (std::vector<std::string>{"opened", "selected"}));
}

TEST_F(CanvasPanelTest, ZoomKeysStepByATenthWithinTheLimits) {
    canvas().setFocus();
    // Three steps from 1.0 give 1.3. The comparisons allow a tiny difference because a tenth has
    // no exact binary form.
    type("+", 3);
    EXPECT_NEAR(canvas().zoom(), 1.3, 1e-9);
    EXPECT_NEAR(container().zoom(), 1.3, 1e-9);
    type("-", 3);
    // Ten steps down from 1.0 would reach 0, so the lower limit of 0.1 is what stops it.
    type("-", 10);
    EXPECT_NEAR(canvas().zoom(), 0.1, 1e-9);
    EXPECT_EQ(container().size(), container().graphView().size());
    canvas().setZoom(9.0);
    EXPECT_NEAR(canvas().zoom(), 4.0, 1e-9);
    // NaN is neither below nor above a limit, so comparing with the limits alone would let it
    // through. The zoom has to stay at the 4.0 set before.
    canvas().setZoom(std::numeric_limits<double>::quiet_NaN());
    EXPECT_NEAR(canvas().zoom(), 4.0, 1e-9);
}

TEST_F(CanvasPanelTest, ZoomKeysDoNothingWhileAnotherFieldHasTheFocus) {
    // Owned by the window through Qt's parent link, so the test does not delete it.
    auto* field = new QLineEdit(&document.window);
    field->setFocus();
    type("+");
    EXPECT_EQ(canvas().zoom(), 1.0);
}

TEST_F(CanvasPanelTest, MinimapSitsAtTheLowerRightAndFramesWhatIsInView) {
    // Lets queued work run first, so that the minimap has been made.
    document.document.settle();
    QLabel* minimap = canvas().minimapImageView();
    ASSERT_NE(minimap, nullptr);
    EXPECT_EQ(minimap->size(), QSize(200, 200));
    // QRect's right() and bottom() are one less than the true edge, hence the added 1. The margin
    // is 20 on both sides.
    EXPECT_EQ(minimap->geometry().right() + 1, canvas().width() - 20);
    EXPECT_EQ(minimap->geometry().bottom() + 1, canvas().height() - 20);
    ASSERT_NE(canvas().visibleAreaFrame(), nullptr);

    QScrollBar& horizontal = *canvas().scrollView().horizontalScrollBar();
    horizontal.setValue(0);
    const int before = canvas().visibleAreaFrame()->x();
    horizontal.setValue(300);
    // The minimap's 200 pixels stand for the container's full width. In a container 1000 wide,
    // scrolling by 300 would move the frame by 60.
    const double expected = 300.0 * 200.0 / container().width();
    EXPECT_NEAR(canvas().visibleAreaFrame()->x() - before, expected, 1.0);
    EXPECT_NEAR(canvas().visibleAreaFrame()->width(),
                canvas().scrollView().viewport()->width() * 200.0 / container().width(), 1.0);

    // Widget y runs down as the overview's does: at the bottom the frame touches the minimap's
    // lower edge, at the top its upper edge.
    QScrollBar& vertical = *canvas().scrollView().verticalScrollBar();
    vertical.setValue(vertical.maximum());
    const QRect low = canvas().visibleAreaFrame()->geometry();
    // Height uses the same scale as width, so the lower edge of the overview lies at 200 times
    // height over width and not necessarily at 200.
    EXPECT_NEAR(low.y() + low.height(), 200.0 * container().height() / container().width(), 1.0);
    vertical.setValue(0);
    EXPECT_EQ(canvas().visibleAreaFrame()->y(), 0);

    // A container without size gives no scale to divide by, so the frame is removed instead of
    // being placed at a meaningless position.
    container().setFixedSize(0, 0);
    canvas().showVisibleArea(canvas().visibleArea());
    EXPECT_EQ(canvas().visibleAreaFrame(), nullptr);
}

TEST_F(CanvasPanelTest, EdgeFilterFollowsTheChoiceAndTheSelection) {
    const NodeIdentifier cart = document.node("Shop/Models/Cart")->id;
    const NodeIdentifier product = document.node("Shop/Models/Product")->id;
    document.document.service->selectNodes({product, cart});
    // Read back from the canvas and not written out, so the later comparison follows the order in
    // which the selection is held.
    const std::vector<std::string> selected = pathsOf(canvas().selectedNodes());
    ASSERT_EQ(selected.size(), 2u);

    auto& selector = canvas().edgeDrawModeSelectionViewController();
    // Two choices in a row: the later one decides, and nothing of the earlier one may remain.
    selector.slotClicked(3);
    selector.slotClicked(1);
    EXPECT_EQ(canvas().selectedEdgeDrawOption(), EdgeDrawModeOptions::incoming);
    ASSERT_TRUE(container().edgeDrawMode());
    EXPECT_EQ(container().edgeDrawMode()->kind, EdgeDrawMode::Case::incoming);
    EXPECT_EQ(pathsOf(container().edgeDrawMode()->selectedNodeIds), selected);

    // Changing the selection keeps the chosen kind of filter and replaces only the nodes it
    // applies to.
    document.document.service->selectNodes({cart});
    EXPECT_EQ(container().edgeDrawMode()->kind, EdgeDrawMode::Case::incoming);
    EXPECT_EQ(pathsOf(container().edgeDrawMode()->selectedNodeIds),
              std::vector<std::string>{"Shop/Models/Cart"});
}

// The selection and its borders are separate. A selected node that the shown model does not hold
// gets no border but stays selected, so one border stands against two selected nodes.
TEST_F(CanvasPanelTest, NewModelShowsOnlyTheSelectedNodesItHolds) {
    canvas().show({document.node("Shop/Models/Cart"), document.node("Shop/Storage/Database")});
    canvas().update(*document.document.content->graphViewModel);
    EXPECT_EQ(container().borderNodes().size(), 1u);
    EXPECT_EQ(canvas().selectedNodes().size(), 2u);
}

TEST_F(CanvasPanelTest, ResetNodeCacheDropsWhatTheDrawingKept) {
    // Confirms that drawing has filled the cache, since otherwise the check after the reset would
    // prove nothing.
    ASSERT_TRUE(container().graphView().nodeCache());
    canvas().resetNodeCache();
    EXPECT_FALSE(container().graphView().nodeCache());
}

TEST_F(CanvasPanelTest, ContextMenuOffersTheServicesTagsAndFrameworks) {
    rightClick("Shop/Models/Cart");
    ASSERT_NE(canvas().contextMenu(), nullptr);
    // With no tags or frameworks yet, the three items are still there and enabled, with empty
    // submenus.
    EXPECT_EQ(itemsOf(*canvas().contextMenu()),
              (std::vector<MenuItem>{{"context_menu_add_tag", true, {}},
                                     {"context_menu_add_tag_and_hide", true, {}},
                                     {"context_menu_add_framework", true, {}}}));
    // A right click selects the node under it as a left click does.
    EXPECT_EQ(pathsOf(canvas().selectedNodes()), std::vector<std::string>{"Shop/Models/Cart"});

    InteractionService& service = *document.document.service;
    service.addTag("R&D");
    service.addTag("Beta");
    service.addFramework("Kit");
    service.addToTag("Beta", *document.node("Shop/Models/Cart"), false);
    document.document.settle();
    // The menu is built for the click, so another right click is needed to see the new tags, and
    // the pointer is fetched again.
    rightClick("Shop/Models/Cart");
    // Tags keep the order in which they were added. The brackets mark Beta as checked because Cart
    // already belongs to it, and for the same reason its entry cannot be chosen again.
    const std::vector<std::string> tags{"R&D", "[Beta]"};
    const auto items = itemsOf(*canvas().contextMenu());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].submenu, tags);
    EXPECT_EQ(items[1].submenu, tags);
    EXPECT_EQ(items[2].submenu, std::vector<std::string>{"Kit"});
    EXPECT_FALSE(entryOf(*canvas().contextMenu(), 0, "Beta")->isEnabled());

    rightClick("Shop/Models");
    ASSERT_TRUE(canvas().nodeUnderRightClick());
    EXPECT_EQ(std::string(canvas().nodeUnderRightClick()->id.fullPath), "Shop/Models");
    // The framework item depends on the node: it was enabled for Cart and is disabled for this
    // one.
    EXPECT_FALSE(canvas().contextMenu()->actions().at(2)->isEnabled());
}

TEST_F(CanvasPanelTest, ContextMenuActionsLeaveTheirHistoryEntries) {
    InteractionService& service = *document.document.service;
    service.addTag("R&D");
    service.addFramework("Kit");
    // Drops the entries made while adding the tag and the framework.
    document.document.forgetHistory();
    struct Case {
        const char* node;
        // Index into the menu: 0 adds a tag, 1 adds a tag and hides it, 2 adds to a framework.
        // Item 1 leaves two entries, with the hiding listed first because it happened last.
        int item;
        const char* title;
        std::vector<std::string> entries; // newest first
    };
    // One sequence: the hidden tag hides its nodes, so it comes last.
    const Case cases[] = {
        {"Shop/Models/Product", 2, "Kit", {"frameworkEntityAdded"}},
        {"Shop/Models/Cart", 0, "R&D", {"taggedElementsAdded"}},
        {"Shop/Storage", 1, "R&D", {"tagHidden", "taggedElementsAdded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Leaves each case with only its own entries, including none from the case before.
        document.document.forgetHistory();
        rightClick(c.node);
        ASSERT_TRUE(canvas().nodeUnderRightClick());
        EXPECT_EQ(std::string(canvas().nodeUnderRightClick()->id.fullPath), c.node);
        QAction* entry = entryOf(*canvas().contextMenu(), c.item, c.title);
        // An entry that is not found stops the test here, before the pointer is used.
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        EXPECT_EQ(document.entries(), c.entries);
    }
}

// The submenu lists all 300 tags directly, with no upper limit and no further nesting.
TEST_F(CanvasPanelTest, HundredsOfTagsMakeOneLongSubmenu) {
    for (int index = 0; index < 300; ++index)
        document.document.service->addTag("tag " + std::to_string(index));
    rightClick("Shop/Models/Cart");
    EXPECT_EQ(itemsOf(*canvas().contextMenu())[0].submenu.size(), 300u);
}

TEST_F(CanvasPanelTest, ExportsTheVisibleNodesAndNothingWhenAllAreHidden) {
    const auto image = canvas().exportImage();
    ASSERT_TRUE(image.ok());
    EXPECT_FALSE(image.value().image.isNull());
    // The nodes are shared with the document's model, so setting the flag here is enough. The
    // export reads it when called, without any notification.
    for (const NodeViewModelPtr& node : document.document.content->graphViewModel->nodes)
        node->isHidden = true;
    const auto none = canvas().exportImage();
    ASSERT_FALSE(none.ok());
    // Having nothing to draw is reported as its own kind of failure and not as an empty image.
    EXPECT_EQ(none.error().kind, ExportFailure::Kind::nothingVisible);
}

TEST_F(CanvasPanelTest, DestroyedCanvasIsReachedByNothing) {
    // A QPointer turns null by itself once the object is destroyed, which makes it possible to ask
    // about the canvas afterwards.
    QPointer<CanvasPanelViewController> gone = document.canvas.get();
    document.canvas.reset();
    EXPECT_TRUE(gone.isNull());
    // The service and the colour provider both outlive the canvas and call it, so its destruction
    // has to remove it from both.
    EXPECT_EQ(document.document.service->graphServiceDelegate(), nullptr);
    EXPECT_TRUE(document.provider.colorThemeReacting().empty());
    // Later appearance changes, queued refreshes and selections find no canvas.
    document.mode = ColorMode::light;
    document.provider.updateAppearance();
    document.document.settle();
    document.document.service->selectNodes({document.node("Shop/Models/Cart")->id});
    document.document.settle();
}

// Builds its parts by hand because the fixture's document comes with a graph. Without one the
// canvas still gets a view model, an empty one, so code that uses it need not treat this as a
// special case.
TEST(CanvasWithoutGraphTest, EmptyDocumentShowsAnEmptyCanvas) {
    InteractionDocument document(false);
    ColorProviderImpl provider([] { return ColorMode::dark; },
                               [](std::string_view name) { return namedColor(name); });
    CanvasPanelViewController canvas(*document.service, provider, document.queue);
    canvas.resize(600, 400);
    canvas.show();
    document.settle();
    ASSERT_TRUE(canvas.graphViewContainer().viewModel());
    EXPECT_TRUE(canvas.graphViewContainer().viewModel()->nodes.empty());
    // No nodes means nothing visible, so the export fails here too.
    EXPECT_FALSE(canvas.exportImage().ok());
    canvas.setFocus();
    sendKey(canvas, Qt::Key_Minus, "-");
    // Zooming does not need a graph: one step down from 1.0 gives 0.9.
    EXPECT_NEAR(canvas.zoom(), 0.9, 1e-9);
}

} // namespace
} // namespace pelidor::testing
