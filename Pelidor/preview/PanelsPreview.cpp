/*
 * Builds a window of real panels over a stored document and waits until it has something to show
 * before taking probes. The window creates the services, connects the panels to them and resumes
 * the document; the first metrics then trigger the presentation of the requested node. Meanwhile a
 * timer polls the information panel, and once the node has settled there, or time runs out, the
 * probes and texts are collected and the caller is told. Services, queues and colours are members
 * of the window and have to outlive the panels that use them.
 */
#include "PanelsPreview.h"

#include "GraphSources.h"

#include "annotations/history/HistoryServiceImpl.h"
#include "metrics/calculator/MetricsCalculatorImpl.h"
#include "support/ColorText.h"
#include "support/GlobalQueueImpl.h"
#include "support/MainQueueImpl.h"
#include "views/information/InformationPanelHeaderViewController.h"
#include "views/information/InformationPanelViewController.h"
#include "views/information/MetricRadarChartViewController.h"
#include "views/information/MetricSetViewController.h"
#include "views/information/MetricViewController.h"
#include "views/information/MultilineTokenField.h"
#include "views/information/RadarChartWidget.h"
#include "views/navigation/HeaderViewController.h"
#include "views/navigation/NewNavigationPanelViewController.h"
#include "views/structure/ProjectStructureViewController.h"
#include "views/style/ColorProviderImpl.h"
#include "workflow/interaction/InformationServiceImpl.h"
#include "workflow/interaction/InteractionServiceImpl.h"
#include "workflow/run/TrackingDataConverterImpl.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>

namespace pelidor::preview {

namespace {

// Owns the document's services and its panels; the panels go first.
class PanelsWindow final : public QWidget {
public:
    // The history is built from m_content and m_mainQueue, which works because both are declared
    // before it; members are initialised in declaration order, whatever the order written here.
    PanelsWindow(std::shared_ptr<AnalysisContent> content, const QString& fixture,
                 std::string selected)
        : m_content(std::move(content))
        , m_selected(std::move(selected))
        , m_history(std::make_shared<HistoryServiceImpl>(m_content, m_mainQueue)) {
        m_service = InteractionServiceImpl::make(
            {m_content, std::make_unique<InformationServiceImpl>(), m_history,
             std::make_unique<MetricsCalculatorImpl>(m_globalQueue),
             std::make_unique<TrackingDataConverterImpl>(), &m_mainQueue, &m_globalQueue});
        // The layer count comes from the deepest level in the graph and is set before the panels
        // receive the colours. A document without a graph keeps the provider's initial count.
        if (m_content->graphViewModel)
            m_colors.setLayerCount(static_cast<int>(deepestLevel(*m_content->graphViewModel)));

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        header = new HeaderViewController;
        // A demo document names no project: the header then shows the document itself.
        QString path = QString::fromStdString(m_content->projectPath());
        if (path.isEmpty())
            path = QFileInfo(fixture).absoluteFilePath();
        // completeBaseName drops just the last suffix: "Shop.demo.pelidor" gives the title
        // "Shop.demo".
        header->setViewModel(
            HeaderViewModel{QFileInfo(path).completeBaseName().toStdString(), path.toStdString()});
        layout->addWidget(header);
        auto* panels = new QHBoxLayout;
        navigation =
            new NewNavigationPanelViewController(m_service, m_history, m_colors, m_mainQueue);
        navigation->setFixedWidth(330);
        information = new InformationPanelViewController(m_service, m_colors, m_mainQueue);
        information->observeColorChanges();
        information->setFixedWidth(380);
        // A plain white label stands where the canvas would be. With stretch 1 it takes the width
        // the fixed panels leave: 1500 - 330 - 380 = 790, less the layout's spacing.
        auto* canvas = new QLabel;
        canvas->setStyleSheet(QStringLiteral("background: white;"));
        panels->addWidget(navigation);
        panels->addWidget(canvas, 1);
        panels->addWidget(information);
        layout->addLayout(panels, 1);
        resize(1500, 920);

        // The node is presented once the first metrics are merged: the service's own hand-over
        // to the main queue was queued before this one.
        m_subscriptions.push_back(m_service->metricsCalculator().calculatedMetrics().sink(
            [this](const InformationViewModel&) {
                // The flag is tested inside the queued block, so even if several results arrive
                // before the first block runs, the node is presented once.
                m_mainQueue.async([this] {
                    if (m_presented)
                        return;
                    m_presented = true;
                    m_service->presentNodes({NodeIdentifier{m_selected}});
                });
            }));
        // Resumed last, when the panels exist and the subscription is in place, so that the first
        // metrics cannot be missed.
        m_service->resumeDocument();
    }
    // QWidget would delete its children in its own destructor, which runs after the members are
    // gone. Deleting the panels here lets them go while the service, queues and colours still
    // exist; each one also leaves its parent's child list, so it is not deleted twice. The
    // subscriptions end first, so no new result is handled during the teardown.
    ~PanelsWindow() override {
        m_subscriptions.clear();
        delete header;
        delete navigation;
        delete information;
    }

    /// Whether the information panel shows the node with its charts.
    bool showsSelection() const {
        // Both parts are needed, because addProbes reads the title from the header and most of its
        // points from the charts.
        return information->headerViewController() && !information->radarCharts().empty();
    }

