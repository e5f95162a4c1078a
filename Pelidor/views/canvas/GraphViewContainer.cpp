/*
 * Turns mouse input over the drawn graph into state machine events, and turns the resulting state
 * changes into overlay widgets and delegate calls. The mouse handlers convert positions to graph
 * points first; the machine can query nodes here and reports each transition to handleStateChange.
 * Overlay frames are kept in graph points beside their widgets, so every drawing or zoom change
 * can place them again. A model has to be set before anything is drawn, and a selection's borders
 * appear only when showSelection is called.
 */
#include "views/canvas/GraphViewContainer.h"

#include "views/graph/GraphView.h"

#include "views/style/QtColor.h"
#include "views/widgets/ClickThroughView.h"

#include <QMouseEvent>

#include <algorithm>
#include <cassert>
#include <unordered_set>

namespace pelidor {

namespace {

namespace state = graph_interaction_state;

QRectF frameOf(const NodeViewModel& node) {
    return {node.xPosition, node.yPosition, node.width, node.height};
}

// The rectangle spanned by two graph points.
QRectF spanned(QPointF first, QPointF second) {
    // The corners may come in any order, so a band dragged in any direction gets a positive size:
    // (30, 10) and (5, 40) give the origin (5, 10), width 25 and height 30.
    return {QPointF(std::min(first.x(), second.x()), std::min(first.y(), second.y())),
            QPointF(std::max(first.x(), second.x()), std::max(first.y(), second.y()))};
}

// Order counts, and lists of different lengths differ, because both ends are passed to std::equal.
bool sameNodes(const std::vector<NodeViewModelPtr>& a, const std::vector<NodeViewModelPtr>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const NodeViewModelPtr& x, const NodeViewModelPtr& y) {
                          // Two nulls match through the pointer comparison, a null and a node do
                          // not, and separate objects with equal contents count as the same node.
                          return x == y || (x && y && *x == *y);
                      });
}

// All edges whatever the selection, or the same kind over the same nodes in the same order.
bool sameFilter(const EdgeDrawMode& a, const EdgeDrawMode& b) {
    return a.kind == b.kind &&
           (a.kind == EdgeDrawMode::Case::all || a.selectedNodeIds == b.selectedNodeIds);
}

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace

GraphViewContainer::GraphViewContainer(QWidget* parent)
    : QWidget(parent)
    , m_graphView(new GraphView(this)) {
    // The graph view only paints: the container takes the mouse over it.
    m_graphView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_graphView->move(0, 0);
    // The right button acts on its release, not on the press's context-menu event.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setFocusPolicy(Qt::NoFocus);
    // Stays empty until a model arrives; followGraphViewSize takes over the graph view's size only
    // then.
    setFixedSize(0, 0);
    m_stateMachine.setStateChangeDelegate(this);
    m_stateMachine.setStateChangeDataSource(this);
}

GraphViewContainer::~GraphViewContainer() {
    // The state machine is a member and still exists after this body, so it is detached before the
    // members are torn down.
    m_stateMachine.setStateChangeDelegate(nullptr);
    m_stateMachine.setStateChangeDataSource(nullptr);
}

// The model is stored first because draw dereferences it, and hit testing is rebuilt from the same
// nodes, so that a click finds what is shown. Skeletons go because the new model settles where the
// nodes are; borders stay until the next showSelection.
void GraphViewContainer::setViewModel(GraphViewModel viewModel) {
    m_viewModel = std::move(viewModel);
    m_graphView->setColorProvider(m_colorProvider);
    draw();
    m_nodeFindingStrategy.build(m_viewModel->nodes);
    sendMinimap();
    removeViews(m_skeletonNodes);
}

void GraphViewContainer::setEdgeDrawMode(EdgeDrawMode edgeDrawMode) {
    // A new selection sets the filter again: the same filter draws the same graph.
    const bool same = m_edgeDrawMode && sameFilter(*m_edgeDrawMode, edgeDrawMode);
    // Moved only after the comparison above has read it. Without a model the filter is just
    // remembered, and the draw in setViewModel applies it.
    m_edgeDrawMode = std::move(edgeDrawMode);
    if (!m_viewModel || same)
        return;
    draw();
    sendMinimap();
}

void GraphViewContainer::setColorProvider(ColorProvider* colorProvider) {
    // The registration was made with the old provider, so it ends before the pointer changes.
    // Observing the new provider takes another call to registerAsColorObserver.
    m_colorRegistration.reset();
    m_colorProvider = colorProvider;
}

