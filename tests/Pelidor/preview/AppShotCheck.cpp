// app_shot_check: checks screenshots of the pelidor program's main window. Without a window
// manager the window sits at the screen's top left over the black root window; its parts are
// found by where they lie in it: the header strip at the top, the navigation panel at the left,
// the information panel at the right, the canvas between.
//   app_shot_check demo SHOT.png DEMO_CONTENT.pelidor    (the demo run's stored content)
//   app_shot_check project SHOT.png PROJECT TARGET

#include "views/style/Appearance.h"
#include "views/style/ColorProviderImpl.h"
#include "views/style/QtColor.h"

#include "preview/GraphSources.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QRect>

#include <cstdio>
#include <functional>
#include <string>

namespace {

int failures = 0;

void fail(const std::string& message) {
    std::fprintf(stderr, "FAIL: %s\n", message.c_str());
    ++failures;
}

int distance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

int countIn(const QImage& shot, const QRect& area, const std::function<bool(QColor)>& matches) {
    int count = 0;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += matches(shot.pixelColor(x, y));
    return count;
}

// The window: from the top left to the last column of its menu bar and the last row of its
// middle that are not the root window's pure black.
QRect windowArea(const QImage& shot) {
    const auto isRoot = [&](int x, int y) { return shot.pixelColor(x, y) == QColor(Qt::black); };
    int right = shot.width() - 1;
    while (right > 0 && isRoot(right, 8))
        --right;
    int bottom = shot.height() - 1;
    while (bottom > 0 && isRoot(right / 2, bottom))
        --bottom;
    return QRect(0, 0, right + 1, bottom + 1);
}

struct Parts {
    QRect header;
    QRect navigation;
    QRect canvas;
    QRect information;
};

Parts partsOf(const QRect& window) {
    constexpr int headerBottom = 70;
    constexpr int side = 300;
    const int bodyHeight = window.height() - headerBottom;
    return {QRect(0, 20, std::min(window.width(), 700), headerBottom - 20),
            QRect(0, headerBottom, side - 20, bodyHeight),
            QRect(side + 10, headerBottom + 10, window.width() - 2 * side - 20, bodyHeight - 20),
            QRect(window.width() - side + 20, headerBottom, side - 20, bodyHeight)};
}

void expectAtLeast(const char* what, int found, int least) {
    std::printf("%s: %d pixels\n", what, found);
    if (found < least)
        fail(std::string(what) + ": " + std::to_string(found) + " pixels, fewer than " +
             std::to_string(least));
}

// The window shows the header's text, the graph's shown nodes in their layers' colours, the
// minimap's red frame, the information panel's text, and no sheet over the canvas.
void checkWindow(const QImage& shot, const pelidor::GraphViewModel& graph) {
    const QRect window = windowArea(shot);
    if (window.width() < 900 || window.height() < 600)
        return fail("no main window at the top left: " + std::to_string(window.width()) + "x" +
                    std::to_string(window.height()));
    const Parts parts = partsOf(window);
    const QColor text = QApplication::palette().color(QPalette::WindowText);
    const auto isText = [&](QColor c) { return distance(c, text) <= 48; };
    expectAtLeast("header text", countIn(shot, parts.header, isText), 60);

    // The shown nodes' fills: the colours of their levels, the layer count the graph's depth.
    pelidor::ColorProviderImpl provider;
    provider.setLayerCount(static_cast<int>(pelidor::preview::deepestLevel(graph)));
    std::vector<QColor> layers;
    for (const pelidor::NodeViewModelPtr& node : graph.nodes) {
        if (node->isVisible())
            layers.push_back(
                pelidor::toQColor(provider.colorForLayer(static_cast<int>(node->hierarchyLevel))));
    }
    const auto isLayer = [&](QColor c) {
        for (const QColor& layer : layers)
            if (distance(c, layer) <= 2)
                return true;
        return false;
    };
    // Above the edge draw mode selector, whose blue is near the layer colours.
    const QRect graphArea = parts.canvas.adjusted(0, 0, 0, -80);
    expectAtLeast("nodes in their layer colours", countIn(shot, graphArea, isLayer), 3000);
    const auto isRed = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    expectAtLeast("minimap frame", countIn(shot, parts.canvas, isRed), 100);
    // The information panel's text for no selection.
    expectAtLeast("information panel text", countIn(shot, parts.information, isText), 20);

    // A sheet would be a box of the window's colour over the middle of the canvas.
    const QColor ground = QApplication::palette().color(QPalette::Window);
    const QRect middle(parts.canvas.center() - QPoint(150, 75), QSize(300, 150));
    const int covered = countIn(shot, middle, [&](QColor c) { return distance(c, ground) <= 2; });
    std::printf("window colour over the canvas's middle: %d pixels\n", covered);
    if (covered > middle.width() * middle.height() / 2)
        fail("a sheet covers the canvas");
}

int usage() {
    std::fputs("usage: app_shot_check demo SHOT.png DEMO_CONTENT.pelidor\n"
               "       app_shot_check project SHOT.png PROJECT TARGET\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    pelidor::applyDarkAppearance(application);
    const QStringList arguments = QCoreApplication::arguments();
    const bool demo = arguments.size() == 4 && arguments[1] == QLatin1String("demo");
    const bool project = arguments.size() == 5 && arguments[1] == QLatin1String("project");
    if (!demo && !project)
        return usage();
    const QImage shot = QImage(arguments[2]).convertToFormat(QImage::Format_RGB32);
    if (shot.isNull())
        return fail("cannot read " + arguments[2].toStdString()), 1;
    const auto graph = demo ? pelidor::preview::readDocumentGraph(arguments[3].toStdString())
                            : pelidor::preview::analyzeProjectGraph(arguments[3].toStdString(),
                                                                    arguments[4].toStdString());
    if (!graph.ok())
        return fail(graph.error()), 1;
    checkWindow(shot, graph.value());
    if (failures == 0)
        std::puts("ok");
    return failures == 0 ? 0 : 1;
}
