// views_shot_check: checks screenshots of pelidor-preview against the colours and pictures the
// views are made of. The preview's "probe NAME X Y" lines say where to look.
//   views_shot_check palette SHOT.png PROBES
//   views_shot_check loading FIRST.png SECOND.png PROBES   (two shots of one running animation)
//   views_shot_check graph SHOT.png PROBES FIXTURE.pelidor
//   views_shot_check annotations SHOT.png PROBES
//   views_shot_check panels SHOT.png PROBES
//   views_shot_check canvas SHOT.png PROBES ZOOMED.png ZOOMED_PROBES FIXTURE.pelidor

#include "views/widgets/AnimatedLoadingView.h"
#include "views/style/Appearance.h"
#include "views/style/ColorProviderImpl.h"
#include "views/style/NamedColors.h"
#include "views/style/Palette.h"
#include "views/style/QtColor.h"

#include "preview/GraphSources.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineF>
#include <QPalette>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using Probes = std::map<std::string, QPoint>;

// Shared by the checks below: fail() raises it and main() turns it into the exit status. A
// mismatch is counted and the run goes on, so one run can report several.
int failures = 0;

// Only records the failure; leaving is up to the caller. Being void, it can stand in a return
// statement of the void checks, and main() follows it with a comma and 1.
void fail(const std::string& message) {
    std::fprintf(stderr, "FAIL: %s\n", message.c_str());
    ++failures;
}

// A file that cannot be opened gives an empty map, not an error of its own; it shows up later as
// "no probe" failures when a check looks a name up.
Probes readProbes(const QString& path) {
    Probes probes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return probes;
    QTextStream in(&file);
    while (!in.atEnd()) {
        // Empty parts are skipped, so extra spaces between fields do no harm. A probe line must
        // come to exactly four parts, which means a name cannot contain a space.
        const QStringList parts = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A name that occurs twice keeps its last position, and a coordinate that is not a number
        // becomes 0.
        if (parts.size() == 4 && parts[0] == QLatin1String("probe"))
            probes[parts[1].toStdString()] = QPoint(parts[2].toInt(), parts[3].toInt());
    }
    return probes;
}

// The "text NAME VALUE" lines of a preview's output.
std::map<std::string, QString> readTexts(const QString& path) {
    std::map<std::string, QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return texts;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Empty parts are kept here, unlike in readProbes(), so that the split and section() below
        // count the same separators. The value is everything from the third field on and may
        // contain spaces; "text title My App" stores "My App" under "title".
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() >= 2 && parts[0] == QLatin1String("text"))
            texts[parts[1].toStdString()] = line.section(QLatin1Char(' '), 2);
    }
    return texts;
}

