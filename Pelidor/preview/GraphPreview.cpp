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

#include <limits>

namespace pelidor::preview {

namespace {

// Owns what the shown graph view borrows: the graph and the colour provider.
class GraphPreviewWindow final : public QWidget {
public:
    explicit GraphPreviewWindow(GraphViewModel graph)
        : m_graph(std::move(graph))
        , m_view(new GraphView) {
        m_provider.setLayerCount(static_cast<int>(deepestLevel(m_graph)));
        m_view->colorProvider = &m_provider;
        m_view->render(m_graph, EdgeDrawMode::all());
        m_view->adjustSize();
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
        double left = std::numeric_limits<double>::infinity();
        double top = -std::numeric_limits<double>::infinity();
        for (const NodeViewModelPtr& node : m_graph.nodes)
            if (node->isVisible()) {
                left = std::min(left, node->xPosition);
                top = std::max(top, node->yPosition + node->height);
            }
        if (!std::isfinite(left))
            return;
        const QPoint corner = m_view->imagePixel(QPointF(left, top));
        m_scrollArea->horizontalScrollBar()->setValue(corner.x() - 40);
        m_scrollArea->verticalScrollBar()->setValue(corner.y() - 40);
    }

    GraphViewModel m_graph;
    ColorProviderImpl m_provider;
    GraphView* m_view;
    QScrollArea* m_scrollArea = nullptr;
};

void addProbes(PreviewContent& content, const GraphPreviewWindow& window) {
    const GraphView& view = window.view();
    const GraphViewModel& graph = window.graph();
    auto probe = [&](const char* name, QPointF point) {
        content.probes.push_back({name, &view, view.imagePixel(point)});
    };
    const NodeViewModel* leftmost = nullptr;
    for (const NodeViewModelPtr& node : graph.nodes)
        if (node->isVisible() && (!leftmost || node->xPosition < leftmost->xPosition))
            leftmost = node.get();
    if (leftmost)
        probe("background", QPointF(leftmost->xPosition - 20.0, leftmost->yPosition + 50.0));
    for (const NodeViewModelPtr& node : graph.nodes)
        if (node->type == NodeType::entity && node->isVisible()) {
            const QPointF origin(node->xPosition, node->yPosition);
            probe("entity", origin + QPointF(50.0, 50.0));
            probe("entity_outline", origin + QPointF(50.0, 0.5));
            probe("entity_label",
                  GraphView::labelOrigin(origin, GraphView::labelText(node->title)) +
                      QPointF(0.5, 0.5));
            break;
        }
    for (const EdgeViewModel& edge : graph.edges) {
        const auto line = view.drawnEdgeLine(edge, EdgeDrawMode::all());
        const auto arrow = line ? GraphView::arrowLine(line->p1(), line->p2()) : std::nullopt;
        if (!arrow)
            continue;
        // The shaft ends where the head begins, 20 points before the tip.
        const double shaft = arrow->length() - 20.0;
        probe("arrow", arrow->pointAt(shaft / 2.0 / arrow->length()));
        return;
    }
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
    if (!window->view().graphImage())
        return PreviewError{"the graph image could not be made"};
    PreviewContent content;
    addProbes(content, *window);
    content.widget = std::move(window);
    return content;
}

} // namespace pelidor::preview