    HeaderViewController* header = nullptr;
    NewNavigationPanelViewController* navigation = nullptr;
    InformationPanelViewController* information = nullptr;

private:
    // The queues come first and are therefore destroyed last, after the history and the service
    // that were given them.
    MainQueueImpl m_mainQueue;
    GlobalQueueImpl m_globalQueue;
    std::shared_ptr<AnalysisContent> m_content;
    std::string m_selected;
    std::shared_ptr<HistoryServiceImpl> m_history;
    std::shared_ptr<InteractionServiceImpl> m_service;
    ColorProviderImpl m_colors;
    std::vector<ordalis::Subscription> m_subscriptions;
    bool m_presented = false;
};

// Records what is there at the moment of the call. After a timeout the header, selection, charts
// or boxes may be absent, and their entries are then left out. The positions are read from the
// current geometry, so the layout has to be up to date.
void addProbes(PreviewContent& content, PanelsWindow& window) {
    auto probe = [&](const char* name, const QWidget* widget, QPoint point) {
        if (widget)
            content.probes.push_back({name, widget, point});
    };
    auto text = [&](const char* name, const QString& value) {
        content.texts.push_back({name, value});
    };
    text("header_title", window.header->projectTitleLabel().text());
    text("header_path", window.header->projectPathLabel().text());
    InformationPanelViewController& information = *window.information;
    if (InformationPanelHeaderViewController* header = information.headerViewController()) {
        text("information_title", header->titleLabel().text());
        text("kind_tokens", header->typeTokenField().tokens().join(QLatin1Char('|')));
    }
    // The selected outline row, right of its badge and text.
    QTreeView& outline = window.navigation->projectStructure().outlineView();
    const QModelIndexList selected = outline.selectionModel()->selectedRows();
    if (!selected.isEmpty()) {
        // visualRect is in viewport coordinates, so the probe names the viewport and not the tree
        // view itself.
        const QRect row = outline.visualRect(selected.front());
        probe("selected_row", outline.viewport(),
              QPoint(outline.viewport()->width() - 6, row.center().y()));
    }
    if (!information.radarCharts().empty()) {
        MetricRadarChartViewController* chart = information.radarCharts().front();
        RadarChartWidget& widget = chart->radarChart();
        probe("chart_box", chart, QPoint(4, chart->height() / 2));
        // The centroid of the last polygon (the project-wide row, drawn on top).
        const auto& sets = widget.data().dataSets;
        if (!sets.empty() && !sets.back().entries.empty()) {
            // The average of the polygon's corners: (0, 0), (10, 0), (10, 10) and (0, 10) add up
            // to (20, 20), which over 4 entries gives (5, 5).
            QPointF sum;
            const auto& entries = sets.back().entries;
            for (std::size_t axis = 0; axis < entries.size(); ++axis)
                sum += widget.pointFor(axis, entries[axis]);
            probe("chart_fill", &widget, (sum / static_cast<double>(entries.size())).toPoint());
            text("chart_fill_color",
                 QString::fromStdString(pelidor::hexString(sets.back().fillColor)));
        }
        if (!chart->tiles().empty())
            text("chart_tile_value", chart->tiles().front()->valueLabel().text());
    }
    if (!information.metricBoxes().empty()) {
        MetricSetViewController* box = information.metricBoxes().front();
        probe("metric_box", box, QPoint(3, box->height() / 2));
        if (!box->tiles().empty())
            text("box_tile_value", box->tiles().front()->valueLabel().text());
    }
}

} // namespace

std::variant<PreviewContent, PreviewError> makePanelsPreview(const QStringList& arguments) {
    if (arguments.size() != 3 || arguments[1] != QLatin1String("--select"))
        return PreviewError{"usage: pelidor-preview panels FIXTURE.pelidor --select NODE_ID"};
    auto content = readDocument(arguments[0].toStdString());
    if (!content.ok())
        return PreviewError{content.error()};
    auto window = std::make_unique<PanelsWindow>(std::move(content).value(), arguments[0],
                                                 arguments[2].toStdString());
    // Moving the unique_ptr changes the owner but not the widget's address, so this pointer stays
    // valid for as long as the result keeps the widget.
    PanelsWindow* shown = window.get();
    PreviewContent result;
    result.widget = std::move(window);
    // The probes wait until the information panel has shown the node for one pass of the event
    // loop, so that it is laid out (at most ten seconds).
    result.ready = [shown](PreviewContent& ready, std::function<void()> done) {
        // The window is the timer's parent and the connection's context, so the polling ends with
        // it. The content is captured by reference and has to stay alive until done is called.
        auto* timer = new QTimer(shown);
        auto waited = std::make_shared<int>(0);
        auto seen = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, shown,
                         [shown, timer, waited, seen, &ready, done = std::move(done)] {
                             *seen = shown->showsSelection() ? *seen + 1 : 0;
                             // Two showing ticks in a row are required, and a tick without the
                             // selection resets the count. If the node appears at tick 5, the
                             // probes are taken at tick 6, after about 300 ms. Otherwise the 200th
                             // tick of 50 ms ends the wait and the probes are taken from whatever
                             // is shown.
                             if (*seen < 2 && ++*waited < 200)
                                 return;
                             timer->stop();
                             // Deleted later because this code runs inside the timer's own signal;
                             // deleting it at once would destroy the running lambda.
                             timer->deleteLater();
                             // Applies pending layout changes, so that the sizes and positions
                             // read next are final.
                             shown->layout()->activate();
                             addProbes(ready, *shown);
                             done();
                         });
        timer->start(50);
    };
    return result;
}

} // namespace pelidor::preview
