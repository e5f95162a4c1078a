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
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using pelidor::GraphViewModel;

// Read from the steady clock, so a change of the system time cannot disturb a figure; the duration
// in double keeps fractions of a second.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Root entities laid out as the layering places them: compact layers of `columns` nodes (rows,
// listed upward), each node with edges to four nodes of the next layer around its own column
// (the last layer's to the layer before), never wrapping around a row or the graph.
// `strictlyAscending` lifts each node a little above the one before, so that every insertion
// goes right and the hit-test tree is one chain.
GraphViewModel makeGraph(std::size_t count, bool withEdges, bool strictlyAscending = false) {
    // Rounded up, so the grid is about square and its last layer may be short: 500 nodes give 23
    // columns and 22 layers, the last holding 17 nodes; 5,000 give 71 columns and 71 layers, the
    // last holding 30.
    const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(double(count))));
    // Nodes are 100 wide and high, so neighbours in the plain grid stand 10 apart.
    constexpr double spacing = 110.0;
    std::vector<pelidor::NodeViewModelPtr> nodes;
    for (std::size_t index = 0; index < count; ++index) {
        const std::string name = "Node" + std::to_string(index);
        // In the strictly ascending form y grows by spacing / columns per node, about 0.77 for
        // 20,000 nodes in 142 columns. A whole row still climbs 110, so the graph keeps about the
        // height of the plain grid while no two nodes share a y.
        nodes.push_back(pelidor::NodeViewModel::create(
            pelidor::NodeIdentifier{name}, double(index % columns) * spacing,
            strictlyAscending ? double(index) * spacing / double(columns)
                              : double(index / columns) * spacing,
            0, 0, 100.0, 100.0, "Generated" + name, pelidor::NodeType::entity, 1));
    }
    // The edges are built while `nodes` is still filled, as they read the ids from it; the vector
    // is moved away only in the return.
    std::vector<pelidor::EdgeViewModel> edges;
    // Division rounded up, so a partly filled last layer counts. A single layer has no neighbour
    // to link to and gets no edges, which also keeps `layer - 1` below from wrapping around zero.
    const std::size_t layers = (count + columns - 1) / columns;
    if (withEdges && layers > 1)
        for (std::size_t index = 0; index < count; ++index) {
            const std::size_t layer = index / columns;
            const std::size_t next = layer + 1 < layers ? layer + 1 : layer - 1;
            const std::size_t first = next * columns;
            // The nodes the next layer really holds. With 500 nodes the last layer begins at index
            // 483, so its width is 500 - 483 = 17, not 23.
            const std::size_t width = std::min(count, first + columns) - first;
            // Four neighbouring columns, shifted to stay inside the (possibly short) layer.
            const std::size_t low =
                std::min(index % columns, width - std::min<std::size_t>(width, 3));
            // One column to the left of `low`, where there is one. In a layer of 23, column 5
            // links to 4 to 7, column 0 to 0 to 3, and column 22 is first pulled back to 20 and
            // links to 19 to 22. Against the short layer of 17, column 22 links to 13 to 16. A
            // layer of fewer than four nodes is linked whole.
            const std::size_t start = low == 0 ? 0 : low - 1;
            for (std::size_t column = start; column < std::min(width, start + 4); ++column) {
                const auto& from = nodes[index]->id;
                const auto& to = nodes[first + column]->id;
                edges.push_back({from, to, from, to});
            }
        }
    return GraphViewModel(std::move(nodes), std::move(edges));
}

// The results of one hit-test run: the time to build the tree once, and the mean time of one query
// against it.
struct HitFigures {
    double secondsBuild = 0.0;
    double microsecondsPerHit = 0.0;
};

// Builds a fresh strategy from the graph's nodes, then queries it with points spread evenly over
// `area`, hits and misses alike. `area` must not have a negative width or height, since its edges
// become the limits of the distributions.
HitFigures timeHitTesting(const GraphViewModel& graph, const QRectF& area) {
    HitFigures figures;
    pelidor::AITNodeFindingStrategy strategy;
    const auto start = Clock::now();
    strategy.build(graph.nodes);
    figures.secondsBuild = secondsSince(start);

    // A fixed seed, so that repeated runs of the same program over the same area query the same
    // points and their figures can be compared.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(area.left(), area.right());
    std::uniform_real_distribution<double> y(area.top(), area.bottom());
    constexpr int hits = 2000;
    // The points are made before the clock starts; otherwise the random numbers would count as
    // query time.
    std::vector<QPointF> points;
    for (int index = 0; index < hits; ++index)
        points.emplace_back(x(random), y(random));
    // Kept, so that the queries are not optimised away.
    volatile std::size_t found = 0;
    const auto hitStart = Clock::now();
    for (const QPointF& point : points)
        found = found + (strategy.node(point) != nullptr);
    // The mean over all queries: 0.004 seconds for 2,000 points is 2 microseconds per hit.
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
    // The middle of the sorted three, so one slow run, such as a first one that warms caches, does
    // not set the figure: 0.9, 0.4 and 0.5 give 0.5.
    return seconds[1];
}