void GraphViewContainer::registerAsColorObserver() {
    // A debug build stops here without a provider; with assertions compiled out, the check below
    // leaves the container unregistered.
    assert(m_colorProvider && "a container registers for colour changes with its provider");
    if (!m_colorProvider)
        return;
    m_colorRegistration.reset();
    m_colorRegistration.emplace(*m_colorProvider, *this);
}

void GraphViewContainer::colorsChanged() {
    if (!m_viewModel)
        return;
    draw();
    sendMinimap();
}

// Callers must make sure there is a model, since the optional is dereferenced unchecked. Without a
// stored filter all edges are drawn.
void GraphViewContainer::draw() {
    m_graphView->display(*m_viewModel, m_edgeDrawMode ? *m_edgeDrawMode : EdgeDrawMode::all());
    followGraphViewSize();
}

void GraphViewContainer::sendMinimap() {
    if (m_delegate)
        m_delegate->updateMinimap(m_graphView->overviewImage(QSize(minimapSide, minimapSide)));
}

double GraphViewContainer::zoom() const {
    return m_graphView->zoom();
}

void GraphViewContainer::setZoom(double zoom) {
    m_graphView->setZoom(zoom);
    followGraphViewSize();
}

// Needed after each drawing and zoom, as both can change the graph view's size. Without a model
// the container keeps its size.
void GraphViewContainer::followGraphViewSize() {
    if (m_viewModel)
        setFixedSize(m_graphView->size());
    // The drawing's origin or scale may have moved: the overlays follow their nodes.
    placeOverlays();
}

// The graph view maps to its own widget points; adding its position gives points of this
// container. graphPoint undoes the two steps in reverse order.
QPointF GraphViewContainer::viewPoint(QPointF point) const {
    return m_graphView->viewPoint(point) + QPointF(m_graphView->pos());
}

QPointF GraphViewContainer::graphPoint(QPointF point) const {
    return m_graphView->graphPoint(point - QPointF(m_graphView->pos()));
}

// The y flip swaps the upper and lower corners, which would leave a negative height. With y shown
// at 100 - y and no scaling, corners (10, 20) and (40, 60) map to (10, 80) and (40, 40), and
// normalizing gives the origin (10, 40) with size 30 by 40.
QRectF GraphViewContainer::viewRect(const QRectF& rect) const {
    return QRectF(viewPoint(rect.topLeft()), viewPoint(rect.bottomRight())).normalized();
}

QRectF GraphViewContainer::graphRect(const QRectF& rect) const {
    return QRectF(graphPoint(rect.topLeft()), graphPoint(rect.bottomRight())).normalized();
}

// The container is the Qt parent, so an overlay still present at destruction is deleted with it. A
// child added to a visible parent stays hidden until show is called. The caller has to store the
// graph frame, or placeOverlays cannot move the overlay.
ClickThroughView* GraphViewContainer::makeOverlay(const QRectF& graphFrame) {
    auto* view = new ClickThroughView(this);
    view->setGeometry(viewRect(graphFrame).toRect());
    view->show();
    return view;
}

// Widgets and frames are parallel lists: the same index must mean the same node. Pixel geometry is
// computed afresh from the graph frames, so rounding does not build up over repeated zooms.
void GraphViewContainer::placeOverlays() {
    for (std::size_t index = 0; index < m_borderNodes.size(); ++index)
        m_borderNodes[index]->setGeometry(viewRect(m_borderFrames[index]).toRect());
    for (std::size_t index = 0; index < m_skeletonNodes.size(); ++index)
        m_skeletonNodes[index]->setGeometry(viewRect(m_skeletonFrames[index]).toRect());
    if (m_selectionOverlay && m_selectionOverlayRect)
        m_selectionOverlay->setGeometry(viewRect(*m_selectionOverlayRect).toRect());
}

