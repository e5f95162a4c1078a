// Times the graph drawing and the hit testing.
//   pelidor-render-bench
//     generated graphs of 500 and 5,000 visible nodes with four edges each (one JSON object
//     each), then the hit-test tree of 20,000 nodes inserted in ascending y, its worst case.
//   pelidor-render-bench --project PROJECT TARGET --out FILE.png [--open DEPTH]
//     the graph of a real project through the analysis workflow, optionally opened down to
//     DEPTH; writes its export image and prints one JSON object of timings.

#include "preview/GraphSources.h"

#include "views/style/Appearance.h"
#include "views/style/ColorProviderImpl.h"
#include "views/interaction/AITNodeFindingStrategy.h"
#include "views/graph/GraphView.h"

#include <ordalis/support/AbsolutePath.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using pelidor::GraphViewModel;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Root entities laid out as the layering places them: compact layers of `columns` nodes (rows,
// listed upward), each node with edges to four nodes of the next layer around its own column
// (the last layer's to the layer before), never wrapping around a row or the graph.
// `strictlyAscending` lifts each node a little above the one before, so that every insertion
// goes right and the hit-test tree is one chain.
GraphViewModel makeGraph(std::size_t count, bool withEdges, bool strictlyAscending = false) {
    const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(double(count))));
    constexpr double spacing = 110.0;
    std::vector<pelidor::NodeViewModelPtr> nodes;
    for (std::size_t index = 0; index < count; ++index) {
        const std::string name = "Node" + std::to_string(index);
        nodes.push_back(pelidor::NodeViewModel::create(
            pelidor::NodeIdentifier{name}, double(index % columns) * spacing,
            strictlyAscending ? double(index) * spacing / double(columns)
                              : double(index / columns) * spacing,
            0, 0, 100.0, 100.0, "Generated" + name, pelidor::NodeType::entity, 1));
    }
    std::vector<pelidor::EdgeViewModel> edges;
    const std::size_t layers = (count + columns - 1) / columns;
    if (withEdges && layers > 1)
        for (std::size_t index = 0; index < count; ++index) {
            const std::size_t layer = index / columns;
            const std::size_t next = layer + 1 < layers ? layer + 1 : layer - 1;
            const std::size_t first = next * columns;
            const std::size_t width = std::min(count, first + columns) - first;
            // Four neighbouring columns, shifted to stay inside the (possibly short) layer.
            const std::size_t low =
                std::min(index % columns, width - std::min<std::size_t>(width, 3));
            const std::size_t start = low == 0 ? 0 : low - 1;
            for (std::size_t column = start; column < std::min(width, start + 4); ++column) {
                const auto& from = nodes[index]->id;
                const auto& to = nodes[first + column]->id;
                edges.push_back({from, to, from, to});
            }
        }
    return GraphViewModel(std::move(nodes), std::move(edges));
}

struct HitFigures {
    double secondsBuild = 0.0;
    double microsecondsPerHit = 0.0;
};

HitFigures timeHitTesting(const GraphViewModel& graph, const QRectF& area) {
    HitFigures figures;
    pelidor::AITNodeFindingStrategy strategy;
    const auto start = Clock::now();
    strategy.build(graph.nodes);
    figures.secondsBuild = secondsSince(start);

    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(area.left(), area.right());
    std::uniform_real_distribution<double> y(area.top(), area.bottom());
    constexpr int hits = 2000;
    std::vector<QPointF> points;
    for (int index = 0; index < hits; ++index)
        points.emplace_back(x(random), y(random));
    // Kept, so that the queries are not optimised away.
    volatile std::size_t found = 0;
    const auto hitStart = Clock::now();
    for (const QPointF& point : points)
        found = found + (strategy.node(point) != nullptr);
    figures.microsecondsPerHit = secondsSince(hitStart) * 1e6 / hits;
    return figures;
}