// Draws and exports a generated graph three times each and prints the medians; the hit testing is
// timed once, over the bounds of the whole drawing.
void benchGenerated(std::size_t count, pelidor::ColorProvider& provider) {
    GraphViewModel graph = makeGraph(count, true);
    pelidor::GraphView view;
    view.setColorProvider(&provider);
    const double secondsRender = medianSeconds([&] {
        // The cache is emptied within the timed run, so that the second and third runs draw the
        // nodes again instead of reusing those of the first.
        view.clearNodeCache();
        view.render(graph, pelidor::EdgeDrawMode::all());
    });
    // Holds the outcome of the last export. The printed "image" is true when that succeeded and
    // the view also holds an image from rendering.
    bool exported = false;
    const double secondsExport =
        medianSeconds([&] { exported = view.makeImage(graph, pelidor::EdgeDrawMode::all()).ok(); });
    const QRectF bounds = pelidor::GraphView::drawingBounds(graph);
    const HitFigures hits = timeHitTesting(graph, bounds);
    std::printf("{\"nodes\": %zu, \"edges\": %zu, \"side\": %.0f, \"secondsRender\": %.4f, "
                "\"secondsExport\": %.4f, \"secondsBuildHitTest\": %.4f, "
                "\"microsecondsPerHit\": %.2f, \"image\": %s}\n",
                graph.nodes.size(), graph.edges.size(), bounds.width(), secondsRender,
                secondsExport, hits.secondsBuild, hits.microsecondsPerHit,
                view.graphImage() && exported ? "true" : "false");
    // Sends the line out before the next, longer benchmark starts, even when the output is a pipe
    // or a file and therefore buffered.
    std::fflush(stdout);
}

void benchAscendingTree(std::size_t count) {
    // No edges are made, as the hit testing takes just the nodes.
    const GraphViewModel graph = makeGraph(count, false, true);
    const HitFigures hits = timeHitTesting(graph, pelidor::GraphView::drawingBounds(graph));
    std::printf("{\"nodes\": %zu, \"edges\": 0, \"insertedInAscendingY\": true, "
                "\"secondsBuildHitTest\": %.4f, \"microsecondsPerHit\": %.2f}\n",
                count, hits.secondsBuild, hits.microsecondsPerHit);
}

// Runs the stages one after another on a single view, each timed once, and returns the exit code:
// 1 when the analysis, the export or the writing of the file fails. The JSON object is printed
// last, so a failed run leaves standard output empty.
int benchProject(const std::string& project, const std::string& target, const std::string& out,
                 long long depth, pelidor::ColorProvider& provider) {
    // One stopwatch, restarted before each stage; the time between reading it and restarting it
    // belongs to no figure.
    auto start = Clock::now();
    auto analysed =
        pelidor::preview::analyzeProjectGraph(ordalis::absoluteFromWorkingFolder(project), target);
    if (!analysed.ok()) {
        std::fprintf(stderr, "pelidor-render-bench: %s\n", analysed.error().c_str());
        return 1;
    }
    const double secondsAnalysis = secondsSince(start);
    start = Clock::now();
    // Takes over the analysed graph, so `analysed` must not be read for its value after this.
    GraphViewModel graph = pelidor::preview::openToDepth(std::move(analysed).value(), depth);
    const double secondsOpen = secondsSince(start);
    // Set after opening, because the deepest level is taken from the opened graph, and before the
    // first rendering, which uses this provider's colours.
    provider.setLayerCount(static_cast<int>(pelidor::preview::deepestLevel(graph)));

    pelidor::GraphView view;
    view.setColorProvider(&provider);
    start = Clock::now();
    view.render(graph, pelidor::EdgeDrawMode::all());
    const double secondsRender = secondsSince(start);
    start = Clock::now();
    const auto exported = view.makeImage(graph, pelidor::EdgeDrawMode::all());
    const double secondsExport = secondsSince(start);
    const QRectF bounds = pelidor::GraphView::drawingBounds(graph);
    const HitFigures hits = timeHitTesting(graph, bounds);
    if (!exported) {
        std::fprintf(stderr, "pelidor-render-bench: %s\n", exported.error().message.c_str());
        return 1;
    }
    // Points into `exported`, which must stay alive until the image's size has been printed below.
    const QImage* image = &exported->image;
    if (!image->save(QString::fromStdString(out), "PNG")) {
        std::fprintf(stderr, "pelidor-render-bench: cannot write %s\n", out.c_str());
        return 1;
    }
    std::size_t visible = 0;
    for (const auto& node : graph.nodes)
        visible += node->isVisible();
    std::printf("{\"nodes\": %zu, \"visibleNodes\": %zu, \"edges\": %zu, \"side\": %.0f, "
                "\"width\": %d, \"height\": %d, \"exportScale\": %.4f, \"secondsAnalysis\": %.3f, "
                "\"secondsOpen\": %.4f, "
                "\"secondsRender\": %.4f, \"secondsExport\": %.4f, "
                "\"secondsBuildHitTest\": %.4f, \"microsecondsPerHit\": %.2f}\n",
                graph.nodes.size(), visible, graph.edges.size(), bounds.width(), image->width(),
                image->height(), exported->scale, secondsAnalysis, secondsOpen, secondsRender,
                secondsExport, hits.secondsBuild, hits.microsecondsPerHit);
    return 0;
}

} // namespace

