// Times the side panels' reloads on the main thread, as each arrives after a change: the tags
// panel with 500 open user tags of 20 elements (11,000 rows with the add rows), re-expanding them
// all; the frameworks panel with 200 open frameworks of 50 entities; the history panel filled
// with 2,000 cards; the project-structure outline of the generated 20,044-element project, once
// highlighting 100 entities deep in it as a canvas selection does (the panel expands their
// chains, selects and scrolls), once reloading it filtered by a search. The panels are shown
// (offscreen, 330 x 900), so each round also lays the outline out and makes the cells of the rows
// in view. Each figure is the median wall time of 5 rounds, including the deletion of the rows a
// reload replaces. Prints one JSON object, in seconds.
#include "annotations/history/HistoryServiceImpl.h"
#include "content/AnalysisContent.h"
#include "support/Localization.h"
#include "support/ManualQueue.h"
#include "views/frameworks/FrameworksViewController.h"
#include "views/history/HistoryViewController.h"
#include "views/structure/ProjectStructureViewController.h"
#include "views/style/ColorProviderImpl.h"
#include "views/tags/TagsViewController.h"
#include "workflow/interaction/InformationServiceImpl.h"
#include "workflow/interaction/InteractionServiceImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include "BenchProjects.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace pelidor;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int rounds = 5;

using bench::IdleCalculator;

struct Document {
    Document() {
        history = std::make_shared<HistoryServiceImpl>(content, queue);
        service = InteractionServiceImpl::make({content, std::make_unique<InformationServiceImpl>(),
                                                history, std::make_unique<IdleCalculator>(),
                                                std::make_unique<TrackingDataConverterImpl>(),
                                                &queue, &queue});
    }

    ManualQueue queue;
    std::shared_ptr<AnalysisContent> content = std::make_shared<AnalysisContent>("p", "t");
    std::shared_ptr<HistoryServiceImpl> history;
    std::shared_ptr<InteractionServiceImpl> service;
};

// The window has no layout of its own: the offscreen platform is asked for no size hints.
void show(QWidget& window, QWidget& panel) {
    window.resize(330, 900);
    panel.resize(330, 900);
    window.show();
    QCoreApplication::processEvents();
}

double medianSeconds(const std::function<void()>& round) {
    std::vector<double> seconds;
    for (int index = 0; index < rounds; ++index) {
        const auto start = Clock::now();
        round();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

double tagsReload() {
    Document document;
    for (int tag = 0; tag < 500; ++tag) {
        const std::string title = "Tag" + std::to_string(tag);
        document.service->addTag(title);
        std::vector<std::string> elements;
        for (int element = 0; element < 20; ++element)
            elements.push_back(title + "Element" + std::to_string(element));
        document.service->addTaggedElements(elements, title, true);
        document.service->setTagOpen(title, true);
    }
    QWidget window;
    TagsViewController panel(document.service.get(), document.queue, &window);
    show(window, panel);
    const auto rows = panel.tagsViewModel();
    return medianSeconds([&] { panel.update(rows); });
}

double frameworksReload() {
    Document document;
    for (int framework = 0; framework < 200; ++framework) {
        const std::string name = "Framework" + std::to_string(framework);
        document.service->addFramework(name);
        for (int entity = 0; entity < 50; ++entity)
            document.service->addFrameworkEntity(name + "Entity" + std::to_string(entity), name);
        document.service->setFrameworkOpen(name, true);
    }
    QWidget window;
    FrameworksViewController panel(document.service.get(), document.queue, &window);
    show(window, panel);
    const auto rows = panel.frameworks();
    return medianSeconds([&] { panel.reloadFrameworks(rows); });
}

double historyReload() {
    HistoryViewModel model;
    for (int entry = 0; entry < 2000; ++entry) {
        ActionViewModel card;
        card.alphaValue = entry % 2 ? 1.0 : 0.6;
        card.typeString = "Move";
        card.typeTextColor = RgbColor{0, 0, 0};
        card.typeBackgroundColor = RgbColor{0.52, 0.6, 0.75};
        card.title = {"Moved Entity" + std::to_string(entry), entry % 2 == 0};
        card.description = {entry % 3 ? "By 10.00 horizontally and 0.00 vertically" : "", false};
        card.dateString = {"19 Dec 2026 12:00:00", entry % 2 == 0};
        model.history.push_back(card);
    }
    model.canClear = model.canUndo = true;
    // A panel that has shown none yet: every card is made.
    QWidget window;
    std::unique_ptr<HistoryViewController> panel;
    return medianSeconds([&] {
        panel = std::make_unique<HistoryViewController>(nullptr, &window);
        show(window, *panel);
        panel->update(model);
    });
}

// The outline panel over the generated project; `round` is timed with the queue drained, so the
// service's highlighting and hand-over are in the figure.
double outlineRounds(
    const std::function<void(Document&, ProjectStructureViewController&, int round)>& round,
    const std::function<void(ProjectStructureViewController&)>& after = {}) {
    Document document;
    std::vector<NodeIdentifier> entityIds;
    bench::generateProject(*document.content, entityIds);
    ColorProviderImpl colors([] { return ColorMode::dark; });
    QWidget window;
    ProjectStructureViewController panel(document.service, colors, &window);
    show(window, panel);
    int index = 0;
    return medianSeconds([&] {
        round(document, panel, index++);
        document.queue.drain();
        QCoreApplication::processEvents();
        if (after)
            after(panel);
    });
}

double outlineHighlight() {
    std::vector<NodeIdentifier> entityIds;
    {
        AnalysisContent scratch("p", "t");
        bench::generateProject(scratch, entityIds);
    }
    return outlineRounds([&](Document& document, ProjectStructureViewController&, int round) {
        // 100 entities spread over every module, another set each round.
        std::vector<NodeIdentifier> ids;
        for (std::size_t k = 0; k < 100; ++k)
            ids.push_back(entityIds[(k * 197 + static_cast<std::size_t>(round) * 31 + 7000) %
                                    entityIds.size()]);
        document.service->presentNodes(ids);
    });
}

double outlineSearch() {
    return outlineRounds([](Document&, ProjectStructureViewController& panel, int round) {
        panel.searchField().setText(QStringLiteral("Entity%1_5_").arg(round % 4));
    });
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installTranslations(application);
    const double tags = tagsReload();
    const double frameworks = frameworksReload();
    const double history = historyReload();
    const double highlight = outlineHighlight();
    const double search = outlineSearch();
    std::printf("{\"secondsTagsReload\": %.4f, \"secondsFrameworksReload\": %.4f, "
                "\"secondsHistoryReload\": %.4f, \"secondsOutlineHighlight\": %.4f, "
                "\"secondsOutlineSearch\": %.4f}\n",
                tags, frameworks, history, highlight, search);
    return 0;
}
