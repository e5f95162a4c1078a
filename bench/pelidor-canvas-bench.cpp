// Times the canvas panel: a real CanvasPanelViewController over a real interaction service, in
// an offscreen window of 1400 x 900.
//   pelidor-canvas-bench [--project PROJECT TARGET [--open DEPTH]]
// One JSON object per graph: a generated graph of 5,000 visible entities with four edges each,
// then, when given, the project through the analysis workflow opened down to DEPTH (4 by
// default), each figure the median of its repetitions, on the wall clock and ("cpuMs...") in
// the main thread's processor time. "msPerScrollFrame": scrolling by 40
// pixels and painting the canvas; "msPerZoomFrame": a "+" or "-" and painting;
// "msSetViewModel": the canvas taking the model and selection a move leaves (drawing, hit
// testing, minimap, borders) and painting; "msMoveThroughService": the whole move through the
// service until painted. Work the service queues runs between the measurements.

#include "BenchProjects.h"

#include "preview/GraphSources.h"

#include "annotations/history/HistoryServiceImpl.h"
#include "support/ManualQueue.h"
#include "views/canvas/CanvasPanelViewController.h"
#include "views/canvas/GraphViewContainer.h"
#include "views/style/Appearance.h"
#include "views/style/ColorProviderImpl.h"
#include "workflow/interaction/InformationServiceImpl.h"
#include "workflow/interaction/InteractionServiceImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include <ordalis/support/AbsolutePath.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace pelidor;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// `count` root entities on a square grid 150 points apart, each with edges to its right, upper,
// upper-right and upper-left neighbours where they exist.
GraphViewModel generatedGraph(int count) {
    const int side = static_cast<int>(std::ceil(std::sqrt(double(count))));
    std::vector<NodeViewModelPtr> nodes;
    for (int index = 0; index < count; ++index) {
        const std::string name = "Entity" + std::to_string(index);
        nodes.push_back(NodeViewModel::create(NodeIdentifier{name}, (index % side) * 150.0,
                                              (index / side) * 150.0, 0, 0, 100.0, 100.0, name,
                                              NodeType::entity, 1));
    }
    std::vector<EdgeViewModel> edges;
    for (int index = 0; index < count; ++index) {
        const int column = index % side;
        for (const int step : {1, side, side + 1, side - 1}) {
            const int other = index + step;
            const bool wraps = (step == 1 || step == side + 1) ? column + 1 == side
                               : step == side - 1              ? column == 0
                                                               : false;
            if (other < count && !wraps)
                edges.push_back(
                    {nodes[index]->id, nodes[other]->id, nodes[index]->id, nodes[other]->id});
        }
    }
    return GraphViewModel(std::move(nodes), std::move(edges));
}

// Milliseconds of one step: on the wall clock and in the main thread's processor time, which
// other work on a busy machine changes less.
struct Time {
    double wall = 0.0;
    double cpu = 0.0;
};

struct Figures {
    Time scrollFrame;
    Time zoomFrame;
    Time setViewModel;
    Time moveThroughService;
};

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The middle of the figures: the machine may be busy with other work for a few of them.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

template <typename Step> Time timeEach(int count, Step step) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int index = 0; index < count; ++index) {
        const auto start = Clock::now();
        const double startCpu = threadMilliseconds();
        step(index);
        cpu.push_back(threadMilliseconds() - startCpu);
        wall.push_back(millisecondsSince(start));
    }
    return {median(std::move(wall)), median(std::move(cpu))};
}