// The median of three runs.
template <typename Run> double medianSeconds(Run&& run) {
    std::vector<double> seconds;
    for (int index = 0; index < 3; ++index) {
        const auto start = Clock::now();
        run();
        seconds.push_back(secondsSince(start));
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[1];
}

void benchGenerated(std::size_t count, pelidor::ColorProvider& provider) {
    GraphViewModel graph = makeGraph(count, true);
    pelidor::GraphView view;
    view.colorProvider = &provider;
    const double secondsRender = medianSeconds([&] {
        view.nodeCache.reset();
        view.render(graph, pelidor::EdgeDrawMode::all());
    });
    std::optional<QImage> image;
    const double secondsExport = medianSeconds(
        [&] { image = view.makeImage(graph, pelidor::EdgeDrawMode::all(), true, false, {}); });
    const QRectF bounds = pelidor::GraphView::drawingBounds(graph);
    const HitFigures hits = timeHitTesting(graph, bounds);
    std::printf("{\"nodes\": %zu, \"edges\": %zu, \"side\": %.0f, \"secondsRender\": %.4f, "
                "\"secondsExport\": %.4f, \"secondsBuildHitTest\": %.4f, "
                "\"microsecondsPerHit\": %.2f, \"image\": %s}\n",
                graph.nodes.size(), graph.edges.size(), bounds.width(), secondsRender,
                secondsExport, hits.secondsBuild, hits.microsecondsPerHit,
                view.graphImage() && image ? "true" : "false");
    std::fflush(stdout);
}

void benchAscendingTree(std::size_t count) {
    const GraphViewModel graph = makeGraph(count, false, true);
    const HitFigures hits = timeHitTesting(graph, pelidor::GraphView::drawingBounds(graph));
    std::printf("{\"nodes\": %zu, \"edges\": 0, \"insertedInAscendingY\": true, "
                "\"secondsBuildHitTest\": %.4f, \"microsecondsPerHit\": %.2f}\n",
                count, hits.secondsBuild, hits.microsecondsPerHit);
}

int benchProject(const std::string& project, const std::string& target, const std::string& out,
                 long long depth, pelidor::ColorProvider& provider) {
    auto start = Clock::now();
    auto analysed =
        pelidor::preview::analyzeProjectGraph(ordalis::absoluteFromWorkingFolder(project), target);
    if (!analysed.ok()) {
        std::fprintf(stderr, "pelidor-render-bench: %s\n", analysed.error().c_str());
        return 1;
    }
    const double secondsAnalysis = secondsSince(start);
    start = Clock::now();
    GraphViewModel graph = pelidor::preview::openToDepth(std::move(analysed).value(), depth);
    const double secondsOpen = secondsSince(start);
    provider.setLayerCount(static_cast<int>(pelidor::preview::deepestLevel(graph)));

    pelidor::GraphView view;
    view.colorProvider = &provider;
    start = Clock::now();
    view.render(graph, pelidor::EdgeDrawMode::all());
    const double secondsRender = secondsSince(start);
    start = Clock::now();
    const std::optional<QImage> image =
        view.makeImage(graph, pelidor::EdgeDrawMode::all(), true, false, {});
    const double secondsExport = secondsSince(start);
    const QRectF bounds = pelidor::GraphView::drawingBounds(graph);
    const HitFigures hits = timeHitTesting(graph, bounds);
    if (!image) {
        std::fputs("pelidor-render-bench: no export image (no visible node?)\n", stderr);
        return 1;
    }
    if (!image->save(QString::fromStdString(out), "PNG")) {
        std::fprintf(stderr, "pelidor-render-bench: cannot write %s\n", out.c_str());
        return 1;
    }
    std::size_t visible = 0;
    for (const auto& node : graph.nodes)
        visible += node->isVisible();
    std::printf("{\"nodes\": %zu, \"visibleNodes\": %zu, \"edges\": %zu, \"side\": %.0f, "
                "\"width\": %d, \"height\": %d, \"secondsAnalysis\": %.3f, \"secondsOpen\": %.4f, "
                "\"secondsRender\": %.4f, \"secondsExport\": %.4f, "
                "\"secondsBuildHitTest\": %.4f, \"microsecondsPerHit\": %.2f}\n",
                graph.nodes.size(), visible, graph.edges.size(), bounds.width(), image->width(),
                image->height(), secondsAnalysis, secondsOpen, secondsRender, secondsExport,
                hits.secondsBuild, hits.microsecondsPerHit);
    return 0;
}

int usage() {
    std::fputs("usage: pelidor-render-bench\n"
               "       pelidor-render-bench --project PROJECT TARGET --out FILE.png "
               "[--open DEPTH]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string project, target, out;
    long long depth = 0;
    if (!arguments.empty()) {
        if (arguments.size() < 5 || arguments[0] != "--project" || arguments[3] != "--out")
            return usage();
        project = arguments[1];
        target = arguments[2];
        out = arguments[4];
        if (arguments.size() == 7 && arguments[5] == "--open") {
            char* end = nullptr;
            const std::string text(arguments[6]);
            depth = std::strtoll(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || depth < 0) {
                std::fprintf(stderr, "pelidor-render-bench: bad depth \"%s\"\n", text.c_str());
                return 2;
            }
        } else if (arguments.size() != 5) {
            return usage();
        }
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    pelidor::applyDarkAppearance(application);
    pelidor::ColorProviderImpl provider;
    if (!project.empty())
        return benchProject(project, target, out, depth, provider);
    provider.setLayerCount(1);
    const char* only = std::getenv("PELIDOR_RENDER_BENCH_ONLY");
    for (std::size_t count : {std::size_t{500}, std::size_t{5000}})
        if (!only || std::to_string(count) == only)
            benchGenerated(count, provider);
    if (!only)
        benchAscendingTree(20000);
    return 0;
}
