/*
 * Hosts the graph in a scroll area, with a minimap and an edge-draw selector laid over it.
 * Gestures reported by the graph container are passed to the interaction service, while update()
 * and show() bring a graph and a selection into the container. The selection and the chosen draw
 * option are kept here and combined into one edge-draw mode whenever either changes. Scrolling,
 * zooming and resizing redraw the red frame that marks the visible part in the minimap. The
 * container and the service hold this object as their delegate, so the destructor detaches it from
 * both.
 */
#include "views/canvas/CanvasPanelViewController.h"

#include "views/canvas/EdgeDrawModeSelectionViewController.h"
#include "views/canvas/GraphViewContainer.h"

#include "views/graph/GraphView.h"

#include "support/Localization.h"
#include "support/MainQueue.h"
#include "views/style/ColorProvider.h"
#include "views/widgets/ClickThroughView.h"
#include "workflow/interaction/InteractionService.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace pelidor {

namespace {

constexpr int selectorBottomMargin = 12;
constexpr double minimapBorderWidth = 2.0;
constexpr double minimapCornerRadius = 8.0;
constexpr double visibleAreaBorderWidth = 3.0;

// Titles from a document are plain text: "&" is no mnemonic.
QString menuText(const std::string& title) {
    // "R&D" becomes "R&&D", which Qt shows as "R&D"; a single "&" would vanish and underline the
    // D.
    return QString::fromStdString(title).replace(QLatin1Char('&'), QLatin1String("&&"));
}

bool contains(const std::vector<std::string>& titles, const std::string& title) {
    return std::find(titles.begin(), titles.end(), title) != titles.end();
}

bool hasVisibleNode(const GraphViewModel& graph) {
    return std::any_of(graph.nodes.begin(), graph.nodes.end(),
                       [](const NodeViewModelPtr& node) { return node && node->isVisible(); });
}

} // namespace