// The heap bytes in use and their peak, counted by wrapping the C allocator (which Qt's images
// and the C++ allocator use). Not under a sanitizer, which brings its own allocator.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
namespace {
void resetHeapPeak() {}
std::int64_t heapPeakAboveStart() {
    return -1;
}
std::int64_t heapAboveStart() {
    return -1;
}
} // namespace
#else
extern "C" {
// The C library's own entry points. The wrappers below must call these: calling `malloc` from
// within them would come back to the wrapper itself without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);
}

namespace {
// Atomic, since several threads may allocate at once. They are initialised at compile time, so
// allocations made before `main`, while other globals are still being constructed, already count
// correctly.
std::atomic<std::int64_t> heapInUse{0};
std::atomic<std::int64_t> heapPeak{0};
std::atomic<std::int64_t> heapStart{0};

// Adds a new block to the count and raises the peak if needed, then hands the pointer on, so it
// can wrap an allocation in place. A null pointer from a failed allocation passes through
// uncounted.
void* counted(void* pointer) {
    if (pointer) {
        // Counts the usable size rather than the size asked for, because `free` is told no size:
        // `uncount` can read the same number from the block, and the two cancel out.
        const std::int64_t now = heapInUse +=
            static_cast<std::int64_t>(malloc_usable_size(pointer));
        std::int64_t peak = heapPeak.load();
        // When another thread has changed the peak meanwhile, the failed exchange loads its value
        // into `peak` and the test runs again. With `now` at 80 and a peak just raised to 90 the
        // loop ends and leaves 90.
        while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
        }
    }
    return pointer;
}

// The block must still be allocated, as its size is read from it; null is ignored, as `free`
// allows it.
void uncount(void* pointer) {
    if (pointer)
        heapInUse -= static_cast<std::int64_t>(malloc_usable_size(pointer));
}

// Makes the bytes now in use the new zero of both figures below. If 50 MB are in use here, the use
// then climbs to 80 and falls back to 60, the peak above the start is 30 MB and the use above the
// start 10 MB.
void resetHeapPeak() {
    heapStart = heapInUse.load();
    heapPeak = heapInUse.load();
}

std::int64_t heapPeakAboveStart() {
    return heapPeak.load() - heapStart.load();
}

std::int64_t heapAboveStart() {
    return heapInUse.load() - heapStart.load();
}
} // namespace

extern "C" {
void* malloc(std::size_t size) {
    return counted(__libc_malloc(size));
}
void* calloc(std::size_t count, std::size_t size) {
    return counted(__libc_calloc(count, size));
}
void* realloc(void* pointer, std::size_t size) {
    // Before the call, as the old block may be gone afterwards. The new block is then counted at
    // its full size, so a growing block adds just the difference, and a null pointer acts as a
    // plain `malloc`.
    uncount(pointer);
    return counted(__libc_realloc(pointer, size));
}
void* memalign(std::size_t alignment, std::size_t size) {
    return counted(__libc_memalign(alignment, size));
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return counted(__libc_memalign(alignment, size));
}
// Reports failure by its return value, not by a null pointer, and leaves `*result` untouched then.
int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    void* pointer = counted(__libc_memalign(alignment, size));
    if (!pointer)
        return ENOMEM;
    *result = pointer;
    return 0;
}
void free(void* pointer) {
    // The size has to be read before the block is given back.
    uncount(pointer);
    __libc_free(pointer);
}
}
#endif