// Replaces all borders and skeletons, skipping null and invisible nodes. It reports nothing to the
// delegate, so the delegate may call it in answer to a selection.
void GraphViewContainer::showSelection(const std::vector<NodeViewModelPtr>& nodes) {
    removeViews(m_borderNodes);
    removeViews(m_skeletonNodes);
    std::vector<NodeViewModelPtr> visible;
    for (const NodeViewModelPtr& node : nodes)
        if (node && node->isVisible())
            visible.push_back(node);
    // Scaled by the current zoom: 8.0 at zoom 1.5 gives a radius of 12 pixels.
    const double radius = overlayCornerRadius * zoom();
    for (const NodeViewModelPtr& node : visible) {
        ClickThroughView* border = makeOverlay(frameOf(*node));
        border->setCornerRadius(radius);
        border->setBorderWidth(borderWidth);
        border->setBorderColor(Qt::red);
        m_borderNodes.push_back(border);
        m_borderFrames.push_back(frameOf(*node));
    }
    // A second loop, so that all skeletons are stacked above all borders, even where nodes
    // overlap.
    for (const NodeViewModelPtr& node : visible) {
        const QColor fill =
            m_colorProvider
                ? toQColor(m_colorProvider->colorForLayer(static_cast<int>(node->hierarchyLevel)))
                : QColor(Qt::gray);
        ClickThroughView* skeleton = makeOverlay(frameOf(*node));
        skeleton->setCornerRadius(radius);
        skeleton->setBorderWidth(skeletonBorderWidth);
        skeleton->setBorderColor(Qt::black);
        skeleton->setBackgroundColor(withAlpha(fill, skeletonAlpha));
        m_skeletonNodes.push_back(skeleton);
        m_skeletonFrames.push_back(frameOf(*node));
    }
    // New children are placed on top of their siblings, so a band already under way has to be
    // raised again.
    if (m_selectionOverlay)
        m_selectionOverlay->raise();
}

// Accepts only m_borderNodes or m_skeletonNodes: the frame list to clear is picked by the vector's
// address, and the two must empty together.
void GraphViewContainer::removeViews(std::vector<ClickThroughView*>& views) {
    // Taken out first: deleting a view must not find it listed.
    std::vector<ClickThroughView*> removed;
    removed.swap(views);
    (&views == &m_borderNodes ? m_borderFrames : m_skeletonFrames).clear();
    for (ClickThroughView* view : removed)
        delete view;
}

void GraphViewContainer::removeSelectionOverlay() {
    delete m_selectionOverlay;
    m_selectionOverlay = nullptr;
    m_selectionOverlayRect.reset();
}

// The state must hold SelectedNodes, otherwise std::get throws. An empty selection is reported
// too, as an empty list.
void GraphViewContainer::reportSelection(const GraphInteractionStateType& state) {
    if (!m_delegate)
        return;
    std::vector<NodeIdentifier> ids;
    for (const NodeViewModelPtr& node : std::get<state::SelectedNodes>(state).nodes)
        ids.push_back(node->id);
    m_delegate->didSelectNodes(ids);
}

// Chooses the work from the pair of old and new state. Every path returns Success, so no
// transition is refused here.
ordalis::Status<StateError>
GraphViewContainer::handleStateChange(const GraphInteractionStateType& from,
                                      const GraphInteractionStateType& to) {
    const auto* fromOverlay = std::get_if<state::SelectionOverlayActive>(&from);
    const auto* fromSelected = std::get_if<state::SelectedNodes>(&from);
    if (const auto* overlay = std::get_if<state::SelectionOverlayActive>(&to)) {
        // A band starts with no size at its first point; later events span the first and the
        // current point.
        const QRectF rect = fromOverlay ? spanned(overlay->firstPoint, overlay->secondPoint)
                                        : QRectF(overlay->firstPoint, QSizeF(0.0, 0.0));
        if (!fromOverlay) {
            removeSelectionOverlay();
            const QColor ground = m_colorProvider
                                      ? toQColor(requiredMinLayerColor(*m_colorProvider))
                                      : QColor(Qt::lightGray);
            m_selectionOverlay = makeOverlay(rect);
            m_selectionOverlay->setBorderWidth(1.0);
            m_selectionOverlay->setBorderColor(Qt::black);
            m_selectionOverlay->setBackgroundColor(withAlpha(ground, selectionOverlayAlpha));
            m_selectionOverlay->raise();
            m_selectionOverlayRect = rect;
        } else if (m_selectionOverlay) {
            m_selectionOverlayRect = rect;
            m_selectionOverlay->setGeometry(viewRect(rect).toRect());
        }
        return ordalis::Success{};
    }
    if (const auto* selected = std::get_if<state::SelectedNodes>(&to)) {
        if (fromOverlay) {
            removeSelectionOverlay();
            reportSelection(to);
        } else if (!fromSelected) {
            reportSelection(to);
        } else if (!fromSelected->dragging) {
            // Starting a drag on an unchanged selection is therefore not reported again, while a
            // press that changes the nodes is.
            if (!sameNodes(fromSelected->nodes, selected->nodes))
                reportSelection(to);
        } else if (selected->dragging) {
            // Each drag event moves the skeletons by the distance since the previous one: from
            // (12, 10) to (15, 14) is a step of (3, 4). The borders stay where the drag began.
            const QPointF step = selected->finalPosition - fromSelected->finalPosition;
            for (QRectF& frame : m_skeletonFrames)
                frame.translate(step);
            placeOverlays();
        } else {
            removeViews(m_skeletonNodes);
            // The drop uses the whole way from the start, not the last step: a drag from (10, 10)
            // to (15, 14) reports (5, 4). A drag that ends where it began reports no move.
            const QPointF offset = selected->finalPosition - fromSelected->initialPosition;
            // Last: the service answers from inside the call with a new model and selection.
            if (offset != QPointF(0.0, 0.0) && m_delegate)
                m_delegate->didMoveNodes(selected->nodes, offset);
        }
        return ordalis::Success{};
    }
    // The new state has neither band nor selected nodes, so only the overlays of the old state are
    // removed; borders wait for showSelection.
    if (fromOverlay)
        removeSelectionOverlay();
    else
        removeViews(m_skeletonNodes);
    return ordalis::Success{};
}