CanvasPanelViewController::CanvasPanelViewController(InteractionService& service,
                                                     ColorProvider& colorProvider,
                                                     MainQueue& mainQueue, QWidget* parent)
    : QWidget(parent)
    , m_service(service)
    , m_colorProvider(colorProvider)
    , m_mainQueue(mainQueue)
    , m_scrollView(new QScrollArea(this))
    , m_graphViewContainer(new GraphViewContainer)
    , m_edgeDrawModeSelectionViewController(new EdgeDrawModeSelectionViewController(this)) {
    // The canvas holds the keyboard focus itself; the zoom keys act only while it has it.
    setFocusPolicy(Qt::StrongFocus);
    m_graphViewContainer->setColorProvider(&m_colorProvider);
    m_graphViewContainer->registerAsColorObserver();
    m_graphViewContainer->setDelegate(this);
    // The filter sees a mouse press before the container does, which lets eventFilter() set
    // multiselection in time for that same press.
    m_graphViewContainer->installEventFilter(this);

    // Without this the scroll area could take the focus on a click, and the zoom keys would stop
    // working.
    m_scrollView->setFocusPolicy(Qt::NoFocus);
    // Bars that are always shown keep the viewport's size independent of the graph's size, so the
    // visible area does not jump when a bar would appear.
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The container keeps its own size, which the scroll range follows; a resizable widget would
    // be fitted to the viewport instead.
    m_scrollView->setWidgetResizable(false);
    QPalette ground = m_scrollView->viewport()->palette();
    ground.setColor(QPalette::Window, Qt::white);
    m_scrollView->viewport()->setPalette(ground);
    m_scrollView->viewport()->setAutoFillBackground(true);
    m_scrollView->setWidget(m_graphViewContainer);
    // Covers scrolling by the user as well as by centerOn() and scrollToGraphStart().
    for (QScrollBar* bar : {m_scrollView->horizontalScrollBar(), m_scrollView->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { showVisibleArea(visibleArea()); });

    m_minimapImageView = new QLabel(this);
    m_minimapImageView->setFixedSize(GraphViewContainer::minimapSide,
                                     GraphViewContainer::minimapSide);
    m_minimapImageView->setScaledContents(true);
    auto* minimapBorder = new ClickThroughView(m_minimapImageView);
    minimapBorder->setGeometry(m_minimapImageView->rect());
    minimapBorder->setBorderWidth(minimapBorderWidth);
    minimapBorder->setBorderColor(Qt::black);
    minimapBorder->setCornerRadius(minimapCornerRadius);
    m_minimapImageView->hide();

    m_edgeDrawModeSelectionViewController->raise();
    m_subscription = m_edgeDrawModeSelectionViewController->selectedEdgeDrawOption().sink(
        [this](const EdgeDrawModeOptions& option) { setSelectedEdgeDrawOption(option); });
    placeOverlays();
    // Last: the service answers at once with its graph.
    m_service.setGraphServiceDelegate(this);
}

// The container is a child widget and is deleted by the QWidget destructor, after this class's
// members are gone. Its delegate and event filter are therefore removed here, so that it cannot
// call back into a half-destroyed object.
CanvasPanelViewController::~CanvasPanelViewController() {
    *m_alive = false;
    // Another canvas may have become the delegate in the meantime; its registration must not be
    // cleared.
    if (m_service.graphServiceDelegate() == this)
        m_service.setGraphServiceDelegate(nullptr);
    m_graphViewContainer->setDelegate(nullptr);
    m_graphViewContainer->removeEventFilter(this);
}

// Matches the selection to the new graph by identifier, since the graph may carry new node objects
// for the same nodes. With A and B selected and a graph of A and C, the new A is highlighted; B is
// left out but stays in `m_selectedNodes`, so it is highlighted again if a later graph contains
// it.
void CanvasPanelViewController::update(const GraphViewModel& graphViewModel) {
    m_graphViewContainer->setViewModel(graphViewModel);
    std::unordered_set<NodeIdentifier, NodeIdentifierHash> ids;
    for (const NodeViewModelPtr& chosen : m_selectedNodes)
        if (chosen)
            ids.insert(chosen->id);
    std::vector<NodeViewModelPtr> shown;
    for (const NodeViewModelPtr& node : graphViewModel.nodes)
        if (node && ids.contains(node->id))
            shown.push_back(node);
    m_graphViewContainer->showSelection(shown);
    scrollToGraphStartOnce();
}

// The selection is stored first, which also updates the edge-draw mode, and then highlighted.
void CanvasPanelViewController::show(const std::vector<NodeViewModelPtr>& selectedNodes) {
    setSelectedNodes(selectedNodes);
    m_graphViewContainer->showSelection(m_selectedNodes);
}

void CanvasPanelViewController::resetNodeCache() {
    m_graphViewContainer->graphView().forgetNodes();
}

void CanvasPanelViewController::setSelectedNodes(std::vector<NodeViewModelPtr> nodes) {
    m_selectedNodes = std::move(nodes);
    updateEdgeDrawMode();
}

void CanvasPanelViewController::setSelectedEdgeDrawOption(EdgeDrawModeOptions option) {
    m_selectedEdgeDrawOption = option;
    updateEdgeDrawMode();
}

// Called by both setters, so the mode reflects the latest selection and option whichever changed
// last. The identifiers are copied into the mode; a later change of `m_selectedNodes` needs
// another call to show.
void CanvasPanelViewController::updateEdgeDrawMode() {
    std::vector<NodeIdentifier> ids;
    for (const NodeViewModelPtr& node : m_selectedNodes)
        if (node)
            ids.push_back(node->id);
    switch (m_selectedEdgeDrawOption) {
    case EdgeDrawModeOptions::all:
        m_graphViewContainer->setEdgeDrawMode(EdgeDrawMode::all());
        return;
    case EdgeDrawModeOptions::connecting:
        m_graphViewContainer->setEdgeDrawMode(EdgeDrawMode::connecting(std::move(ids)));
        return;
    case EdgeDrawModeOptions::incoming:
        m_graphViewContainer->setEdgeDrawMode(EdgeDrawMode::incoming(std::move(ids)));
        return;
    case EdgeDrawModeOptions::outgoing:
        m_graphViewContainer->setEdgeDrawMode(EdgeDrawMode::outgoing(std::move(ids)));
        return;
    }
}

void CanvasPanelViewController::focusCanvas() {
    setFocus(Qt::OtherFocusReason);
}

// Taking the focus first lets the zoom keys act right after a click in the graph.
void CanvasPanelViewController::didSelectNodes(const std::vector<NodeIdentifier>& ids) {
    focusCanvas();
    m_service.selectNodes(ids);
    m_service.presentNodes(ids);
}

void CanvasPanelViewController::didMoveNodes(const std::vector<NodeViewModelPtr>& nodes,
                                             QPointF offset) {
    focusCanvas();
    m_service.moveNodes(nodes, offset);
}

void CanvasPanelViewController::didDoubleClick(const NodeViewModelPtr& node) {
    focusCanvas();
    m_service.toggleNode(node);
}

void CanvasPanelViewController::didRightClick(const NodeViewModelPtr& node, QPointF point) {
    showContextMenu(node, point);
}

void CanvasPanelViewController::updateMinimap(const QImage& image) {
    m_minimapImageView->setPixmap(QPixmap::fromImage(image));
    m_minimapImageView->show();
    placeOverlays();
    // Raised again so that the minimap lies above the scroll area and the selector.
    m_minimapImageView->raise();
    // The delayed task may run after the canvas is gone. The weak pointer fails once the flag is
    // released, and the flag itself is already false while the destructor runs.
    std::weak_ptr<bool> alive = m_alive;
    m_mainQueue.asyncAfter(visibleAreaDelay, [this, alive] {
        if (const auto living = alive.lock(); living && *living)
            refreshVisibleArea();
    });
}

void CanvasPanelViewController::refreshVisibleArea() {
    showVisibleArea(visibleArea());
}

// A scrolled container has a negative position in the viewport: at (-300, -120) in a viewport of
// 800 by 600 the result is the rectangle at (300, 120) of that size. The coordinates are the
// container's, with the zoom applied, not the graph's.
QRectF CanvasPanelViewController::visibleArea() const {
    const QPoint origin = -m_graphViewContainer->pos();
    return {QPointF(origin), QSizeF(m_scrollView->viewport()->size())};
}

// Replaces the frame instead of moving it; the pointer is cleared at once because the early return
// below would otherwise leave it dangling.
void CanvasPanelViewController::showVisibleArea(const QRectF& rect) {
    delete m_visibleAreaFrame;
    m_visibleAreaFrame = nullptr;
    const QSize container = m_graphViewContainer->size();
    // An empty container has no frame, and its width would be a division by zero below.
    if (container.width() <= 0 || container.height() <= 0)
        return;
    // The overview spans the minimap's width; one factor serves both axes.
    const double scale = double(m_minimapImageView->width()) / container.width();
    auto* frame = new ClickThroughView(m_minimapImageView);
    // With a minimap 200 wide and a container 2000 wide the factor is 0.1, so a visible area at
    // (300, 120) of 800 by 600 becomes a frame at (30, 12) of 80 by 60.
    frame->setGeometry(
        QRectF(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale)
            .toRect());
    frame->setBorderColor(Qt::red);
    frame->setBorderWidth(visibleAreaBorderWidth);
    frame->show();
    m_visibleAreaFrame = frame;
}

double CanvasPanelViewController::zoom() const {
    return m_zoom;
}

void CanvasPanelViewController::setZoom(double zoom) {
    // NaN would pass through the clamp unchanged, compare unequal to the current zoom and be
    // stored.
    if (!std::isfinite(zoom))
        return;
    const double clamped = std::clamp(zoom, minimumZoom, maximumZoom);
    if (clamped == m_zoom)
        return;
    // The middle is taken in graph coordinates before the zoom changes, because a container
    // coordinate denotes another spot of the graph afterwards. Centring on it again keeps the same
    // spot in the middle of the view.
    const QRectF area = visibleArea();
    const QPointF middle = m_graphViewContainer->graphPoint(area.center());
    m_zoom = clamped;
    m_graphViewContainer->setZoom(m_zoom);
    centerOn(middle);
    // Needed even after centerOn(): a scroll bar whose value stays the same sends no signal, yet
    // the container's size has changed.
    showVisibleArea(visibleArea());
}

// A point at 1000 in a viewport 800 wide sets the bar to 600. The bars limit the value to their
// range, so a point near the drawing's edge does not reach the middle.
void CanvasPanelViewController::centerOn(QPointF point) {
    const QPointF at = m_graphViewContainer->viewPoint(point);
    const QSize viewport = m_scrollView->viewport()->size();
    m_scrollView->horizontalScrollBar()->setValue(
        static_cast<int>(std::lround(at.x() - viewport.width() / 2.0)));
    m_scrollView->verticalScrollBar()->setValue(
        static_cast<int>(std::lround(at.y() - viewport.height() / 2.0)));
}

void CanvasPanelViewController::scrollToGraphStart() {
    // Returns with `m_scrolledToGraph` still false, so showEvent() can try again once the canvas
    // is visible and laid out.
    if (!isVisible())
        return;
    // The roots lie at the drawing's lower left, where an unflipped canvas starts.
    m_scrollView->horizontalScrollBar()->setValue(0);
    m_scrollView->verticalScrollBar()->setValue(m_scrollView->verticalScrollBar()->maximum());
    m_scrolledToGraph = true;
}

void CanvasPanelViewController::flagsChanged(Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The equality demands Ctrl alone: Ctrl with Shift turns multiselection off. The mask above
    // drops other bits, such as the keypad's, which would spoil the comparison.
    m_graphViewContainer->setMultiselectionEnabled(held == Qt::ControlModifier);
}

// The typed text is compared, not the key code, so "+" works from the keypad and on layouts where
// it needs Shift.
void CanvasPanelViewController::keyPressEvent(QKeyEvent* event) {
    flagsChanged(event->modifiers());
    // A key sent while another widget of the window holds the focus is not the canvas's.
    if (window()->focusWidget() == this && event->text() == QLatin1String("+")) {
        zoomIn();
        return event->accept();
    }
    if (window()->focusWidget() == this && event->text() == QLatin1String("-")) {
        zoomOut();
        return event->accept();
    }
    QWidget::keyPressEvent(event);
}

void CanvasPanelViewController::keyReleaseEvent(QKeyEvent* event) {
    flagsChanged(event->modifiers());
    QWidget::keyReleaseEvent(event);
}

bool CanvasPanelViewController::eventFilter(QObject* watched, QEvent* event) {
    // The modifiers at the press decide, whatever key events the canvas saw before.
    if (watched == m_graphViewContainer &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        flagsChanged(static_cast<QMouseEvent*>(event)->modifiers());
    // The base class returns false here, so the press still reaches the container.
    return QWidget::eventFilter(watched, event);
}

void CanvasPanelViewController::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Comes first because it resizes the scroll area, on which the scroll range and the visible
    // area depend.
    placeOverlays();
    scrollToGraphStartOnce();
    showVisibleArea(visibleArea());
}

void CanvasPanelViewController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    scrollToGraphStartOnce();
    showVisibleArea(visibleArea());
}