// The largest difference in a single channel, with alpha left out: (10, 20, 30) against (12, 15,
// 30) gives 5. A tolerance therefore bounds red, green and blue separately, not their sum.
int distance(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

std::string describe(QColor color) {
    return color.name(QColor::HexRgb).toStdString();
}

// Returns true when the probe exists, lies in the picture and is at most tolerance away from the
// expected colour. Any other outcome has already been reported through fail(), so callers may
// ignore the result unless later steps depend on it.
bool pixelNear(const QImage& shot, const Probes& probes, const std::string& name, QColor expected,
               int tolerance) {
    const auto found = probes.find(name);
    if (found == probes.end()) {
        fail("no probe " + name);
        return false;
    }
    // Must come before pixelColor(), which has no valid colour to give for a position outside the
    // image.
    if (!shot.rect().contains(found->second)) {
        fail("probe " + name + " lies off the screen");
        return false;
    }
    const QColor actual = shot.pixelColor(found->second);
    if (distance(actual, expected) > tolerance) {
        fail(name + " is " + describe(actual) + ", expected " + describe(expected));
        return false;
    }
    return true;
}

// The expected window colour is read from this process's own palette, so main() has to apply the
// dark appearance before this runs.
void checkPalette(const QImage& shot, const Probes& probes) {
    pixelNear(shot, probes, "window", QApplication::palette().color(QPalette::Window), 2);
    if (!pelidor::isDarkMode(QApplication::palette()))
        fail("the dark appearance is not dark");
    pelidor::ColorProviderImpl provider;
    // The provider gets its layer count before it is asked for colours; the loop then compares
    // levels 1 to 4 with the probes swatch1 to swatch4.
    provider.setLayerCount(4);
    for (int level = 1; level <= 4; ++level)
        pixelNear(shot, probes, "swatch" + std::to_string(level),
                  pelidor::toQColor(provider.colorForLayer(level)), 1);

    for (const auto& entry : pelidor::historyEntryColors()) {
        const std::string name = std::string("badge_") + entry.kind;
        // Success here also proves that the probe exists, so probes.at() below cannot throw. After
        // a failure the title search is skipped, since the badge itself was not found.
        if (!pixelNear(shot, probes, name, pelidor::toQColor(entry.backgroundColor()), 1))
            continue;
        // The title runs along the badge's middle row, in the text colour.
        const QPoint start = probes.at(name);
        const QColor text = pelidor::toQColor(entry.textColor());
        // Searches a strip up to 130 pixels wide and 9 high, from the probe to the right, and
        // stops at the first match. The tolerance of 48 is wide because antialiased glyphs blend
        // their ink with the badge behind them.
        bool seen = false;
        for (int x = start.x(); x < std::min(start.x() + 130, shot.width()) && !seen; ++x)
            for (int y = start.y() - 4; y <= start.y() + 4 && !seen; ++y)
                seen = shot.valid(x, y) && distance(shot.pixelColor(x, y), text) <= 48;
        if (!seen)
            fail(name + " shows no title in " + describe(text));
    }
}

// Works in two passes. The first looks for the icon's opaque pixels in the first shot; the second
// compares both shots and sorts the changed pixels by whether the mask allows movement there.
void checkLoading(const QImage& first, const QImage& second, const Probes& probes) {
    const auto found = probes.find("loading_view");
    if (found == probes.end())
        return fail("no probe loading_view");
    // The second pass reads both shots at the same coordinates, within the bounds of the first, so
    // their sizes must agree.
    if (first.size() != second.size())
        return fail("the two shots differ in size");
    const QPoint origin = found->second;
    const auto images = pelidor::AnimatedLoadingView::applicationImages();
    const QImage mask = images.mask.convertToFormat(QImage::Format_ARGB32);
    const QImage icon = images.icon.convertToFormat(QImage::Format_ARGB32);

    int opaque = 0;
    int matching = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            const QColor pixel = icon.pixelColor(x, y);
            // Only fully opaque icon pixels have a colour of their own; the others would show some
            // of the moving background.
            if (pixel.alpha() < 255)
                continue;
            ++opaque;
            const QPoint at = origin + QPoint(x, y);
            // The condition adds 0 or 1. A pixel that falls outside the shot counts as not
            // matching, so an icon cut off at the edge lowers the share.
            matching += first.valid(at) && distance(first.pixelColor(at), pixel) <= 2;
        }
    // At least 95 percent must match: of 1000 opaque pixels, 950 pass and 949 fail. The test for
    // zero stops an icon without opaque pixels from passing as 0 of 0.
    if (opaque == 0 || matching * 100 < opaque * 95)
        fail("the magnifier does not show: " + std::to_string(matching) + " of " +
             std::to_string(opaque) + " of its pixels");

    int inside = 0;
    int outside = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            // Exact comparison, without a tolerance. It is meaningful because main() has converted
            // both shots to the same RGB32 format.
            if (first.pixel(x, y) == second.pixel(x, y))
                continue;
            const QPoint local = QPoint(x, y) - origin;
            // Movement is expected where the mask is not fully transparent and the icon does not
            // cover the background completely. Positions are taken relative to the view's origin,
            // so most of a large shot may lie outside the mask.
            const bool inMask = mask.valid(local) && qAlpha(mask.pixel(local)) > 0 &&
                                qAlpha(icon.pixel(local)) < 255;
            ++(inMask ? inside : outside);
        }
    // Both directions matter: no change inside means the animation stands still, while a single
    // changed pixel outside means it is not clipped to the mask.
    if (inside == 0)
        fail("the background did not move between the shots");
    if (outside > 0)
        fail(std::to_string(outside) + " pixels outside the mask changed");
    std::printf("loading: %d pixels changed inside the mask, %d outside\n", inside, outside);
}

