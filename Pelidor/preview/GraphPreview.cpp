#include "GraphPreview.h"

#include "GraphSources.h"

#include "views/style/ColorProviderImpl.h"
#include "views/graph/GraphView.h"

#include <ordalis/support/AbsolutePath.h>

#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <optional>

namespace pelidor::preview {

namespace {

// The view pixel that shows the graph point `point`.
QPoint pixelOf(const GraphView& view, QPointF point) {
    const QPointF at = view.viewPoint(point);
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

// Owns what the shown graph view borrows: the graph and the colour provider.
class GraphPreviewWindow final : public QWidget {
public:
    explicit GraphPreviewWindow(GraphViewModel graph)
        : m_graph(std::move(graph))
        , m_view(new GraphView) {
        m_provider.setLayerCount(static_cast<int>(deepestLevel(m_graph)));
        m_view->setColorProvider(&m_provider);
        // Painted from what is in view: the whole graph never needs to fit one bitmap.
        m_view->display(m_graph, EdgeDrawMode::all());
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_scrollArea = new QScrollArea;
        m_scrollArea->setWidget(m_view);
        layout->addWidget(m_scrollArea);
        resize(1400, 900);
    }

    const GraphViewModel& graph() const { return m_graph; }
    GraphView& view() const { return *m_view; }

protected:
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        // Once laid out, start at the drawn nodes rather than at the drawing's far corner.
        QTimer::singleShot(0, this, [this] { scrollToNodes(); });
    }

private:
    void scrollToNodes() {
        const auto topLeft = visibleTopLeft(m_graph);
        if (!topLeft)
            return;
        const QPoint corner = pixelOf(*m_view, QPointF(topLeft->first, topLeft->second));
        m_scrollArea->horizontalScrollBar()->setValue(corner.x() - 40);
        m_scrollArea->verticalScrollBar()->setValue(corner.y() - 40);
    }

    GraphViewModel m_graph;
    ColorProviderImpl m_provider;
    GraphView* m_view;
    QScrollArea* m_scrollArea = nullptr;
};

// Whether a closed node or its label (up to two lines under it) is drawn over `point`.
bool coveredByANode(const GraphViewModel& graph, QPointF point) {
    for (const NodeViewModelPtr& node : graph.nodes)
        if (node->isVisible() && !node->opened &&
            QRectF(node->xPosition - 2.0, node->yPosition - 60.0, 200.0, 164.0).contains(point))
            return true;
    return false;
}

void addProbes(PreviewContent& content, const GraphPreviewWindow& window) {
    const GraphView& view = window.view();
    const GraphViewModel& graph = window.graph();
    auto probe = [&](const char* name, QPointF point) {
        content.probes.push_back({name, &view, pixelOf(view, point)});
    };
    const auto topLeft = visibleTopLeft(graph);
    if (!topLeft)
        return;
    const QPointF corner(topLeft->first, topLeft->second);
    // Left of every node, so on the ground.
    probe("background", corner + QPointF(-20.0, -50.0));
    if (const NodeViewModel* node = entityNearestTopLeft(graph)) {
        const QPointF origin(node->xPosition, node->yPosition);
        probe("entity", origin + QPointF(50.0, 50.0));
        // The outline is 2 points wide, centred on the edge: the pixel holding the edge is all
        // outline.
        probe("entity_outline", origin + QPointF(50.0, 0.0));
        probe("entity_label", GraphView::labelOrigin(origin, GraphView::labelText(node->title)) +
                                  QPointF(0.5, 0.5));
    }
    // The arrow nearest the corner, so that it is in view too.
    std::optional<QPointF> arrowPoint;
    for (const EdgeViewModel& edge : graph.edges) {
        const auto line = view.drawnEdgeLine(edge, EdgeDrawMode::all());
        const auto arrow = line ? GraphView::arrowLine(line->p1(), line->p2()) : std::nullopt;
        if (!arrow)
            continue;
        // The shaft ends where the head begins, 20 points before the tip.
        const double shaft = arrow->length() - 20.0;
        const QPointF point = arrow->pointAt(shaft / 2.0 / arrow->length());
        if (coveredByANode(graph, point))
            continue;
        if (!arrowPoint || QLineF(point, corner).length() < QLineF(*arrowPoint, corner).length())
            arrowPoint = point;
    }
    if (arrowPoint)
        probe("arrow", *arrowPoint);
}

} // namespace

std::variant<PreviewContent, PreviewError> makeGraphPreview(const QStringList& arguments) {
    ordalis::Result<GraphViewModel, std::string> graph = std::string();
    if (arguments.size() == 1) {
        graph = readDocumentGraph(arguments[0].toStdString());
    } else if (arguments.size() == 2 ||
               (arguments.size() == 4 && arguments[2] == QLatin1String("--open"))) {
        bool valid = true;
        const qlonglong depth = arguments.size() == 4 ? arguments[3].toLongLong(&valid) : 0;
        if (!valid || depth < 0)
            return PreviewError{"bad depth \"" + arguments[3].toStdString() + "\""};
        graph = analyzeProjectGraph(ordalis::absoluteFromWorkingFolder(arguments[0].toStdString()),
                                    arguments[1].toStdString());
        if (graph.ok() && depth > 0)
            graph = openToDepth(std::move(graph).value(), depth);
    } else {
        return PreviewError{"usage: pelidor-preview graph FIXTURE.pelidor | "
                            "pelidor-preview graph PROJECT TARGET [--open DEPTH]"};
    }
    if (!graph.ok())
        return PreviewError{graph.error()};
    auto window = std::make_unique<GraphPreviewWindow>(std::move(graph).value());
    PreviewContent content;
    addProbes(content, *window);
    content.widget = std::move(window);
    return content;
}

} // namespace pelidor::preview