// Waits for a graph with a visible node, so an empty first graph does not use up the one automatic
// scroll. After that, new graphs and resizes leave the user's scroll position alone.
void CanvasPanelViewController::scrollToGraphStartOnce() {
    const auto& viewModel = m_graphViewContainer->viewModel();
    if (!m_scrolledToGraph && viewModel && hasVisibleNode(*viewModel))
        scrollToGraphStart();
}

void CanvasPanelViewController::placeOverlays() {
    m_scrollView->setGeometry(rect());
    QWidget& selector = *m_edgeDrawModeSelectionViewController;
    selector.move(0, height() - selector.height() - selectorBottomMargin);
    const int side = GraphViewContainer::minimapSide;
    // The minimap sits at the right edge unless it would then cover the selector. With a margin of
    // 10, a side of 200 and a selector 300 wide, a canvas of 1000 gives 790, while one of 400
    // gives 310 instead of 190. The 1 is added because right() is the last column inside the
    // rectangle.
    const int left =
        std::max(width() - minimapMargin - side, selector.geometry().right() + 1 + minimapMargin);
    m_minimapImageView->move(left, height() - minimapMargin - side);
}

std::unique_ptr<QMenu> CanvasPanelViewController::makeContextMenu(const NodeViewModel& node) {
    auto menu = std::make_unique<QMenu>();
    const TagMenuEntries tags = m_service.tagMenuEntries(node);
    // Both tag entries offer the same lists and differ in the flag passed on, which tells the
    // service whether to hide as well.
    makeMenuItem(*menu, trText("context_menu_add_tag"), tags.offeredTags, tags.chosenTags,
                 [this](const std::string& title) { addNodesToTag(title, false); });
    makeMenuItem(*menu, trText("context_menu_add_tag_and_hide"), tags.offeredTags, tags.chosenTags,
                 [this](const std::string& title) { addNodesToTag(title, true); });
    const FrameworkMenuEntries frameworks = m_service.frameworkMenuEntries(node.id);
    QAction* framework = makeMenuItem(
        *menu, trText("context_menu_add_framework"), frameworks.allNames, frameworks.chosenNames,
        [this](const std::string& name) { addNodesToFramework(name); });
    framework->setEnabled(frameworks.isEnabled);
    return menu;
}