Figures benchCanvas(GraphViewModel graph) {
    ManualQueue queue;
    auto content = std::make_shared<AnalysisContent>("bench", "bench");
    content->graphViewModel = std::move(graph);
    auto history = std::make_shared<HistoryServiceImpl>(content, queue);
    auto service = InteractionServiceImpl::make(
        {content, std::make_unique<InformationServiceImpl>(), history,
         std::make_unique<bench::IdleCalculator>(), std::make_unique<TrackingDataConverterImpl>(),
         &queue, &queue});
    ColorProviderImpl provider;
    provider.setLayerCount(static_cast<int>(preview::deepestLevel(*content->graphViewModel)));
    CanvasPanelViewController canvas(*service, provider, queue);
    canvas.resize(1400, 900);
    canvas.show();
    queue.drain();
    QImage frame(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    auto paint = [&] { canvas.render(&frame); };
    paint();

    Figures figures;
    constexpr int frames = 40;
    QScrollBar& bar = *canvas.scrollView().verticalScrollBar();
    figures.scrollFrame = timeEach(frames, [&](int index) {
        bar.setValue(bar.value() + (index < frames / 2 ? -40 : 40));
        paint();
    });

    canvas.setFocus();
    figures.zoomFrame = timeEach(frames, [&](int index) {
        const bool in = index % 2 == 0;
        QKeyEvent press(QEvent::KeyPress, in ? Qt::Key_Plus : Qt::Key_Minus, Qt::NoModifier,
                        in ? QStringLiteral("+") : QStringLiteral("-"));
        QCoreApplication::sendEvent(&canvas, &press);
        paint();
    });

    // The first visible node, selected and moved back and forth: what the service hands the
    // canvas after a move (the model, then the selection), and the whole move through it.
    NodeViewModelPtr moved;
    for (const NodeViewModelPtr& node : content->graphViewModel->nodes)
        if (node->isVisible()) {
            moved = node;
            break;
        }
    if (!moved)
        return figures;
    service->selectNodes({moved->id});
    queue.drain();
    constexpr int moves = 15;
    figures.setViewModel = timeEach(moves, [&](int index) {
        moved->xPosition += index % 2 == 0 ? 20.0 : -20.0;
        canvas.update(*content->graphViewModel);
        canvas.show(std::vector<NodeViewModelPtr>{moved});
        paint();
    });
    figures.moveThroughService = timeEach(moves, [&](int index) {
        service->moveNodes({moved}, QPointF(index % 2 == 0 ? 20.0 : -20.0, 0.0));
        paint();
        queue.drain();
    });
    return figures;
}

void print(const char* name, const GraphViewModel& graph, const Figures& figures) {
    std::size_t visible = 0;
    for (const NodeViewModelPtr& node : graph.nodesAsList)
        visible += node->isVisible();
    std::printf("{\"graph\": \"%s\", \"nodes\": %zu, \"visibleNodes\": %zu, \"edges\": %zu, "
                "\"msPerScrollFrame\": %.2f, \"msPerZoomFrame\": %.2f, \"msSetViewModel\": %.2f, "
                "\"msMoveThroughService\": %.2f, \"cpuMsPerScrollFrame\": %.2f, "
                "\"cpuMsPerZoomFrame\": %.2f, \"cpuMsSetViewModel\": %.2f, "
                "\"cpuMsMoveThroughService\": %.2f}\n",
                name, graph.nodesAsList.size(), visible, graph.edges.size(),
                figures.scrollFrame.wall, figures.zoomFrame.wall, figures.setViewModel.wall,
                figures.moveThroughService.wall, figures.scrollFrame.cpu, figures.zoomFrame.cpu,
                figures.setViewModel.cpu, figures.moveThroughService.cpu);
    std::fflush(stdout);
}

int usage() {
    std::fputs("usage: pelidor-canvas-bench [--project PROJECT TARGET [--open DEPTH]]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string project;
    std::string target;
    long long depth = 4;
    for (int index = 1; index < argc; ++index) {
        const std::string option = argv[index];
        if (option == "--project" && index + 2 < argc) {
            project = argv[++index];
            target = argv[++index];
        } else if (option == "--open" && index + 1 < argc) {
            char* end = nullptr;
            depth = std::strtoll(argv[++index], &end, 10);
            if (!end || *end != '\0' || depth < 0)
                return usage();
        } else {
            return usage();
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    applyDarkAppearance(application);

    const GraphViewModel generated = generatedGraph(5000);
    print("generated", generated, benchCanvas(generated));
    if (project.empty())
        return 0;
    auto analysed =
        preview::analyzeProjectGraph(ordalis::absoluteFromWorkingFolder(project), target);
    if (!analysed.ok()) {
        std::fprintf(stderr, "pelidor-canvas-bench: %s\n", analysed.error().c_str());
        return 1;
    }
    const GraphViewModel graph = preview::openToDepth(std::move(analysed).value(), depth);
    print(("project, open to " + std::to_string(depth)).c_str(), graph, benchCanvas(graph));
    return 0;
}