// The visible entity nearest the graph's upper-left corner is filled in its layer's colour
// (layer count: the deepest level), outlined in black and labelled under it; an arrow is in the
// arrow colour; the ground is white.
void checkGraph(const QImage& shot, const Probes& probes,
                const ordalis::Result<pelidor::GraphViewModel, std::string>& graph) {
    // Callers pass the result on unchecked, so a graph that could not be loaded is reported here
    // with its own error text.
    if (!graph.ok())
        return fail(graph.error());
    // The expected fill follows from this entity's level, so the "entity" probe must point at the
    // same entity that is picked here.
    const pelidor::NodeViewModel* entity = pelidor::preview::entityNearestTopLeft(*graph);
    if (!entity)
        return fail("the graph has no visible entity");
    pelidor::ColorProviderImpl provider;
    provider.setLayerCount(static_cast<int>(pelidor::preview::deepestLevel(*graph)));
    const QColor fill =
        pelidor::toQColor(provider.colorForLayer(static_cast<int>(entity->hierarchyLevel)));
    // The tolerances differ on purpose of the check: the ground must match exactly, the flat fills
    // may be off by 1, and the thin outline by 16.
    pixelNear(shot, probes, "entity", fill, 1);
    pixelNear(shot, probes, "entity_outline", QColor(Qt::black), 16);
    pixelNear(shot, probes, "arrow", pelidor::toQColor(pelidor::edgeFillColor()), 1);
    pixelNear(shot, probes, "background", QColor(Qt::white), 0);
    // Guards the check itself. If the layer colour were within 1 of white, the "entity" probe
    // would also match bare ground and prove nothing.
    if (distance(fill, QColor(Qt::white)) < 32)
        fail("the layer colour cannot be told from the ground");

    // Label ink: black text pixels in the first line's box (20 high, up from its lower-left
    // corner), over whatever lies under it.
    const auto label = probes.find("entity_label");
    if (label == probes.end())
        return fail("no probe entity_label");
    // Counts nearly black pixels in a strip 100 wide, starting at the label's left edge. Both rows
    // given are included, and positions outside the shot add nothing.
    auto inkIn = [&](int top, int bottom) {
        int ink = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = label->second.x(); x < label->second.x() + 100; ++x)
                ink += shot.valid(x, y) && distance(shot.pixelColor(x, y), Qt::black) <= 48;
        return ink;
    };
    // Rows y - 20 to y make 21 rows of 100, or 2100 pixels. Fewer than 20 dark ones is too little
    // for a text, and more than 1000 means a dark area rather than letters.
    const int inside = inkIn(label->second.y() - 20, label->second.y());
    if (inside < 20 || inside > 1000)
        fail("no label under the entity: " + std::to_string(inside) + " black pixels");
    std::printf("graph: %d black pixels in the entity's label\n", inside);
}

// Alpha is the share of the upper colour, and each channel is rounded to the nearest integer. Red
// over white at 0.5 gives (255, 128, 128), since 127.5 rounds up. The result is opaque.
QColor blend(QColor over, QColor under, double alpha) {
    auto channel = [&](int a, int b) {
        return static_cast<int>(std::lround(a * alpha + b * (1.0 - alpha)));
    };
    return {channel(over.red(), under.red()), channel(over.green(), under.green()),
            channel(over.blue(), under.blue())};
}

// One shot of the canvas: the ground, an unselected entity in its layer colour, the selected
// node's 3-pixel red border under its half-transparent skeleton, the minimap's ground and red
// frame, the edge selector's front slot.
void checkCanvasShot(const QImage& shot, const Probes& probes,
                     const pelidor::GraphViewModel& graph) {
    pelidor::ColorProviderImpl provider;
    provider.setLayerCount(static_cast<int>(pelidor::preview::deepestLevel(graph)));
    // The level is fixed at 3, so the probed entities of the fixture must lie on level 3, whereas
    // checkGraph() takes the level from the entity it finds.
    const QColor fill = pelidor::toQColor(provider.colorForLayer(3));
    pixelNear(shot, probes, "background", QColor(Qt::white), 0);
    pixelNear(shot, probes, "entity", fill, 1);
    pixelNear(shot, probes, "minimap_ground", QColor(Qt::white), 2);
    pixelNear(shot, probes, "minimap_frame", QColor(Qt::red), 2);
    // The selector is compared only if the named colour can be looked up.
    if (const auto front = pelidor::namedColor("maxLayerColorDark"))
        pixelNear(shot, probes, "selector", pelidor::toQColor(*front), 2);
    const auto border = probes.find("selected_border");
    if (border == probes.end())
        return fail("no probe selected_border");
    // The selected entity is filled like the other one; the skeleton over it changes nothing.
    const QColor red = blend(Qt::red, fill, 0.5);
    // The probe marks the border's leftmost pixel. Offsets 0 and 1 must show the red mixed half
    // and half with the fill; the third pixel is not examined.
    for (int x = 0; x < 2; ++x) {
        const QPoint at = border->second + QPoint(x, 0);
        if (!shot.valid(at) || distance(shot.pixelColor(at), red) > 3)
            fail("the border is " + describe(shot.valid(at) ? shot.pixelColor(at) : QColor()) +
                 " at its pixel " + std::to_string(x + 1) + ", expected " + describe(red));
    }
    // With a border over offsets 0 to 2, offset 3 is the first pixel that must show the plain
    // layer colour again.
    const QPoint inside = border->second + QPoint(3, 0);
    if (!shot.valid(inside) || distance(shot.pixelColor(inside), fill) > 2)
        fail("the border is wider than 3 pixels");
}

