#pragma once

#include "views/canvas/GraphViewDelegate.h"

#include "views/interaction/AITNodeFindingStrategy.h"
#include "views/interaction/GraphInteractionStateMachine.h"
#include "views/interaction/StateChangeDataSource.h"
#include "views/interaction/StateChangedDelegate.h"

#include "graph/model/EdgeDrawMode.h"
#include "graph/model/GraphViewModel.h"
#include "views/style/ColorChangeReacting.h"
#include "views/style/ColorProvider.h"
#include "views/style/ColorThemeRegistration.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace pelidor {

class ClickThroughView;
class GraphView;

/// The canvas's drawing and mouse surface: the graph view painted at the zoom (the container
/// takes its size), hit testing over the shown nodes, the interaction state machine fed with
/// the mouse, and on top red borders around the selected nodes, their translucent skeletons
/// that follow a drag, and the rubber band of an area selection. Gestures go to `delegate`.
///
/// Everything it reports and takes is in graph points; `viewPoint` and `graphPoint` (the graph
/// view's mapping) turn them into this widget's points and back. A press of the left button is
/// a `mouseDown` (also the press that Qt reports as a double click, whose release is the
/// `doubleClick`); the right button acts on its release. Main thread.
class GraphViewContainer final : public QWidget,
                                 public StateChangedDelegate,
                                 public StateChangeDataSource,
                                 public ColorChangeReacting {
public:
    /// The overlays are not scaled with the zoom: borders and outlines keep their pixels.
    static constexpr double borderWidth = 3.0;
    static constexpr double skeletonBorderWidth = 0.8;
    static constexpr double overlayCornerRadius = 8.0;
    static constexpr double skeletonAlpha = 0.5;
    static constexpr double selectionOverlayAlpha = 0.6;
    /// The side of the minimap image handed to the delegate and of the canvas view showing it.
    static constexpr int minimapSide = 200;

    explicit GraphViewContainer(QWidget* parent = nullptr);
    ~GraphViewContainer() override;

    /// Borrowed, null when none; must outlive the container or be reset.
    GraphViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(GraphViewDelegate* delegate) { m_delegate = delegate; }

    /// Passed with every press: the press adds to the selection.
    bool isMultiselectionEnabled() const { return m_isMultiselectionEnabled; }
    void setMultiselectionEnabled(bool enabled) { m_isMultiselectionEnabled = enabled; }

    const std::optional<GraphViewModel>& viewModel() const { return m_viewModel; }
    /// Draws the model, rebuilds hit testing, sends the minimap and removes the skeletons.
    void setViewModel(GraphViewModel viewModel);
    /// None draws every edge.
    const std::optional<EdgeDrawMode>& edgeDrawMode() const { return m_edgeDrawMode; }
    /// Draws again with the filter and sends the minimap, unless the filter shows the same
    /// edges as before; hit testing and skeletons stay.
    void setEdgeDrawMode(EdgeDrawMode edgeDrawMode);

    /// The layer colours. Borrowed: must outlive the container.
    ColorProvider* colorProvider() const { return m_colorProvider; }
    void setColorProvider(ColorProvider* colorProvider);
    /// Keeps the container among the provider's observers until it is destroyed. Needs the
    /// colour provider (a programming error without).
    void registerAsColorObserver();
    /// After an appearance change: draws again with the filter (all edges without one).
    void colorsChanged() override;

    /// Device pixels per graph point, clamped by the canvas; the container takes the graph
    /// view's new size and moves its overlays.
    double zoom() const;
    void setZoom(double zoom);

    /// Shows a border and a skeleton over each visible node of `nodes`, in order.
    void showSelection(const std::vector<NodeViewModelPtr>& nodes);

    /// Where this widget shows the graph point `point`, and the reverse (doubles: origin,
    /// y flip, zoom).
    QPointF viewPoint(QPointF point) const;
    QPointF graphPoint(QPointF point) const;
    /// The widget rectangle of the graph rectangle `rect` (lower-left origin), and the reverse.
    QRectF viewRect(const QRectF& rect) const;
    QRectF graphRect(const QRectF& rect) const;

    GraphView& graphView() const { return *m_graphView; }
    GraphInteractionStateMachine& stateMachine() { return m_stateMachine; }
    const AITNodeFindingStrategy& nodeFindingStrategy() const { return m_nodeFindingStrategy; }
    const std::vector<ClickThroughView*>& borderNodes() const { return m_borderNodes; }
    const std::vector<ClickThroughView*>& skeletonNodes() const { return m_skeletonNodes; }
    /// The rubber band, while an area selection is under way; null otherwise.
    ClickThroughView* selectionOverlay() const { return m_selectionOverlay; }
    /// The rubber band in graph points, none without one.
    std::optional<QRectF> selectionOverlayRect() const { return m_selectionOverlayRect; }

    // StateChangedDelegate.
    ordalis::Status<StateError> handleStateChange(const GraphInteractionStateType& from,
                                                  const GraphInteractionStateType& to) override;
    void handleDoubleClick(const NodeViewModelPtr& node) override;
    // StateChangeDataSource.
    NodeViewModelPtr node(const QPointF& point) override;
    std::vector<NodeViewModelPtr> nodes(const QRectF& rect) override;
    std::vector<NodeViewModelPtr> nodes(const std::vector<NodeIdentifier>& identifiers) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void draw();
    void sendMinimap();
    void followGraphViewSize();
    void removeViews(std::vector<ClickThroughView*>& views);
    void removeSelectionOverlay();
    void placeOverlays();
    ClickThroughView* makeOverlay(const QRectF& graphFrame);
    void reportSelection(const GraphInteractionStateType& state);

    GraphViewDelegate* m_delegate = nullptr;
    bool m_isMultiselectionEnabled = false;
    std::optional<GraphViewModel> m_viewModel;
    std::optional<EdgeDrawMode> m_edgeDrawMode;
    ColorProvider* m_colorProvider = nullptr;
    std::optional<ColorThemeRegistration> m_colorRegistration;
    GraphInteractionStateMachine m_stateMachine;
    AITNodeFindingStrategy m_nodeFindingStrategy;
    GraphView* m_graphView;
    std::vector<ClickThroughView*> m_borderNodes;
    std::vector<ClickThroughView*> m_skeletonNodes;
    // Each overlay's frame in graph points, so that a zoom can place it again.
    std::vector<QRectF> m_borderFrames;
    std::vector<QRectF> m_skeletonFrames;
    ClickThroughView* m_selectionOverlay = nullptr;
    std::optional<QRectF> m_selectionOverlayRect;
    // The release after Qt's double-click press ends the double click.
    bool m_doubleClickPending = false;
};

} // namespace pelidor
