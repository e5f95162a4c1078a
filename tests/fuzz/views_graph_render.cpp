// Feeds arbitrary bytes to the document's graph reader, then draws what reads and hit-tests it:
// hostile sizes and positions must give a picture or no picture, never a crash or a hang.
#include "preview/GraphSources.h"

#include "views/interaction/AITNodeFindingStrategy.h"
#include "views/interaction/GraphInteractionStateMachine.h"
#include "views/graph/GraphView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

// Made on the first input. Let go when the replay ends, before static destruction: Qt's
// per-thread font caches are only freed while their storage still exists. Under libFuzzer,
// which ends the process itself, it is never destroyed: at exit Qt's own statics are already
// gone.
std::unique_ptr<QApplication>& applicationInstance() {
    static auto* instance = new std::unique_ptr<QApplication>();
    return *instance;
}

QApplication& application() {
    static int argc = 1;
    static char name[] = "fuzz_views_graph_render";
    static char* argv[] = {name, nullptr};
    auto& instance = applicationInstance();
    if (!instance) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        instance = std::make_unique<QApplication>(argc, argv);
    }
    return *instance;
}

// Answers the machine from the strategy, as the graph view container does.
class StrategyDataSource final : public pelidor::StateChangeDataSource {
public:
    StrategyDataSource(const pelidor::NodeFindingStrategy& strategy,
                       const pelidor::GraphViewModel& graph)
        : m_strategy(strategy)
        , m_graph(graph) {}
    pelidor::NodeViewModelPtr node(const QPointF& point) override { return m_strategy.node(point); }
    std::vector<pelidor::NodeViewModelPtr> nodes(const QRectF& rect) override {
        return m_strategy.nodes(rect);
    }
    std::vector<pelidor::NodeViewModelPtr>
    nodes(const std::vector<pelidor::NodeIdentifier>& identifiers) override {
        std::vector<pelidor::NodeViewModelPtr> found;
        for (const auto& node : m_graph.nodesAsList)
            for (const auto& id : identifiers)
                if (node->id == id) {
                    found.push_back(node);
                    break;
                }
        return found;
    }

private:
    const pelidor::NodeFindingStrategy& m_strategy;
    const pelidor::GraphViewModel& m_graph;
};

} // namespace

extern "C" void fuzzReplayFinished() {
    applicationInstance().reset();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    application();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto graph = pelidor::preview::readDocumentGraphText(text);
    if (!graph.ok())
        return 0;

    pelidor::AITNodeFindingStrategy strategy;
    strategy.build(graph->nodes);
    StrategyDataSource dataSource(strategy, *graph);
    pelidor::GraphInteractionStateMachine machine;
    machine.setStateChangeDataSource(&dataSource);
    namespace event = pelidor::graph_interaction_event;
    for (const auto& node : graph->nodes) {
        const QPointF centre(node->xPosition + node->width / 2, node->yPosition + node->height / 2);
        (void)machine.handle(event::MouseDown{centre, true});
        (void)machine.handle(event::MouseDragged{centre + QPointF(15.0, 15.0)});
        (void)machine.handle(event::MouseUp{centre + QPointF(15.0, 15.0)});
    }
    (void)machine.handle(event::DoubleClick{QPointF(-1e9, -1e9)});
    (void)machine.handle(event::MouseDown{QPointF(-1e9, -1e9), false});
    (void)machine.handle(event::MouseUp{QPointF(1e9, 1e9)});

    // Drawing is what may be slow: only pictures of a sensible size are made.
    const QRectF bounds = pelidor::GraphView::drawingBounds(*graph);
    if (!(bounds.width() <= 4000.0))
        return 0;
    pelidor::GraphView view;
    view.render(*graph, pelidor::EdgeDrawMode::all());
    if (!view.graphImage())
        std::abort();
    const auto image = view.makeImage(*graph, pelidor::EdgeDrawMode::all());
    (void)image;
    QImage viewport(320, 200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&viewport);
    view.paintViewport(painter, viewport.rect());
    return 0;
}