// The same canvas zoomed out: the graph is drawn smaller about the same middle.
void checkCanvas(const QImage& shot, const Probes& probes, const QImage& zoomed,
                 const Probes& zoomedProbes,
                 const ordalis::Result<pelidor::GraphViewModel, std::string>& graph) {
    if (!graph.ok())
        return fail(graph.error());
    // Both shots are held against the same graph, each with its own probes: zooming moves the
    // positions but must not change the colours.
    checkCanvasShot(shot, probes, *graph);
    checkCanvasShot(zoomed, zoomedProbes, *graph);
    // Measures from the probe positions alone, without reading a pixel; checkCanvasShot() ties
    // those positions to the picture. A missing probe gives 0, which the test below treats as a
    // failure.
    auto span = [](const Probes& found) {
        const auto entity = found.find("entity");
        const auto ground = found.find("background");
        return entity == found.end() || ground == found.end()
                   ? 0.0
                   : QLineF(entity->second, ground->second).length();
    };
    const double near = span(probes);
    const double far = span(zoomedProbes);
    // The zoomed distance must be 40 to 60 percent of the first: for 200 pixels, anything from 80
    // to 120 passes.
    if (near <= 0.0 || far <= 0.0 || far > near * 0.6 || far < near * 0.4)
        fail("zoomed out, the graph is not drawn at half its size: " + std::to_string(far) +
             " pixels against " + std::to_string(near));
    std::printf("canvas: %.0f pixels between two points, %.0f zoomed out\n", near, far);
}

int usage() {
    std::fputs("usage: views_shot_check palette SHOT.png PROBES\n"
               "       views_shot_check loading FIRST.png SECOND.png PROBES\n"
               "       views_shot_check graph SHOT.png PROBES FIXTURE.pelidor\n"
               "       views_shot_check graph SHOT.png PROBES PROJECT TARGET DEPTH\n"
               "       views_shot_check annotations SHOT.png PROBES\n"
               "       views_shot_check panels SHOT.png PROBES\n"
               "       views_shot_check canvas SHOT.png PROBES ZOOMED.png ZOOMED_PROBES "
               "FIXTURE.pelidor\n",
               stderr);
    // Exit status 2 marks a wrong command line, apart from 1 for a failed check and 0 for success.
    return 2;
}

// The panels' own colours: the fresh card's moved badge, the card, a chip, the tag section's
// background and the framework mark of the companion tag's row.
void checkAnnotations(const QImage& shot, const Probes& probes) {
    pixelNear(shot, probes, "moved_badge", QColor("#8498bf"), 2);
    pixelNear(shot, probes, "card", QColor(Qt::lightGray), 2);
    pixelNear(shot, probes, "chip", QColor(Qt::darkGray), 2);
    pixelNear(shot, probes, "tag_section", QColor(Qt::lightGray), 2);
    // The icon gets a tolerance of 24, against 2 for the flat colours above.
    pixelNear(shot, probes, "framework_icon", QColor("#4f8fd6"), 24);
}

