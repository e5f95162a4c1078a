// pelidor-preview VIEW [FIXTURE | ARGUMENTS...]: shows one view in a real, dark window, for looking
// at it and for the screenshot tests (which read the "probe NAME X Y" lines it prints once shown).

#include "PreviewView.h"

#include "support/Localization.h"
#include "views/style/Appearance.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <string_view>

namespace {

using pelidor::preview::PreviewView;

void printUsage(std::FILE* out) {
    std::fputs("usage: pelidor-preview VIEW [FIXTURE | ARGUMENTS...]\nviews:\n", out);
    for (const PreviewView& view : pelidor::preview::previewViews())
        std::fprintf(out, "  %-10s %s\n", view.name, view.summary);
}

const PreviewView* findView(std::string_view name) {
    for (const PreviewView& view : pelidor::preview::previewViews())
        if (name == view.name)
            return &view;
    return nullptr;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) == "--help") {
        // Usage that was asked for is output, so `--help` alone prints to stdout and ends with 0;
        // a call with no view is a mistake and goes to stderr with 2.
        printUsage(argc < 2 ? stderr : stdout);
        return argc == 2 ? 0 : 2;
    }
    const PreviewView* view = findView(argv[1]);
    if (!view) {
        std::fprintf(stderr, "pelidor-preview: unknown view \"%s\"\n", argv[1]);
        printUsage(stderr);
        return 2;
    }
    // argv[1] is the view, so the first fixture is argv[2] and argc is then 3. The checks down to
    // the QApplication need no display, so a bad call is reported even where no window could open.
    const bool hasFixture = argc >= 3;
    if (argc > 3 && view->fixture != PreviewView::Fixture::arguments) {
        std::fprintf(stderr, "pelidor-preview: the view \"%s\" takes at most one fixture\n",
                     view->name);
        return 2;
    }
    if (hasFixture && view->fixture == PreviewView::Fixture::none) {
        std::fprintf(stderr, "pelidor-preview: the view \"%s\" takes no fixture\n", view->name);
        return 2;
    }
    if (!hasFixture && (view->fixture == PreviewView::Fixture::required ||
                        view->fixture == PreviewView::Fixture::arguments)) {
        std::fprintf(stderr, "pelidor-preview: the view \"%s\" needs a fixture\n", view->name);
        return 2;
    }

    // Has to exist before `build`, since Qt allows no widget without a QApplication. It takes argc
    // by reference and removes the options it handles itself, so the loop below passes on only
    // what remains.
    QApplication application(argc, argv);
    pelidor::applyDarkAppearance(application);
    // As the application does: texts are looked up by key in the built-in translations.
    if (!pelidor::installTranslations(application))
        std::fputs("pelidor-preview: no translations could be loaded\n", stderr);
    QStringList arguments;
    for (int index = 2; index < argc; ++index)
        arguments.push_back(QString::fromLocal8Bit(argv[index]));
    auto built = view->build(arguments);
    // A view that cannot be built ends with 1, which sets it apart from the 2 of a bad command
    // line.
    if (auto* error = std::get_if<pelidor::preview::PreviewError>(&built)) {
        std::fprintf(stderr, "pelidor-preview: %s\n", error->message.c_str());
        return 1;
    }
    // A reference into `built`, which stays alive until `main` returns. The lambdas below rely on
    // that: they capture `content` by reference and run inside `exec`. As `built` is declared
    // after `application`, the widget is also destroyed first, as Qt needs.
    auto& content = std::get<pelidor::preview::PreviewContent>(built);
    QWidget& window = *content.widget;
    window.setWindowTitle(QStringLiteral("pelidor-preview: %1").arg(QLatin1String(view->name)));
    // A fixed place on the screen, so that shots of one view line up.
    window.move(40, 40);
    window.show();
    const auto printProbes = [&content] {
        for (const auto& probe : content.probes) {
            // Probe points are relative to their widget and are printed in screen coordinates: (4,
            // 4) in a widget whose corner is at (64, 64) prints 68 68. That only holds once the
            // window is shown and laid out.
            const QPoint point = probe.widget->mapToGlobal(probe.point);
            std::printf("probe %s %d %d\n", probe.name.c_str(), point.x(), point.y());
        }
        for (const auto& text : content.texts)
            std::printf("text %s %s\n", text.name.c_str(), text.text.toUtf8().constData());
        // Output to a pipe is buffered and the process stays in `exec`, so without the flush a
        // reading test would wait for lines that do not come.
        std::fflush(stdout);
    };
    // A zero timer fires once the event loop runs, so nothing is printed before `exec`. A view
    // with a `ready` hook receives the printing function and decides when to call it; otherwise
    // the lines are printed at once.
    QTimer::singleShot(0, &window, [&content, printProbes] {
        if (content.ready)
            content.ready(content, printProbes);
        else
            printProbes();
    });
    return application.exec();
}