namespace {

double millisecondsSince(Clock::time_point start) {
    return secondsSince(start) * 1000.0;
}

// The union of the visible nodes' frames.
QRectF contentBounds(const GraphViewModel& graph) {
    // Stays null when no node is visible. The first visible frame replaces it, and later ones
    // widen it.
    QRectF united;
    for (const auto& node : graph.nodes)
        if (node->isVisible()) {
            const QRectF frame(node->xPosition, node->yPosition, node->width, node->height);
            united = united.isNull() ? frame : united.united(frame);
        }
    return united;
}

// Paints `size` of the view from its pixel `corner` onto `target`, as a paint event of a scroll
// view showing it would.
void paintFrame(pelidor::GraphView& view, QImage& target, QPoint corner) {
    // The shift puts the view's pixel `corner` at the image's origin, while the rectangle passed
    // on stays in view pixels. With a corner of (300, 200) and an image of 800 x 600, the view's
    // columns 300 to 1099 fill the image from 0 to 799.
    QPainter painter(&target);
    painter.translate(-corner);
    view.paintViewport(painter, QRect(corner, target.size()));
}

// The view pixel of the upper-left corner of `area` (graph points), where frames start.
QPoint startCorner(const pelidor::GraphView& view, const QRectF& area) {
    // Graph y grows upward, so the upper edge is the largest y, which QRectF calls its bottom.
    const QPointF at = view.viewPoint(QPointF(area.left(), area.bottom()));
    return {static_cast<int>(at.x()), static_cast<int>(at.y())};
}

// Viewport painting of one graph at one zoom: the first frame (scene and index built, then
// painted), 100 frames scrolled by 40 pixels, zoom stepped from 1 to 0.1 and back about the
// viewport's centre, the minimap's overview image, and the peak memory of painting. The whole
// bitmap of the drawing (the drawing before viewport painting) is timed at zoom 1 for comparison.
void benchViewport(const char* name, const GraphViewModel& graph, QSize viewport, bool fit,
                   pelidor::ColorProvider& provider) {
    // When fitting, the content must have a width and a height, so at least one node has to be
    // visible: both are divisors below.
    const QRectF content = contentBounds(graph);
    // The smaller ratio, so that both sides fit: content of 4000 x 1600 in a viewport of 1000 x
    // 800 gives min(0.25, 0.5) = 0.25.
    const double zoom =
        fit ? std::min(viewport.width() / content.width(), viewport.height() / content.height())
            : 1.0;
    QImage target(viewport, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    // After the target image is made and filled, so that its pixels are not counted as memory of
    // the view.
    resetHeapPeak();

    pelidor::GraphView view;
    view.setColorProvider(&provider);
    auto start = Clock::now();
    view.setZoom(zoom);
    view.display(graph, pelidor::EdgeDrawMode::all());
    const double msPrepare = millisecondsSince(start);
    // What the prepared scene and index hold; the painting's own peak is counted from here.
    const std::int64_t preparedBytes = heapAboveStart();
    resetHeapPeak();
    const QPoint corner = startCorner(view, content);
    paintFrame(view, target, corner);
    // The stopwatch has not been restarted since before the preparation, so this figure includes
    // `msPrepare`: it is the whole wait until something is seen.
    const double msFirstFrame = millisecondsSince(start);

    start = Clock::now();
    constexpr int scrollFrames = 100;
    // Each offset is taken from the starting corner, so the last frame lies 4,000 pixels to the
    // right of it. Counting starts at 1 because the frame at 0 has just been painted.
    for (int frame = 1; frame <= scrollFrames; ++frame)
        paintFrame(view, target, corner + QPoint(40 * frame, 0));
    const double msPerScrollFrame = millisecondsSince(start) / scrollFrames;

    // About the graph point at the viewport's centre; fitted, about the graph's centre (the
    // viewport's may lie beside a narrow graph).
    const QPointF centre =
        fit ? content.center()
            : view.graphPoint(corner + QPointF(viewport.width(), viewport.height()) / 2);
    std::vector<double> zooms;
    // Gives 22 steps: 1, 0.9, 0.81 and so on to about 0.109. The small tolerance keeps a step that
    // reaches 0.1 by rounding from standing beside the exact 0.1 added next.
    for (double step = 1.0; step > 0.1 + 1e-9; step *= 0.9)
        zooms.push_back(step);
    zooms.push_back(0.1);
    // The way back, from the entry before the last, so 0.1 occurs once: 22 steps down, the turning
    // point and 22 steps up make 45 frames.
    for (std::size_t index = zooms.size() - 1; index-- > 0;)
        zooms.push_back(zooms[index]);
    start = Clock::now();
    for (const double step : zooms) {
        const auto stepStart = Clock::now();
        view.setZoom(step);
        // Asked again after each change of zoom, since the centre then lies at another view pixel.
        // Half the viewport is taken off to get the corner: a centre at (2000, 1500) in a viewport
        // of 800 x 600 starts the frame at (1600, 1200).
        const QPointF at = view.viewPoint(centre);
        paintFrame(view, target,
                   QPoint(static_cast<int>(at.x()) - viewport.width() / 2,
                          static_cast<int>(at.y()) - viewport.height() / 2));
        // Goes to standard error, so standard output stays plain JSON. The printing itself then
        // counts into the mean per zoom frame.
        if (std::getenv("PELIDOR_RENDER_BENCH_STEPS"))
            std::fprintf(stderr, "zoom %.3f: %.1f ms\n", step, millisecondsSince(stepStart));
    }
    const double msPerZoomFrame = millisecondsSince(start) / double(zooms.size());

    start = Clock::now();
    const QImage overview = view.overviewImage();
    const double msOverviewImage = millisecondsSince(start);
    // Covers the first frame, the scrolling, the zooming and the overview image. It is read before
    // the whole bitmap is made below, which would otherwise raise the peak.
    const std::int64_t peakBytes = heapPeakAboveStart();

    // Before: the whole drawing as one bitmap (skipped where it cannot be made).
    std::string before = "null";
    // Left out for the fitted run, which prints null: this rendering does not depend on the zoom,
    // so it would repeat the same measurement.
    if (!fit) {
        pelidor::GraphView whole;
        whole.setColorProvider(&provider);
        const QRectF bounds = pelidor::GraphView::drawingBounds(graph);
        start = Clock::now();
        whole.render(graph, pelidor::EdgeDrawMode::all());
        const double msRender = millisecondsSince(start);
        char text[160];
        // The bytes are worked out from the size at four per pixel, not measured, so they are
        // given even when no image was made: 1000.7 x 500.2 counts as 4 x 1000 x 500 = 2,000,000.
        // Doubles keep a huge drawing from overflowing.
        std::snprintf(text, sizeof text,
                      "{\"side\": %.0f, \"made\": %s, \"msRender\": %.1f, \"bytes\": %.0f}",
                      bounds.width(), whole.graphImage() ? "true" : "false", msRender,
                      4.0 * std::trunc(bounds.width()) * std::trunc(bounds.height()));
        before = text;
    }

    std::size_t visible = 0;
    for (const auto& node : graph.nodes)
        visible += node->isVisible();
    std::printf("{\"graph\": \"%s\", \"visibleNodes\": %zu, \"edges\": %zu, \"zoom\": %.4f, "
                "\"viewport\": [%d, %d], \"msPrepare\": %.2f, \"msFirstFrame\": %.2f, "
                "\"msPerScrollFrame\": %.2f, \"msPerZoomFrame\": %.2f, \"msOverviewImage\": %.2f, "
                "\"overview\": [%d, %d], \"peakBytes\": %lld, \"preparedBytes\": %lld, "
                "\"wholeBitmap\": %s}\n",
                name, visible, graph.edges.size(), zoom, viewport.width(), viewport.height(),
                msPrepare, msFirstFrame, msPerScrollFrame, msPerZoomFrame, msOverviewImage,
                overview.width(), overview.height(), static_cast<long long>(peakBytes),
                static_cast<long long>(preparedBytes), before.c_str());
    std::fflush(stdout);
}

// Runs each graph twice, at zoom 1 and fitted. A given project comes first, at the chosen depth or
// at 4 and then 2; the generated graph of 20,000 nodes follows in either case, unless an analysis
// fails and ends the run with 1.
int benchViewports(QSize viewport, const std::string& project, const std::string& target,
                   std::optional<long long> depth, pelidor::ColorProviderImpl& provider) {
    if (!project.empty()) {
        for (const long long open :
             depth ? std::vector<long long>{*depth} : std::vector<long long>{4, 2}) {
            // Opening changes the nodes: the project is read afresh for each depth.
            auto analysed = pelidor::preview::analyzeProjectGraph(project, target);
            if (!analysed.ok()) {
                std::fprintf(stderr, "pelidor-render-bench: %s\n", analysed.error().c_str());
                return 1;
            }
            const GraphViewModel graph =
                pelidor::preview::openToDepth(std::move(analysed).value(), open);
            provider.setLayerCount(static_cast<int>(pelidor::preview::deepestLevel(graph)));
            const std::string name = target + " at depth " + std::to_string(open);
            for (const bool fit : {false, true})
                benchViewport(name.c_str(), graph, viewport, fit, provider);
        }
    }
    const GraphViewModel generated = makeGraph(20000, true);
    // Replaces the layer count the last project graph may have left in the shared provider.
    provider.setLayerCount(1);
    for (const bool fit : {false, true})
        benchViewport("generated", generated, viewport, fit, provider);
    return 0;
}

int usage() {
    std::fputs("usage: pelidor-render-bench\n"
               "       pelidor-render-bench --project PROJECT TARGET --out FILE.png "
               "[--open DEPTH]\n"
               "       pelidor-render-bench --viewport WIDTHxHEIGHT [--project PROJECT TARGET] "
               "[--open DEPTH]\n"
               "  (options in any order)\n",
               stderr);
    // The exit code for a wrong command line; work that fails returns 1 instead.
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string project, target, out;
    std::optional<long long> depth;
    std::optional<QSize> viewport;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view option = arguments[index];
        // The arguments still to come after this option. An option with too few values matches no
        // branch and ends in the usage text, as when `--project` is followed by a single word.
        const std::size_t left = arguments.size() - index - 1;
        if (option == "--project" && left >= 2) {
            project = arguments[++index];
            target = arguments[++index];
        } else if (option == "--out" && left >= 1) {
            out = arguments[++index];
        } else if (option == "--open" && left >= 1) {
            char* end = nullptr;
            // A copy that ends in a null character, which `strtoll` needs and a string view does
            // not promise; `end` points into it.
            const std::string text(arguments[++index]);
            depth = std::strtoll(text.c_str(), &end, 10);
            // The whole text must be a number of at least 0: "3x" stops at the x and "-1" is
            // negative. Empty text is tested apart, since `end` then stands at the terminator as
            // after a good number.
            if (text.empty() || *end != '\0' || *depth < 0) {
                std::fprintf(stderr, "pelidor-render-bench: bad depth \"%s\"\n", text.c_str());
                return 2;
            }
        } else if (option == "--viewport" && left >= 1) {
            const std::string text(arguments[++index]);
            int width = 0, height = 0;
            char tail = 0;
            // Exactly two values must be read; `tail` is there to catch leftovers. "800x600" gives
            // 2, "800x600px" gives 3 and "800" gives 1. At the upper limit of 16384 x 16384 the
            // frame image alone takes 1 GiB.
            if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width <= 0 ||
                height <= 0 || width > 16384 || height > 16384) {
                std::fprintf(stderr, "pelidor-render-bench: bad viewport \"%s\"\n", text.c_str());
                return 2;
            }
            viewport = QSize(width, height);
        } else {
            return usage();
        }
    }
    // With a viewport, `--out` is refused, as no image is written. Without one, a project and an
    // output file must come together, and a depth needs both; no options at all selects the
    // generated graphs.
    if (viewport ? !out.empty() : (project.empty() != out.empty() || (depth && out.empty())))
        return usage();

    // Must precede the application object, which picks its platform while it is constructed; this
    // way no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    pelidor::applyDarkAppearance(application);
    pelidor::ColorProviderImpl provider;
    if (viewport)
        return benchViewports(*viewport, project, target, depth, provider);
    if (!project.empty())
        return benchProject(project, target, out, depth.value_or(0), provider);
    provider.setLayerCount(1);
    // Limits the run to one generated graph: "500" or "5000" runs just that size, another value
    // runs neither, and the ascending tree is left out whenever the variable is set.
    const char* only = std::getenv("PELIDOR_RENDER_BENCH_ONLY");
    for (std::size_t count : {std::size_t{500}, std::size_t{5000}})
        if (!only || std::to_string(count) == only)
            benchGenerated(count, provider);
    if (!only)
        benchAscendingTree(20000);
    return 0;
}