// The panels of a window: the selected outline row in the highlight colour, the chart's and the
// box's light grey grounds, and the project-wide polygon filled translucently in its colour
// over the chart's ground.
void checkPanels(const QImage& shot, const Probes& probes,
                 const std::map<std::string, QString>& texts) {
    pixelNear(shot, probes, "selected_row", QApplication::palette().color(QPalette::Highlight), 8);
    pixelNear(shot, probes, "chart_box", QColor(Qt::lightGray), 2);
    pixelNear(shot, probes, "metric_box", QColor(Qt::lightGray), 2);
    // The polygon's colour is not known here; it comes from a "text chart_fill_color" line in the
    // same file as the probes. Its position is an ordinary probe.
    const auto fillText = texts.find("chart_fill_color");
    const auto fillAt = probes.find("chart_fill");
    if (fillText == texts.end() || fillAt == probes.end())
        return fail("no chart polygon to look at");
    const QColor fill(fillText->second);
    const QColor ground(Qt::lightGray);
    // One third of the fill over two thirds of the ground. Light grey is 192 in each channel, so a
    // fill channel of 255 gives 213 and one of 0 gives 128.
    const double alpha = 85.0 / 255.0;
    const QColor blend(qRound(ground.red() * (1 - alpha) + fill.red() * alpha),
                       qRound(ground.green() * (1 - alpha) + fill.green() * alpha),
                       qRound(ground.blue() * (1 - alpha) + fill.blue() * alpha));
    // A web line may cross the centre of the polygon: any pixel near it will do.
    int best = 255;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const QPoint at = fillAt->second + QPoint(dx, dy);
            if (shot.valid(at))
                best = std::min(best, distance(shot.pixelColor(at), blend));
        }
    if (best > 12)
        fail("the project-wide polygon is not filled in " + describe(blend) + " (off by " +
             std::to_string(best) + ")");
    std::printf("panels: polygon fill %s within %d\n", describe(blend).c_str(), best);
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, because that is when Qt loads its platform
    // plugin. Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // Has to precede the checks, as the palette and panel checks take expected colours from the
    // application's palette.
    pelidor::applyDarkAppearance(application);
    const QStringList arguments = QCoreApplication::arguments();
    // The argument count includes the program name. Mode and count together choose the branch,
    // which is how the two forms of "graph", with 5 and 7 arguments, are told apart.
    if (arguments.size() == 4 && arguments[1] == QLatin1String("palette")) {
        const QImage shot(arguments[2]);
        // An unreadable picture ends the run at once with status 1; the comma expression reports
        // it first and then yields the 1.
        if (shot.isNull())
            return fail("cannot read " + arguments[2].toStdString()), 1;
        checkPalette(shot, readProbes(arguments[3]));
    } else if (arguments.size() == 5 && arguments[1] == QLatin1String("loading")) {
        const QImage first(arguments[2]);
        const QImage second(arguments[3]);
        if (first.isNull() || second.isNull())
            return fail("cannot read the shots"), 1;
        checkLoading(first.convertToFormat(QImage::Format_RGB32),
                     second.convertToFormat(QImage::Format_RGB32), readProbes(arguments[4]));
    } else if (arguments.size() == 5 && arguments[1] == QLatin1String("graph")) {
        const QImage shot(arguments[2]);
        if (shot.isNull())
            return fail("cannot read " + arguments[2].toStdString()), 1;
        checkGraph(shot.convertToFormat(QImage::Format_RGB32), readProbes(arguments[3]),
                   pelidor::preview::readDocumentGraph(arguments[4].toStdString()));
    } else if (arguments.size() == 7 && arguments[1] == QLatin1String("graph")) {
        const QImage shot(arguments[2]);
        if (shot.isNull())
            return fail("cannot read " + arguments[2].toStdString()), 1;
        auto graph = pelidor::preview::analyzeProjectGraph(arguments[4].toStdString(),
                                                           arguments[5].toStdString());
        // openToDepth() consumes the moved-out graph and its result takes the place of the old
        // one. A failed analysis is left as it is, and checkGraph() reports its error.
        if (graph.ok())
            graph =
                pelidor::preview::openToDepth(std::move(graph).value(), arguments[6].toLongLong());
        checkGraph(shot.convertToFormat(QImage::Format_RGB32), readProbes(arguments[3]), graph);
    } else if (arguments.size() == 4 && arguments[1] == QLatin1String("annotations")) {
        const QImage shot(arguments[2]);
        if (shot.isNull())
            return fail("cannot read " + arguments[2].toStdString()), 1;
        checkAnnotations(shot.convertToFormat(QImage::Format_RGB32), readProbes(arguments[3]));
    } else if (arguments.size() == 4 && arguments[1] == QLatin1String("panels")) {
        const QImage shot(arguments[2]);
        if (shot.isNull())
            return fail("cannot read " + arguments[2].toStdString()), 1;
        // The same file is read twice, once for its "probe" lines and once for its "text" lines.
        checkPanels(shot.convertToFormat(QImage::Format_RGB32), readProbes(arguments[3]),
                    readTexts(arguments[3]));
    } else if (arguments.size() == 7 && arguments[1] == QLatin1String("canvas")) {
        const QImage shot(arguments[2]);
        const QImage zoomed(arguments[4]);
        if (shot.isNull() || zoomed.isNull())
            return fail("cannot read the shots"), 1;
        checkCanvas(shot.convertToFormat(QImage::Format_RGB32), readProbes(arguments[3]),
                    zoomed.convertToFormat(QImage::Format_RGB32), readProbes(arguments[5]),
                    pelidor::preview::readDocumentGraph(arguments[6].toStdString()));
    } else {
        return usage();
    }
    if (failures == 0)
        std::puts("ok");
    return failures == 0 ? 0 : 1;
}