QAction* CanvasPanelViewController::makeMenuItem(QMenu& menu, const QString& title,
                                                 const std::vector<std::string>& submenuTitles,
                                                 const std::vector<std::string>& selectedTitles,
                                                 std::function<void(const std::string&)> action) {
    QAction* item = menu.addAction(title);
    // Without titles the entry gets no submenu and `action` is not connected.
    if (submenuTitles.empty())
        return item;
    auto* submenu = new QMenu(&menu);
    for (const std::string& submenuTitle : submenuTitles) {
        QAction* entry = submenu->addAction(menuText(submenuTitle));
        if (contains(selectedTitles, submenuTitle)) {
            // Chosen already: shown checked, and not to be chosen again.
            entry->setCheckable(true);
            entry->setChecked(true);
            entry->setEnabled(false);
            continue;
        }
        // Title and action are captured by value, as the lists they come from are locals of
        // makeContextMenu() and are gone when the user chooses.
        connect(entry, &QAction::triggered, this, [action, submenuTitle] { action(submenuTitle); });
    }
    item->setMenu(submenu);
    return item;
}

void CanvasPanelViewController::showContextMenu(const NodeViewModelPtr& node, QPointF point) {
    if (!node)
        return;
    // Done before the menu is built, so the service is asked for the entries with the selection
    // already changed.
    m_service.selectForContextMenu(node);
    // Kept for addNodesToTag() and addNodesToFramework(), which run later, when an entry is
    // chosen.
    m_nodeUnderRightClick = node;
    // popup() returns at once, so the menu must outlive this call; a member holds it until the
    // next right click replaces it.
    m_contextMenu = makeContextMenu(*node);
    // The point arrives in graph coordinates and is turned into container coordinates, then into
    // screen coordinates.
    const QPoint at = m_graphViewContainer->viewPoint(point).toPoint();
    const QPoint global = m_graphViewContainer->mapToGlobal(at);
    if (m_menuPresenter)
        m_menuPresenter(*m_contextMenu, global);
    else
        m_contextMenu->popup(global);
}

void CanvasPanelViewController::addNodesToTag(const std::string& title, bool hide) {
    if (m_nodeUnderRightClick)
        m_service.addToTag(title, *m_nodeUnderRightClick, hide);
}

void CanvasPanelViewController::addNodesToFramework(const std::string& name) {
    if (m_nodeUnderRightClick)
        m_service.addToFramework(name, *m_nodeUnderRightClick);
}

// Exports with the edges as currently drawn, or with all edges while no mode has been set; without
// a graph the result is a failure, not an empty image.
ordalis::Result<ExportImage, ExportFailure> CanvasPanelViewController::exportImage() {
    const auto& viewModel = m_graphViewContainer->viewModel();
    if (!viewModel)
        return ExportFailure{ExportFailure::Kind::nothingVisible, "There is no graph to export."};
    const auto& mode = m_graphViewContainer->edgeDrawMode();
    return m_graphViewContainer->graphView().makeImage(*viewModel,
                                                       mode ? *mode : EdgeDrawMode::all());
}

} // namespace pelidor