void GraphViewContainer::handleDoubleClick(const NodeViewModelPtr& node) {
    if (m_delegate)
        m_delegate->didDoubleClick(node);
}

NodeViewModelPtr GraphViewContainer::node(const QPointF& point) {
    return m_nodeFindingStrategy.node(point);
}

std::vector<NodeViewModelPtr> GraphViewContainer::nodes(const QRectF& rect) {
    return m_nodeFindingStrategy.nodes(rect);
}

// The result follows the model's order, not that of the identifiers: asking for C and A in a model
// of A, B, C gives A, C. Unknown identifiers are left out, and a node object listed twice is
// returned once.
std::vector<NodeViewModelPtr>
GraphViewContainer::nodes(const std::vector<NodeIdentifier>& identifiers) {
    std::vector<NodeViewModelPtr> found;
    if (!m_viewModel || identifiers.empty())
        return found;
    // Asked on every event of a drag, with the whole selection: sets, not searches.
    const std::unordered_set<NodeIdentifier, NodeIdentifierHash> wanted(identifiers.begin(),
                                                                        identifiers.end());
    std::unordered_set<const NodeViewModel*> taken;
    for (const NodeViewModelPtr& node : m_viewModel->nodes)
        if (node && wanted.contains(node->id) && taken.insert(node.get()).second)
            found.push_back(node);
    return found;
}

void GraphViewContainer::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    m_doubleClickPending = false;
    // A refused event changes nothing.
    (void)m_stateMachine.handle(graph_interaction_event::MouseDown{graphPoint(event->position()),
                                                                   m_isMultiselectionEnabled});
}

void GraphViewContainer::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends press, release, double-click press, release, so the machine receives MouseDown,
    // MouseUp, MouseDown and finally DoubleClick in place of the second MouseUp.
    m_doubleClickPending = true;
    (void)m_stateMachine.handle(graph_interaction_event::MouseDown{graphPoint(event->position()),
                                                                   m_isMultiselectionEnabled});
}

void GraphViewContainer::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    // During a move, button() names no button; the held ones are in buttons().
    if (event->buttons() & Qt::LeftButton)
        (void)m_stateMachine.handle(
            graph_interaction_event::MouseDragged{graphPoint(event->position())});
}

void GraphViewContainer::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPointF point = graphPoint(event->position());
    if (event->button() == Qt::LeftButton) {
        // Reads and clears the flag in one step, so the next release is an ordinary one again.
        if (std::exchange(m_doubleClickPending, false))
            (void)m_stateMachine.handle(graph_interaction_event::DoubleClick{point});
        else
            (void)m_stateMachine.handle(graph_interaction_event::MouseUp{point});
    } else if (event->button() == Qt::RightButton) {
        // The right button bypasses the state machine, so it leaves the interaction state alone;
        // over empty ground nothing is reported.
        const NodeViewModelPtr hit = m_nodeFindingStrategy.node(point);
        if (hit && m_delegate)
            m_delegate->didRightClick(hit, point);
    }
}

} // namespace pelidor
