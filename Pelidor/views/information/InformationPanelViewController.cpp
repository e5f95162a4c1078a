/*
 * Shows details of the current selection as a scrolling stack of sections, or a placeholder label
 * before anything has been selected. Both a new view model from the service and a colour change go
 * through update(), which stores the model and rebuilds the stack. A rebuild discards all sections
 * except the header, which is created once and refilled. The raw pointers to the sections are
 * valid only until the next rebuild, so callers should not keep them.
 */
#include "views/information/InformationPanelViewController.h"

#include "views/information/InformationPanelHeaderViewController.h"
#include "views/information/MetricRadarChartViewController.h"
#include "views/information/MetricSetViewController.h"
#include "views/style/ColorProvider.h"
#include "views/tags/InformationPanelTagViewController.h"
#include "views/widgets/ViewLocalization.h"
#include "workflow/interaction/InformationPanelTagService.h"
#include "workflow/interaction/InteractionService.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace pelidor {

InformationPanelViewController::InformationPanelViewController(
    std::shared_ptr<InteractionService> service, ColorProvider& colorProvider, MainQueue& mainQueue,
    QWidget* parent)
    : QWidget(parent)
    , m_service(std::move(service))
    , m_colorProvider(colorProvider)
    , m_mainQueue(mainQueue)
    , m_noSelectionLabel(new QLabel(this))
    , m_stackView(new QScrollArea(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setLocalizedKey(*m_noSelectionLabel, "information_panel_no_selection");
    m_noSelectionLabel->setAlignment(Qt::AlignCenter);
    m_noSelectionLabel->setWordWrap(true);
    layout->addWidget(m_noSelectionLabel, 1);
    auto* stack = new QWidget;
    m_stackLayout = new QVBoxLayout(stack);
    m_stackLayout->setContentsMargins(8, 8, 8, 8);
    m_stackLayout->setSpacing(8);
    // This closing stretch pushes the sections to the top and must stay the last layout item, as
    // rebuild() inserts relative to it.
    m_stackLayout->addStretch(1);
    m_stackView->setWidget(stack);
    m_stackView->setWidgetResizable(true);
    m_stackView->setFrameShape(QFrame::NoFrame);
    m_stackView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_stackView, 1);
    m_stackView->hide();
    // Comes after the widgets are built, so an update arriving during registration would find them
    // ready.
    if (m_service)
        m_service->setInformationServiceDelegate(this);
}

InformationPanelViewController::~InformationPanelViewController() {
    // Another panel may have registered since; its registration is then left in place.
    if (m_service && m_service->informationServiceDelegate() == this)
        m_service->setInformationServiceDelegate(nullptr);
    // The sections go while the service they borrow is still held.
    removeSections();
    // removeSections() only takes the header out of the layout, so it is deleted separately.
    delete m_header;
}

void InformationPanelViewController::observeColorChanges() {
    // Repeated calls keep the first registration, so the panel is not registered twice.
    if (!m_colorRegistration)
        m_colorRegistration.emplace(m_colorProvider, *this);
}

void InformationPanelViewController::update(const SelectedInformationViewModel& viewModel) {
    update(std::optional<SelectedInformationViewModel>(viewModel));
}

void InformationPanelViewController::update(
    const std::optional<SelectedInformationViewModel>& viewModel) {
    // An absent model is ignored rather than clearing the panel: the last selection stays visible.
    // It also makes a colour change before the first selection harmless, since the stored model is
    // still empty then.
    if (!viewModel)
        return;
    m_viewModel = viewModel;
    rebuild();
}

void InformationPanelViewController::colorsChanged() {
    // Passes the stored model back in, so the sections are created anew from unchanged data.
    update(m_viewModel);
}

void InformationPanelViewController::removeSections() {
    for (QWidget* section : m_sections) {
        m_stackLayout->removeWidget(section);
        // The header survives for reuse by the next rebuild().
        if (section == m_header)
            continue;
        // The change may come from a section's own button: it goes after the event.
        section->hide();
        // Until the event loop deletes it, the section is still a child of the stack, which is why
        // it is hidden first.
        section->deleteLater();
    }
    m_sections.clear();
    // These point at sections now awaiting deletion, so they are dropped together with the list.
    m_tagSection = nullptr;
    m_radarCharts.clear();
    m_metricBoxes.clear();
}

void InformationPanelViewController::rebuild() {
    // Requires a stored model; update() returns early without one.
    const SelectedInformationViewModel& model = *m_viewModel;
    m_noSelectionLabel->hide();
    m_stackView->show();
    removeSections();
    QWidget* stack = m_stackView->widget();
    // Sections go above the closing stretch.
    auto append = [&](QWidget* section) {
        // With only the stretch present the count is 1 and the first section goes in at 0, the
        // next at 1, so sections keep the order of the calls.
        m_stackLayout->insertWidget(m_stackLayout->count() - 1, section);
        m_sections.push_back(section);
        // A child added to a parent that is already visible stays hidden until shown; this also
        // brings back the reused header.
        section->show();
    };
    if (!m_header)
        m_header = new InformationPanelHeaderViewController(stack);
    m_header->update(model.nameString, model.typeString, model.calculatingMetrics);
    append(m_header);

    // The cast gives null when there is no service or when it does not implement the tag
    // interface; the section is created either way.
    m_tagSection = new InformationPanelTagViewController(
        dynamic_cast<InformationPanelTagService*>(m_service.get()), m_mainQueue, stack);
    append(m_tagSection);
    for (const RadarChartMetricSetPtr& set : model.radarChartMetricSets) {
        if (!set)
            continue;
        auto* chart = new MetricRadarChartViewController(set, stack);
        append(chart);
        m_radarCharts.push_back(chart);
    }
    for (const MetricSetPtr& set : model.metricSets) {
        // Sets without metrics get no box, whereas the radar loop above skips only null sets.
        if (!set || set->metrics().empty())
            continue;
        auto* box = new MetricSetViewController(set, stack);
        append(box);
        m_metricBoxes.push_back(box);
    }
}

} // namespace pelidor
