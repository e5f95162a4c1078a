#pragma once

#include "views/canvas/EdgeDrawModeOptions.h"
#include "views/canvas/GraphViewDelegate.h"

#include "views/graph/ExportImage.h"

#include "graph/model/GraphViewModel.h"
#include "graph/model/NodeViewModel.h"
#include "workflow/interaction/GraphServiceDelegate.h"

#include <ordalis/support/Result.h>
#include <ordalis/support/Subject.h>

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;

namespace pelidor {

class ColorProvider;
class EdgeDrawModeSelectionViewController;
class GraphViewContainer;
class InteractionService;
class MainQueue;

/// The centre panel of a document window: the graph view container in a scroll area, zoomed
/// with "+" and "-" (steps of 0.1 within [`minimumZoom`, `maximumZoom`]) while the canvas has
/// the keyboard focus, a 200 x 200 minimap of the graph 20 points from the lower right with a
/// red frame around the part in view, the edge draw mode selector at the lower left, and the
/// context menu of a right-clicked node (add to a tag, add to a tag and hide it, add to a
/// framework). Control alone (Command on a Mac keyboard) at a press makes it add to the
/// selection.
///
/// It is the container's delegate and the interaction service's graph delegate: gestures go to
/// the service, whose models and selections come back. It registers with the service when made
/// (the service answers with its graph at once) and unsets itself when destroyed; the colour
/// provider stops calling it then too. `service`, `colorProvider` and `mainQueue` are borrowed
/// and must outlive the canvas. Main thread.
class CanvasPanelViewController final : public QWidget,
                                        public GraphViewDelegate,
                                        public GraphServiceDelegate {
public:
    static constexpr double minimumZoom = 0.1;
    static constexpr double maximumZoom = 4.0;
    static constexpr double zoomStep = 0.1;
    static constexpr int minimapMargin = 20;
    /// The delay of the visible-area frame after a new minimap, in seconds.
    static constexpr double visibleAreaDelay = 0.3;

    CanvasPanelViewController(InteractionService& service, ColorProvider& colorProvider,
                              MainQueue& mainQueue, QWidget* parent = nullptr);
    ~CanvasPanelViewController() override;

    // GraphServiceDelegate.
    /// Shows the new model and, of the selection, the nodes among its `nodes`; the selection
    /// itself stays.
    void update(const GraphViewModel& graphViewModel) override;
    /// Makes `selectedNodes` the selection (the edge filter follows it) and shows it.
    void show(const std::vector<NodeViewModelPtr>& selectedNodes) override;
    /// The widget's own `show()` and `update()` stay callable beside the delegate's.
    using QWidget::show;
    using QWidget::update;
    /// Drops the graph view's node cache and its drawing's index: they are rebuilt when drawn.
    void resetNodeCache() override;

    // GraphViewDelegate.
    void didSelectNodes(const std::vector<NodeIdentifier>& ids) override;
    void didMoveNodes(const std::vector<NodeViewModelPtr>& nodes, QPointF offset) override;
    void didDoubleClick(const NodeViewModelPtr& node) override;
    void didRightClick(const NodeViewModelPtr& node, QPointF point) override;
    void updateMinimap(const QImage& image) override;

    /// The image of every visible node, cropped to them, for the export; fails when there is
    /// no graph or no visible node, or the image cannot be made.
    ordalis::Result<ExportImage, ExportFailure> exportImage();

    /// The zoom (device pixels per graph point), 1 at the start.
    double zoom() const;
    /// Clamped to [`minimumZoom`, `maximumZoom`]; keeps the graph point at the middle of the
    /// view in place.
    void setZoom(double zoom);
    void zoomIn() { setZoom(zoom() + zoomStep); }
    void zoomOut() { setZoom(zoom() - zoomStep); }

    /// The modifier keys held: multiple selection is on exactly with Control alone.
    void flagsChanged(Qt::KeyboardModifiers modifiers);

    /// Builds the context menu of `node` (it does not show it).
    std::unique_ptr<QMenu> makeContextMenu(const NodeViewModel& node);
    /// Selects for the menu, remembers the node and pops its menu up at the graph point.
    void showContextMenu(const NodeViewModelPtr& node, QPointF point);
    /// The menu last popped up; null before the first.
    QMenu* contextMenu() const { return m_contextMenu.get(); }
    /// Shows a context menu at a global position; by default `QMenu::popup`.
    using MenuPresenter = std::function<void(QMenu& menu, QPoint globalPosition)>;
    void setMenuPresenter(MenuPresenter presenter) { m_menuPresenter = std::move(presenter); }
    const NodeViewModelPtr& nodeUnderRightClick() const { return m_nodeUnderRightClick; }

    /// Draws the red frame on the minimap over `rect` (the container's widget rectangle in
    /// view); nothing when the container has no size.
    void showVisibleArea(const QRectF& rect);
    /// The container's part in view, in its widget points.
    QRectF visibleArea() const;
    /// Scrolls so that the graph point `point` is at the view's middle.
    void centerOn(QPointF point);

    const std::vector<NodeViewModelPtr>& selectedNodes() const { return m_selectedNodes; }
    EdgeDrawModeOptions selectedEdgeDrawOption() const { return m_selectedEdgeDrawOption; }
    GraphViewContainer& graphViewContainer() const { return *m_graphViewContainer; }
    EdgeDrawModeSelectionViewController& edgeDrawModeSelectionViewController() const {
        return *m_edgeDrawModeSelectionViewController;
    }
    QScrollArea& scrollView() const { return *m_scrollView; }
    /// Null before the first minimap.
    QLabel* minimapImageView() const { return m_minimapImageView; }
    /// The red frame on the minimap; null when there is none.
    QWidget* visibleAreaFrame() const { return m_visibleAreaFrame; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setSelectedNodes(std::vector<NodeViewModelPtr> nodes);
    void setSelectedEdgeDrawOption(EdgeDrawModeOptions option);
    void updateEdgeDrawMode();
    void focusCanvas();
    void placeOverlays();
    void refreshVisibleArea();
    void scrollToGraphStart();
    void scrollToGraphStartOnce();
    QAction* makeMenuItem(QMenu& menu, const QString& title,
                          const std::vector<std::string>& submenuTitles,
                          const std::vector<std::string>& selectedTitles,
                          std::function<void(const std::string&)> action);
    void addNodesToTag(const std::string& title, bool hide);
    void addNodesToFramework(const std::string& name);

    InteractionService& m_service;
    ColorProvider& m_colorProvider;
    MainQueue& m_mainQueue;
    QScrollArea* m_scrollView;
    GraphViewContainer* m_graphViewContainer;
    EdgeDrawModeSelectionViewController* m_edgeDrawModeSelectionViewController;
    QLabel* m_minimapImageView = nullptr;
    QWidget* m_visibleAreaFrame = nullptr;
    std::vector<NodeViewModelPtr> m_selectedNodes;
    EdgeDrawModeOptions m_selectedEdgeDrawOption = EdgeDrawModeOptions::all;
    ordalis::Subscription m_subscription;
    NodeViewModelPtr m_nodeUnderRightClick;
    std::unique_ptr<QMenu> m_contextMenu;
    MenuPresenter m_menuPresenter;
    double m_zoom = 1.0;
    bool m_scrolledToGraph = false;
    // Queued refreshes check it: the canvas may be gone when they run.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace pelidor
